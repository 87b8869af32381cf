#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

bool Installed(const char* program) { return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0; }

// The game in a window on virtual displays of common laptop and desktop
// sizes; the `window` record holds the place SDL reports for it.
class WindowPlaceBinaryTest : public stylora::test::BinaryFixture {
protected:
    nlohmann::json OpenAt(const std::string& screen, const std::string& extra = "") {
        const std::string trace = (dir_ / "trace.jsonl").string();
        std::filesystem::remove(trace);
        const int code = Shell("export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
                               "timeout -k 5 60 xvfb-run -a -s '-screen 0 " + screen + "x24' " + STYLORA_BINARY +
                               " --scene Demo --max-seconds 0.5 " + DataDir() + " --trace " + trace + " " + extra + "\n");
        EXPECT_EQ(code, 0) << Read("err.txt");
        for (const auto& r : ReadTrace("trace.jsonl"))
            if (r["kind"] == "window") return r;
        ADD_FAILURE() << "no window record: " << Read("err.txt");
        return {};
    }
    static bool Inside(const nlohmann::json& place, const nlohmann::json& usable) {
        return place["x"] >= usable["x"] && place["y"] >= usable["y"] &&
               place["x"].get<int>() + place["w"].get<int>() <= usable["x"].get<int>() + usable["w"].get<int>() &&
               place["y"].get<int>() + place["h"].get<int>() <= usable["y"].get<int>() + usable["h"].get<int>();
    }
};

TEST_F(WindowPlaceBinaryTest, TheWindowOpensFullyOnScreenAndItsPlaceIsKeptWhileItFits) {
    if (!Installed("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    for (const auto& [screen, height] : {std::pair{"1366x768", 768}, std::pair{"1920x1080", 1080}}) {
        SCOPED_TRACE(screen);
        std::filesystem::remove_all(dir_ / "data");
        const nlohmann::json first = OpenAt(screen);
        ASSERT_FALSE(first.is_null());
        const nlohmann::json place = first["place"];
        EXPECT_TRUE(Inside(place, first["usable"][0])) << first;
        EXPECT_GE(place["h"].get<int>(), height * 85 / 100) << first;
        EXPECT_NEAR(place["w"].get<double>() / place["h"].get<double>(), 9.0 / 16.0, 0.01) << first;
        // The place is kept at the end of the run.
        ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
        const auto stored = nlohmann::json::parse(Read("out.txt"));
        EXPECT_EQ(stored.value("WindowX", -1), place["x"]);
        EXPECT_EQ(stored.value("WindowHeight", -1), place["h"]);
        // A kept place that still fits is where the next window opens ...
        const nlohmann::json moved = OpenAt(screen, "--set-int WindowX=40 --set-int WindowY=50 --set-int WindowWidth=300 --set-int WindowHeight=533");
        EXPECT_EQ(moved["place"], (nlohmann::json{{"x", 40}, {"y", 50}, {"w", 300}, {"h", 533}}));
        // ... and one that does not (a display that was larger, or is gone) is not.
        const nlohmann::json gone = OpenAt(screen, "--set-int WindowX=2400 --set-int WindowY=50 --set-int WindowWidth=540 --set-int WindowHeight=960");
        EXPECT_EQ(gone["place"], place);
    }
}

}  // namespace
