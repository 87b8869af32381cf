#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"
#include "support/PngRead.h"

namespace {

namespace fs = std::filesystem;

bool Installed(const char* program) { return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0; }

// The real binary, in a window under a virtual X display or headless, in a folder of its own.
class WindowedBinaryTest : public stylora::test::BinaryFixture {
protected:
    std::string Binary() { return std::string(STYLORA_BINARY) + " --scene Demo " + DataDir(); }
    // Distinct colours of a PNG (a blank picture has one); -1 when it cannot be read.
    int Colours(const fs::path& png, int& width, int& height) {
        const auto image = stylora::test::ReadPng(png);
        if (!image) return -1;
        width = image->width, height = image->height;
        std::set<uint32_t> seen;
        for (int y = 0; y < height; y += 4)
            for (int x = 0; x < width; x += 4) seen.insert(image->pixels[static_cast<size_t>(y) * width + x]);
        return static_cast<int>(seen.size());
    }
};

TEST_F(WindowedBinaryTest, ClicksInTheWindowCountTapsAlsoAfterAResize) {
    if (!Installed("xvfb-run") || !Installed("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const fs::path trace = dir_ / "trace.jsonl";
    // The game in a window on a virtual display; a real X click on the button's
    // place (the middle of the 540 x 960 window); then the window is closed.
    // Under the sanitizers, leak checks are off for this run only: the GL driver
    // and D-Bus libraries a window loads keep memory past exit (the headless
    // tests check the same drawing code for leaks).
    std::string inner = "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\ntimeout -k 5 60 " + Binary() + " --trace " + trace.string() + " --max-seconds 30 &\n"
                        "pid=$!\n"
                        "wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stylora$' | head -1)\n"
                        "[ -n \"$wid\" ] || { echo 'no window'; kill $pid; exit 5; }\n"
                        "sleep 0.5\n"
                        "xdotool mousemove --window $wid 270 480 click 1\n"
                        "for i in $(seq 100); do grep -q DemoTaps " + trace.string() + " && break; sleep 0.1; done\n"
                        // Wider than tall: the canvas sits between bars, its middle still the window's.
                        "xdotool windowsize $wid 760 600 key --window $wid F1\n"
                        "sleep 0.5\n"
                        "xdotool mousemove --window $wid 380 300 click 1\n"
                        "for i in $(seq 100); do grep -q '\"value\":2' " + trace.string() + " && break; sleep 0.1; done\n"
                        // A click on the bar beside the canvas reaches nothing.
                        "xdotool mousemove --window $wid 20 300 click 1\n"
                        "sleep 0.5\n"
                        "kill -TERM $pid\n"
                        "wait $pid\n";
    std::ofstream(dir_ / "inner.sh") << inner;
    ASSERT_EQ(Shell("xvfb-run -a -s '-screen 0 800x1000x24' bash " + (dir_ / "inner.sh").string() + "\n"), 0)
        << Read("out.txt") << Read("err.txt");
    int taps = 0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto r = nlohmann::json::parse(line);
        if (r["kind"] == "prefs" && r["key"] == "DemoTaps") taps = r["value"].get<int>();
    }
    EXPECT_EQ(taps, 2) << Read("err.txt");
    // No display problems reported; a missing sound card is one line at most.
    std::string err = Read("err.txt");
    EXPECT_EQ(err.find("no display"), std::string::npos) << err;
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// In a window the consent dialog and the full-screen ads wait for the player,
// and the dialog stops game time while it waits: the bot answers both and plays.
TEST_F(WindowedBinaryTest, TheBotAnswersTheConsentDialogAndPlaysInAWindow) {
    if (!Installed("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path trace = dir_ / "trace.jsonl";
    ASSERT_EQ(Shell("export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
                    "timeout -k 5 90 xvfb-run -a " + std::string(STYLORA_BINARY) + " --autoplay 1 --seed 5 --max-seconds 14 " +
                    DataDir() + " --trace " + trace.string() + " >" + (dir_ / "out.txt").string() + " 2>" +
                    (dir_ / "err.txt").string() + "\n"),
              0)
        << Read("err.txt");
    std::vector<std::string> tapped;
    double lastTime = 0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto r = nlohmann::json::parse(line);
        lastTime = r["t"].get<double>();
        if (r["kind"] == "tap" && r["outcome"] == "clicked") tapped.push_back(r["target"].get<std::string>());
    }
    ASSERT_FALSE(tapped.empty()) << Read("err.txt");
    EXPECT_EQ(tapped.front(), "SimConsentDialog.btnAgree");
    const auto picks = std::count(tapped.begin(), tapped.end(), "UIPKCloseStage.btnLeft") +
                       std::count(tapped.begin(), tapped.end(), "UIPKCloseStage.btnRight");
    EXPECT_GT(picks, 0) << "the bot reached the stage and picked";
    EXPECT_GE(lastTime, 14) << "game time ran to the end";
}

TEST_F(WindowedBinaryTest, AScreenshotOfTheDemoIsACanvasSizedPicture) {
    const fs::path shot = dir_ / "out.png";
    ASSERT_EQ(Shell(Binary() + " --headless --screenshot " + shot.string() + " --at 1.0\n"), 0) << Read("err.txt");
    int w = 0, h = 0;
    EXPECT_GT(Colours(shot, w, h), 50) << "the picture is blank";
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 1920);
}

TEST_F(WindowedBinaryTest, TheScriptTakesScreenshotsAndReportsOnesItCannotWrite) {
    std::ofstream(dir_ / "shots.txt") << "wait 0.5\nscreenshot " << (dir_ / "a.png").string() << "\nscreenshot /nonexistent/b.png\n";
    EXPECT_EQ(Shell(Binary() + " --headless --script " + (dir_ / "shots.txt").string() + "\n"), 3);
    int w = 0, h = 0;
    EXPECT_GT(Colours(dir_ / "a.png", w, h), 50);
    EXPECT_NE(Read("err.txt").find(":3:"), std::string::npos) << Read("err.txt");
    EXPECT_NE(Read("err.txt").find("/nonexistent/b.png"), std::string::npos) << Read("err.txt");
    // The command-line screenshot fails the run the same way.
    EXPECT_EQ(Shell(Binary() + " --headless --screenshot /nonexistent/c.png --at 0.1\n"), 1);
    EXPECT_NE(Read("err.txt").find("/nonexistent/c.png"), std::string::npos);
}

TEST_F(WindowedBinaryTest, WithoutADisplayItSaysSoInOneLineAndRunsHeadless) {
    ASSERT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Binary() + " --max-seconds 0.5 --screenshot " +
                    (dir_ / "s.png").string() + " --at 0.2\n"),
              0)
        << Read("err.txt");
    std::string err = Read("err.txt");
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(fs::exists(dir_ / "s.png"));
}

}  // namespace
