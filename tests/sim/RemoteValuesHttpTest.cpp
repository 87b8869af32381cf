/*
 * Runs remote values through real HTTP requests to a loopback server with scripted replies, then
 * through the game binary. Each fetch uses a new client object on the same harness, so what
 * carries over from one fetch to the next has to come from the harness's data folder and
 * preferences. The HTTP tests compare three things: the value that came out, the source named in
 * the trace, and the requests the server counted. The address test also checks which URLs are
 * refused, and the last test reads from the binary's trace which keys were applied.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/Device.h"
#include "platform/sim/RemoteAnswer.h"
#include "platform/sim/SimRemoteConfig.h"
#include "support/BinaryFixture.h"
#include "support/Harness.h"
#include "support/LoopbackPort.h"

namespace stylora::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A loopback server that answers each request with the next reply of its
// list (and 500 when they run out), and keeps every request it read.
class ScriptedServer {
public:
    // The socket is listening before the constructor returns, so url() can be used at once. The
    // thread starts last, when fd_ and the replies are in place, and it keeps a pointer to this
    // object.
    explicit ScriptedServer(std::deque<std::string> replies) : replies_(std::move(replies)) {
        fd_ = ListenOnLoopback(4, port_);
        thread_ = std::thread([this] {
            // Clients are served one after another. The loop ends when accept fails, which the
            // destructor brings about.
            for (int client; (client = ::accept(fd_, nullptr, nullptr)) >= 0;) {
                std::string request;
                char buffer[2048];
                // A request may arrive in pieces, so reading goes on to the blank line that ends
                // the headers. If the client hangs up early, the part already read is still
                // recorded.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    request.append(buffer, static_cast<size_t>(n));
                }
                std::string reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                {
                    std::lock_guard lock(mutex_);
                    // The request is recorded before its reply is sent, so a test that has seen a
                    // fetch finish also finds that request in the count.
                    requests_.push_back(request);
                    if (!replies_.empty()) reply = replies_.front(), replies_.pop_front();
                }
                (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    // Shutting the socket down makes a blocked accept return, so the thread leaves its loop and
    // the join can finish.
    ~ScriptedServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    // The caller passes the ETag with its double quotes, as they belong to the header's value.
    static std::string Ok(const std::string& body, const std::string& etag) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nETag: " + etag + "\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string NotModified() { return "HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n"; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote.json"; }
    // Hands out a copy made under the lock, so a test can walk through it while the server thread
    // goes on adding.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    std::deque<std::string> replies_;
    std::vector<std::string> requests_;
    std::mutex mutex_;
    int fd_ = -1, port_ = 0;
    std::thread thread_;
};

// A harness with a data folder of its own, where the last good answer is kept.
class RemoteValuesHttp : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time apart. The folder is
        // emptied first in case an earlier process with the same id left one behind.
        dir_ = fs::temp_directory_path() / ("stylora-remote-http-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        h_ = std::make_unique<Harness>(1, nullptr, dir_);
    }
    void TearDown() override {
        // The harness goes first, while its folder still exists.
        h_.reset();
        fs::remove_all(dir_);
    }
    // One fetch at that wall-clock time; the TimeFill it brought (none on failure) and its trace record.
    std::optional<double> FetchAt(const std::string& url, int64_t unixNow, Trace::Record* record = nullptr) {
        // A new object for each call stands for a new start of the app: nothing is remembered in
        // memory.
        SimRemoteConfig remote(h_->engine(), url);
        // The replaced clock lets a test jump hours ahead or back without waiting.
        remote.unixNow = [unixNow] { return unixNow; };
        bool done = false;
        remote.Fetch(0, [&] { done = true; });
        const auto giveUp = Clock::now() + std::chrono::seconds(15);
        // The download takes real time while its answer is delivered through the harness's frames,
        // so the loop runs frames with short pauses and gives up after 15 seconds.
        while (!done && Clock::now() < giveUp) {
            h_->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // This has to be an EXPECT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(done);
        if (record) *record = h_->RecordsOf("remote_config").back();
        // Leaves before Activate, so a failed fetch gives none even where an older answer is
        // stored.
        if (remote.lastFetchStatus() != RemoteConfig::FetchStatus::Success) return std::nullopt;
        remote.Activate([] {});
        return remote.GetDouble("TimeFill");
    }
    static bool Has(const std::string& request, const std::string& header) {
        // The line breaks on both sides make this a match of the whole header line: a search for
        // the ETag "v1" does not accept "v10".
        return request.find("\r\n" + header + "\r\n") != std::string::npos;
    }

    fs::path dir_;
    std::unique_ptr<Harness> h_;
    static constexpr int64_t kStart = 1'800'000'000, kHour = 3600;
};

TEST_F(RemoteValuesHttp, TheClientNamesItselfSendsTheETagAndA304KeepsTheStoredValues) {
    // With the interval at 0, fetches only ten seconds apart each reach the server.
    h_->engine().prefs().SetInt(SimRemoteConfig::kIntervalKey, 0);  // every start asks
    ScriptedServer server({ScriptedServer::Ok(R"({"TimeFill": 5})", "\"v1\""), ScriptedServer::NotModified(),
                           ScriptedServer::Ok(R"({"TimeFill": 7})", "\"v2\"")});
    Trace::Record record;
    EXPECT_EQ(FetchAt(server.url(), kStart, &record), 5.0);
    EXPECT_EQ(record["source"], "download");
    // The 304 carries no body, so this 5 can only come from the answer stored by the first fetch.
    EXPECT_EQ(FetchAt(server.url(), kStart + 10, &record), 5.0) << "a 304 keeps the stored values";
    EXPECT_EQ(record["source"], "not_modified");
    EXPECT_EQ(FetchAt(server.url(), kStart + 20, &record), 7.0) << "a changed answer replaces them";
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& r : requests) EXPECT_NE(r.find("\r\nUser-Agent: Stylora/"), std::string::npos) << r;
    // Nothing was stored before the first request, so it has no ETag to offer.
    EXPECT_EQ(requests[0].find("If-None-Match"), std::string::npos) << requests[0];
    EXPECT_TRUE(Has(requests[1], "If-None-Match: \"v1\"")) << requests[1];
    EXPECT_TRUE(Has(requests[2], "If-None-Match: \"v1\"")) << "a 304 keeps the ETag it confirmed";
    // The second full answer replaces the stored ETag along with the values.
    EXPECT_EQ(RemoteAnswer::Load(dir_, server.url())->etag, "\"v2\"");
}

TEST_F(RemoteValuesHttp, AtMostOneDownloadPerIntervalAndTheLastGoodAnswerStandsInOffLine) {
    // Three replies for the four downloads of the steps: the fourth gets the server's 500, which
    // is the failed download at 40 h.
    ScriptedServer server({ScriptedServer::Ok(R"({"TimeFill": 5})", "\"a\""), ScriptedServer::Ok(R"({"TimeFill": 6})", "\"b\""),
                           ScriptedServer::Ok(R"({"TimeFill": 8})", "\"c\"")});
    struct Step {
        const char* what;
        int64_t at;
        bool online;
        std::optional<double> timeFill;  // none: the fetch failed
        const char* source;
        size_t requests;  // the server's count after the step
    } steps[] = {
        {"the first start downloads", kStart, true, 5, "download", 1},
        {"an hour later the stored answer stands in", kStart + kHour, true, 5, "stored", 1},
        {"off line too", kStart + 2 * kHour, false, 5, "stored", 1},
        {"past the 12 h interval it downloads again", kStart + 13 * kHour, true, 6, "download", 2},
        {"a clock set back does not wait", kStart - 24 * kHour, true, 8, "download", 3},
        {"a failed download applies nothing", kStart + 40 * kHour, true, std::nullopt, "download", 4},
        {"off line past the interval: the same", kStart + 80 * kHour, false, 8, "stored", 4},
    };
    // The steps build on each other through the stored answer. At 13 h the answer from kStart is
    // older than 12 h, so it is replaced by 6. At -24 h that answer lies 37 h in the future, and a
    // download brings 8. The failure at 40 h leaves the 8 in place, as the last step shows.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The server keeps running in the off line steps, so an unchanged count shows that no
        // request was sent.
        h_->engine().device().internetReachable = s.online;
        Trace::Record record;
        EXPECT_EQ(FetchAt(server.url(), s.at, &record), s.timeFill);
        EXPECT_EQ(record["source"], s.source) << record;
        EXPECT_EQ(server.requests().size(), s.requests);
    }
    // The interval is a setting.
    h_->engine().device().internetReachable = true;
    h_->engine().prefs().SetInt(SimRemoteConfig::kIntervalKey, 60);
    Trace::Record record;
    // This is 61 seconds after the failed step, one more than the new interval. The server has
    // only its 500 left, so just the fifth request is checked, not the value.
    FetchAt(server.url(), kStart + 40 * kHour + 61, &record);
    EXPECT_EQ(server.requests().size(), 5u) << record;
}

TEST_F(RemoteValuesHttp, OnlyHttpsIsFetchedButPlainHttpOnTheLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://config.example.com/remote.json", true},
        {"http://127.0.0.1:8080/remote.json", true},
        {"http://localhost/remote.json", true},
        {"http://[::1]:8080/remote.json", true},
        {"http://config.example.com/remote.json", false},
        {"http://127.0.0.1.config.example.com/remote.json", false},
        {"http://10.0.0.1/remote.json", false},
        {"ftp://config.example.com/remote.json", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RefusedRemoteUrl(c.url).empty(), c.allowed) << c.url;
    // A refused address fails the fetch before any connection is made.
    Trace::Record record;
    EXPECT_EQ(FetchAt("http://config.example.com/remote.json", kStart, &record), std::nullopt);
    EXPECT_EQ(record["status"], "failure");
    EXPECT_NE(record["why"].get<std::string>().find("https"), std::string::npos) << record;
}

// The real game: the trace tells what a fetch applied, not only what it brought.
class RemoteValuesAppliedBinaryTest : public BinaryFixture {};

TEST_F(RemoteValuesAppliedBinaryTest, TheTraceSaysWhichValuesWereApplied) {
    struct Case {
        const char* values;
        std::vector<std::string> applied, refused;
        const char* stoppedAt;
    } cases[] = {
        // The first key is missing: nothing applies, though the fetch brought a key.
        {R"({"BannerId": "x"})", {}, {}, "TimeInterval"},
        {R"({"TimeInterval": 40, "ShowInter": 1, "ShowInterOpen": 3, "ShowBanner": 1, "TimeFill": 99})",
         {"TimeInterval", "ShowInter", "ShowInterOpen", "ShowBanner"}, {"TimeFill"}, "TypeBanner"},
    };
    // Keys are taken in a fixed order up to the first missing one. In the second case TimeFill is
    // refused, yet the walk goes on and ends only at TypeBanner, which is absent. A refused value
    // is therefore skipped, while a missing key stops everything after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        // Clears what the previous case's run left behind, so each run starts from its own values.
        fs::remove_all(dir_ / "data");
        const auto values = Write("remote.json", c.values);
        ASSERT_EQ(Run("--headless --max-seconds 3 " + DataDir() + " --remote-config " + values.string() + " --trace " +
                      (dir_ / "trace.jsonl").string()),
                  0)
            << Read("err.txt");
        // Keeps the last apply record of the run, and stays null if there was none, which the
        // assertion after the loop catches.
        nlohmann::json apply;
        for (const auto& r : ReadTrace("trace.jsonl"))
            if (r["kind"] == "remote_config" && r["op"] == "apply") apply = r;
        ASSERT_FALSE(apply.is_null());
        EXPECT_EQ(apply["applied"].get<std::vector<std::string>>(), c.applied);
        EXPECT_EQ(apply["refused"].get<std::vector<std::string>>(), c.refused);
        EXPECT_EQ(apply["stopped_at"], c.stoppedAt);
    }
}

}  // namespace
}  // namespace stylora::test
