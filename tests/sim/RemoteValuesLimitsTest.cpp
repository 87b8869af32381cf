/*
 * Holds the fetching of remote values to its limits on size, kind of source and waiting time. A
 * loopback server either floods the client or stays silent, temporary files serve as file sources,
 * and results are judged by fetch status, collected warnings and wall-clock time. FetchFrom steps
 * engine frames until the callback has fired, because answers are delivered on a frame. The last
 * test runs the whole program and compares its duration with and without a silent server.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Device.h"
#include "platform/sim/SimRemoteConfig.h"
#include "support/BinaryFixture.h"
#include "support/Harness.h"
#include "support/LoopbackPort.h"

namespace stylora::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A local port that takes connections. With a body size it answers the first
// request with that many bytes (with or without a length), sending until the
// client hangs up; without one it never answers.
class LocalServer {
public:
    explicit LocalServer(size_t bodyBytes = 0, bool withLength = true) {
        fd_ = ListenOnLoopback(4, port_);
        // The system completes connections to a listening socket by itself, so a client gets
        // through and then hears nothing.
        if (bodyBytes == 0) return;  // connections wait in the backlog, unanswered
        thread_ = std::thread([this, bodyBytes, withLength] {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[2048];
            (void)::recv(client, request, sizeof request, 0);
            // Without a length, only the closing of the connection can mark the end of the body.
            std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
            if (withLength) head += "Content-Length: " + std::to_string(bodyBytes) + "\r\n";
            head += "\r\n{\"TimeFill\": 5";
            (void)::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string chunk(64 * 1024, ' ');
            while (sent_ < bodyBytes) {
                // MSG_NOSIGNAL turns a write to a closed connection into an error return;
                // otherwise SIGPIPE would end the test process.
                const ssize_t n = ::send(client, chunk.data(), std::min(chunk.size(), bodyBytes - sent_), MSG_NOSIGNAL);
                if (n <= 0) break;  // the client hung up
                sent_ += static_cast<size_t>(n);
            }
            ::close(client);
        });
    }
    ~LocalServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // Joined last: the shutdown wakes a thread still waiting in accept, and joining first
        // could wait forever. A silent server has no thread to join.
        if (thread_.joinable()) thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote.json"; }
    size_t sent() const { return sent_; }

private:
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the test reads it while the server thread may still be adding to it.
    std::atomic<size_t> sent_{0};
    std::thread thread_;
};

// Fetches from `source` and waits (in wall-clock time) for the answer.
RemoteConfig::FetchStatus FetchFrom(Harness& h, const std::string& source) {
    SimRemoteConfig remote(h.engine(), source);
    bool done = false;
    remote.Fetch(0, [&] { done = true; });
    const auto giveUp = Clock::now() + std::chrono::seconds(20);
    // The sleep gives the download real time between frames, and the deadline turns a lost answer
    // into a failed check instead of a hang.
    while (!done && Clock::now() < giveUp) {
        h.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done) << source;
    return remote.lastFetchStatus();
}

bool Warned(const Harness& h, const std::string& part) {
    for (auto& w : h.warnings())
        if (w.find(part) != std::string::npos) return true;
    return false;
}

TEST(RemoteValuesLimits, AnAnswerLargerThanTheCapIsRefusedWithoutReadingItAll) {
    constexpr size_t kHuge = 256u * 1024 * 1024;
    // A stated length can be refused from the header alone; without one, the client has to count
    // what arrives.
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with a length" : "without a length");
        Harness h;
        LocalServer server(kHuge, withLength);
        EXPECT_EQ(FetchFrom(h, server.url()), RemoteConfig::FetchStatus::Failure);
        EXPECT_TRUE(Warned(h, "larger than 512 kB"));
        // Counts bytes handed to the system, including buffered ones the client never read, so the
        // bound is a loose 64 MB.
        EXPECT_LT(server.sent(), kHuge / 4) << "the download stopped at the cap";
    }
}

TEST(RemoteValuesLimits, AFileSourceIsReadOnlyWhenItIsAPlainFileWithinTheCap) {
    const fs::path dir = fs::temp_directory_path() / ("stylora-remote-limits-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string values = R"({"TimeFill": 5})";
    // The values take 15 bytes, so this file is 15 over the cap and the next one 85 under it.
    // Trailing blanks are valid JSON, so size alone decides.
    std::ofstream(dir / "big.json") << values << std::string(SimRemoteConfig::kMaxBytes, ' ');
    std::ofstream(dir / "fits.json") << values << std::string(SimRemoteConfig::kMaxBytes - 100, ' ');
    // A pipe without a writer: a plain open for reading would block on it.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* file;
        RemoteConfig::FetchStatus status;
        const char* warning;
    } cases[] = {{"big.json", RemoteConfig::FetchStatus::Failure, "larger than 512 kB"},
                 {"pipe.json", RemoteConfig::FetchStatus::Failure, "is not a file"},
                 {"fits.json", RemoteConfig::FetchStatus::Success, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Harness h;
        EXPECT_EQ(FetchFrom(h, (dir / c.file).string()), c.status);
        if (*c.warning) {
            EXPECT_TRUE(Warned(h, c.warning));
        }
    }
    fs::remove_all(dir);
}

TEST(RemoteValuesLimits, AHeadlessWaitForASilentServerEndsAtItsLimitAsAFailedFetch) {
    Harness h;
    LocalServer silent;
    SimRemoteConfig remote(h.engine(), silent.url());
    // Makes Fetch itself wait, so the time is taken around that call before any frame has run.
    remote.waitForDownloads = true;
    bool done = false;
    const auto start = Clock::now();
    remote.Fetch(0, [&] { done = true; });
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GE(waited, SimRemoteConfig::kWaitSeconds - 0.1);
    // Staying under half the download's own timeout shows that the shorter wait limit ended it.
    EXPECT_LT(waited, SimRemoteConfig::kTimeoutSeconds / 2.0) << "the wait outlasted its limit";
    h.Frames(1);
    EXPECT_TRUE(done) << "the answer lands on the next frame";
    EXPECT_EQ(remote.lastFetchStatus(), RemoteConfig::FetchStatus::Failure);
    EXPECT_TRUE(Warned(h, "no answer within"));
}

using RemoteValuesBinaryTest = BinaryFixture;

TEST_F(RemoteValuesBinaryTest, AFetchThatNeverAnswersDoesNotHoldTheExit) {
    LocalServer silent;
    const auto runSeconds = [this](const std::string& source) {
        const auto start = Clock::now();
        EXPECT_EQ(Run("--headless --max-seconds 1 " + DataDir() + source), 0) << Read("err.txt");
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    // The baseline run takes out start-up and the one second of play, leaving just the delay the
    // silent server adds.
    const double withoutSource = runSeconds("");
    const double unanswered = runSeconds(" --remote-config " + silent.url());
    EXPECT_LT(unanswered - withoutSource, SimRemoteConfig::kTimeoutSeconds / 2.0) << "the exit waited for the download";
}

}  // namespace
}  // namespace stylora::test
