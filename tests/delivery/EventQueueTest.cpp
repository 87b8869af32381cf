#include <gtest/gtest.h>

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/delivery/EventQueue.h"
#include "platform/delivery/EventSender.h"
#include "platform/delivery/Measurement.h"

namespace stylora::delivery {
namespace {

namespace fs = std::filesystem;

class EventQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stylora-queue-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path File() const { return dir_ / EventQueue::kFileName; }
    static QueuedEvent Named(const std::string& name) {
        QueuedEvent e;
        e.name = name;
        e.sessionId = 1;
        return e;
    }
    fs::path dir_;
};

TEST_F(EventQueueTest, TheInstallIdAndSessionNumbersLastAcrossOpenings) {
    std::string id;
    {
        EventQueue q(File());
        id = q.InstallId();
        EXPECT_EQ(q.NextSessionNumber(), 1);
        EXPECT_EQ(q.Append(Named("a")), 1);
    }
    EventQueue q(File());
    EXPECT_EQ(q.InstallId(), id);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(q.NextSessionNumber(), 2);
    q.DeleteThrough(1);
    EXPECT_EQ(q.Append(Named("b")), 2);  // a sequence number is never given twice
}

TEST_F(EventQueueTest, PastItsBoundTheOldestGoAndAreCounted) {
    EventQueue q(File(), 5);
    for (int i = 1; i <= 8; ++i) q.Append(Named("e" + std::to_string(i)));
    EXPECT_EQ(q.Count(), 5);
    EXPECT_EQ(q.Oldest(1).front().name, "e4");
    EXPECT_EQ(q.TakeDropped(), 3);
    EXPECT_EQ(q.TakeDropped(), 0);
}

// A collector in the test: answers from a script, keeps what reached it.
struct ScriptedCollector {
    httplib::Server server;
    std::vector<int> answers;  // one a request, then 204 for ever
    std::atomic<int> requests{0};
    std::vector<nlohmann::json> bodies;
    std::vector<double> at;
    std::mutex mutex;
    int port = 0;
    std::thread thread;

    ScriptedCollector() {
        server.Post("/mp/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const size_t n = static_cast<size_t>(requests++);
            at.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
            res.status = n < answers.size() ? answers[n] : 204;
            if (res.status == 429) res.set_header("Retry-After", "1");
            if (res.status == 204) bodies.push_back(nlohmann::json::parse(req.body));
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~ScriptedCollector() {
        server.stop();
        thread.join();
    }
    CollectorConfig Config() const {
        return {"http://127.0.0.1:" + std::to_string(port) + "/mp/collect", "app", "secret"};
    }
};

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

TEST_F(EventQueueTest, TheSenderRetriesUntilA2xxWaitsWhatA429SaysAndThenReportsTheDropped) {
    ScriptedCollector collector;
    collector.answers = {500, 429};
    {
        EventQueue q(File(), 30);
        for (int i = 1; i <= 40; ++i) q.Append(Named("e" + std::to_string(i)));  // 10 dropped
    }
    EventSender sender(File(), 1);
    sender.Configure(collector.Config());
    sender.Wake();
    ASSERT_TRUE(WaitFor([&] { return sender.sent() >= 31; })) << sender.sent() << " sent";
    EventQueue q(File());
    ASSERT_TRUE(WaitFor([&] { return q.Count() == 0; }));
    std::lock_guard lock(collector.mutex);
    EXPECT_GE(collector.at[2] - collector.at[1], 0.95);  // the 429's Retry-After
    std::vector<std::string> names;
    nlohmann::json report;
    for (auto& body : collector.bodies)
        for (auto& e : body["events"]) {
            names.push_back(e["name"]);
            if (e["name"] == "analytics_events_dropped") report = e;
        }
    ASSERT_EQ(names.size(), 31u);
    EXPECT_EQ(names.front(), "e11");
    EXPECT_EQ(names[29], "e40");
    EXPECT_EQ(names.back(), "analytics_events_dropped");
    EXPECT_EQ(report["params"]["count"], 10);
}

TEST_F(EventQueueTest, OnlyHttpsOrTheLoopbackIsAcceptedAsACollector) {
    struct Case {
        const char* url;
        bool usable;
    } cases[] = {{"https://collect.example.com/mp/collect", true},
                 {"http://127.0.0.1:8080/mp/collect", true},
                 {"http://localhost/mp/collect", true},
                 {"http://collect.example.com/mp/collect", false},
                 {"ftp://collect.example.com/x", false},
                 {"https://collect.example.com/mp/collect?api_secret=x", false},
                 {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CollectorConfig({c.url, "app", "secret"}).Problem().empty(), c.usable);
    }
    EXPECT_FALSE(CollectorConfig({"https://collect.example.com/mp/collect", "app", ""}).Problem().empty());
}

}  // namespace
}  // namespace stylora::delivery
