/*
 * Runs `stylora collector` as a child process, posts event bodies to it over loopback HTTP, and
 * opens the collector's SQLite file from the test to count the rows in its events and rejected
 * tables. SetUp has to pick the port, start the child and wait for its first answer before a test
 * may post. TearDown stops the child with SIGTERM and requires exit code 0. All posts within one
 * test reach the same database, so the expected counts are running totals.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/delivery/SqliteDb.h"
#include "support/BinaryFixture.h"
#include "support/LoopbackPort.h"

namespace {

using nlohmann::json;

// `stylora collector` as the game's sender meets it: bodies posted to the real
// binary, and what it answered and kept in its file.
class CollectorBinaryTest : public stylora::test::BinaryFixture {
protected:
    void SetUp() override {
        BinaryFixture::SetUp();
        // The port is bound only to get a free number in port_, and closed again so that the child
        // can bind it.
        const int probe = stylora::test::ListenOnLoopback(1, port_);
        ::close(probe);
        const std::string port = std::to_string(port_), db = (dir_ / "collector.sqlite").string();
        pid_ = ::fork();
        // The child redirects its streams before execl because they carry over into the new
        // program. execl returns only on failure, and _exit then ends the child without running
        // the exit handlers it inherited from the test process.
        if (pid_ == 0) {
            ::freopen((dir_ / "out.txt").c_str(), "w", stdout);
            ::freopen((dir_ / "err.txt").c_str(), "w", stderr);
            ::execl(STYLORA_BINARY, STYLORA_BINARY, "collector", "--port", port.c_str(), "--db", db.c_str(), nullptr);
            ::_exit(127);
        }
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        // A reply of any status ends the wait, since the result is false only when the request
        // itself failed. 500 tries with 10 ms pauses allow about five seconds; after that the test
        // goes on and its own posts fail.
        for (int i = 0; i < 500 && !client_->Get("/"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    void TearDown() override {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // A process killed by the signal fails WIFEXITED, so the collector has to handle SIGTERM
        // and return 0. waitpid comes first, so the child has gone before the base class tears
        // down.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("err.txt");
        BinaryFixture::TearDown();
    }
    httplib::Result Post(const std::string& body, const std::string& path = "/mp/collect",
                         const std::string& secret = "s") {
        return client_->Post(path + "?firebase_app_id=app&api_secret=" + secret, body, "application/json");
    }
    int64_t Count(const char* table) {
        // The file is opened anew for each count while the collector is running. The table name is
        // joined into the SQL because a name can't be bound as a parameter.
        stylora::delivery::SqliteDb db(dir_ / "collector.sqlite");
        auto count = db.Prepare((std::string("SELECT count(*) FROM ") + table).c_str());
        count.Step();
        return count.Int(0);
    }

    int port_ = 0;
    pid_t pid_ = -1;
    std::unique_ptr<httplib::Client> client_;
};

json Event(int seq, const std::string& name = "level_up") {
    return {{"name", name}, {"params", {{"event_seq", seq}, {"session_id", 1}}}};
}

json Body(json events, const std::string& id = std::string(32, 'a')) {
    return {{"app_instance_id", id}, {"events", std::move(events)}};
}

TEST_F(CollectorBinaryTest, EachBodyIsAnsweredAndKeptAsItsRulesSay) {
    // 26 events are one more than the 25 a body may hold.
    json many = json::array();
    for (int i = 0; i < 26; ++i) many.push_back(Event(100 + i));
    json noSeq = Event(0), textSeq = Event(0), stamped = Body({Event(7)});
    noSeq["params"].erase("event_seq");
    textSeq["params"]["event_seq"] = "one";
    stamped["timestamp_micros"] = "soon";
    // The order matters because kept and rejected carry over from case to case. Two good events
    // give 2/0, and sending them again adds nothing. One bad and one good event make 3/1, the
    // event without a number 3/2, and the textual number beside event 6 makes 4/3. The bodies
    // answered with 400 leave 4/3 as it is. An empty reply matches any body.
    struct Case {
        const char* what;
        std::string body;
        int status;
        int64_t kept, rejected;  // rows the file holds afterwards
        const char* reply;       // a part of the reply's messages
    } cases[] = {
        {"two good events", Body({Event(1), Event(2)}).dump(), 204, 2, 0, ""},
        {"the same again: nothing new", Body({Event(1), Event(2)}).dump(), 204, 2, 0, ""},
        {"a bad event is set aside, the rest kept", Body({Event(3, "bad name"), Event(4)}).dump(), 204, 3, 1, ""},
        {"an event without its sequence number", Body({noSeq}).dump(), 204, 3, 2, ""},
        {"a sequence number that is not whole", Body({textSeq, Event(6)}).dump(), 204, 4, 3, ""},
        {"a body time that is not a number", stamped.dump(), 400, 4, 3, "timestamp_micros is not a whole number"},
        {"an id that is not hex", Body({Event(5)}, std::string(32, 'z')).dump(), 400, 4, 3,
         "app_instance_id is not 32 hex digits"},
        {"an id of the wrong length", Body({Event(5)}, "abc").dump(), 400, 4, 3, "app_instance_id"},
        {"an id that is not text", json{{"app_instance_id", 7}, {"events", {Event(5)}}}.dump(), 400, 4, 3,
         "app_instance_id"},
        {"no events", Body(json::array()).dump(), 400, 4, 3, "no events"},
        {"too many events", Body(many).dump(), 400, 4, 3, "26 events, at most 25"},
        {"not JSON", "{\"app_instance_id\":", 400, 4, 3, "not JSON"},
        {"not an object", "[1,2]", 400, 4, 3, "not a JSON object"},
        {"too big", Body({{{"name", "big"}, {"params", {{"event_seq", 9}, {"v", std::string(140000, 'x')}}}}}).dump(),
         400, 4, 3, "bytes, not under 130000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto res = Post(c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(Count("events"), c.kept);
        EXPECT_EQ(Count("rejected"), c.rejected);
        EXPECT_NE(res->body.find(c.reply), std::string::npos) << res->body;
    }
}

TEST_F(CollectorBinaryTest, TheCheckingPathAnswersEveryProblemAndKeepsNothing) {
    // The body has two faults, a bad id and a bad event name, and both must be listed in that
    // order with status 200, where the collecting path answers a bad id with 400.
    const auto res = Post(Body({Event(1, "bad name")}, std::string(32, 'z')).dump(), "/debug/mp/collect");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const auto messages = json::parse(res->body)["validationMessages"];
    ASSERT_EQ(messages.size(), 2u) << res->body;
    EXPECT_EQ(messages[0]["description"], "app_instance_id is not 32 hex digits");
    EXPECT_NE(messages[1]["description"].get<std::string>().find("\"bad name\""), std::string::npos);
    // Counts can't be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Count("events") + Count("rejected"), 0);

    const auto good = Post(Body({Event(1)}).dump(), "/debug/mp/collect");
    ASSERT_TRUE(good);
    EXPECT_EQ(json::parse(good->body)["validationMessages"].size(), 0u);
}

}  // namespace
