#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The committed live-mode script, played by the real binary headless from a
// level-4 home: the stage, the show, the photo step and back home.
class LivePhotoScript : public stylora::test::BinaryFixture {
protected:
    static std::string Committed() {
        std::ifstream in(std::string(STYLORA_SOURCE_DIR) + "/tests/flows/live_photo.script");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Play(const std::string& script, int level = 4, const std::string& extra = "") {
        return Run("--headless " + DataDir() + " " + extra +
                   " --seed 1 --set-int First_Open=1 --set-int TutPK=1"
                   " --set-string 'PlayerData={\"level\":" + std::to_string(level) + ",\"skins\":[\"\",\"\",\"\",\"\",\"\",\"\"]}'"
                   " --script " + Write("live.script", script).string() + " --trace " + (dir_ / "trace.jsonl").string());
    }
    static size_t Find(const std::vector<json>& records, size_t from, const std::function<bool(const json&)>& pred) {
        for (size_t i = from; i < records.size(); ++i)
            if (pred(records[i])) return i;
        return records.size();
    }
    static std::function<bool(const json&)> Tap(const std::string& target) {
        return [target](const json& r) { return r["kind"] == "tap" && r["target"] == target; };
    }
};

TEST_F(LivePhotoScript, TheShutterKeepsAPngAndThePhotoBringsTheHomeButton) {
    ASSERT_EQ(Play(Committed()), 0) << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");
    auto event = [](const char* name) { return [name](const json& r) { return r["kind"] == "event" && r["name"] == name; }; };

    const size_t start = Find(records, 0, event("start_game_live"));
    const size_t show = Find(records, start, [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIPKLive"; });
    const size_t details = Find(records, show, event("game_live_details"));
    const size_t shutter = Find(records, details, Tap("ScreenTextureCapturer.btnTake"));
    const size_t home = Find(records, shutter, Tap("UIPKLive.btnHome"));
    ASSERT_LT(home, records.size()) << "live entry, show, photo step, shutter, home button in that order";
    EXPECT_EQ(records[shutter]["outcome"], "clicked");
    EXPECT_EQ(records[shutter]["hit"], "Canvas/UIPKLive/UITakePicture/BtnTake");
    EXPECT_EQ(records[home]["outcome"], "clicked");
    EXPECT_EQ(records[home]["hit"], "Canvas/UIPKLive/BtnHome") << "the home button lies over the photo's shade and share";
    EXPECT_LT(Find(records, home, event("level_live_1")), records.size());
    EXPECT_EQ(records.back()["kind"], "screen");
    EXPECT_EQ(records.back()["screen"], "UIHome");
    for (const json& r : records) {
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
    }

    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "data" / "photos")) photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].extension(), ".png");
    SDL_Surface* png = IMG_Load(photos[0].c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
}

TEST_F(LivePhotoScript, TheHomeButtonWaitsForThePhoto) {
    std::string script = Committed();
    const std::string shutter = "tap ScreenTextureCapturer.btnTake";
    ASSERT_NE(script.find(shutter), std::string::npos);
    script.replace(script.find(shutter), shutter.size(), "tap UIPKLive.btnHome");
    EXPECT_EQ(Play(script), 3);
    EXPECT_NE(Read("err.txt").find("UIPKLive.btnHome is not shown"), std::string::npos) << Read("err.txt");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "photos"));
}

TEST_F(LivePhotoScript, BelowLevelFourTheLiveEntryIsShut) {
    // The dance tutorial of level 3 is done, so the tap reaches the locked button itself.
    EXPECT_EQ(Play("until screen UIHome 20\nwait 1\ntap-path Canvas/UIHome/BtnLive\nwait 3\n", 3, "--set-int TutDance=1"), 0)
        << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");
    const size_t tap = Find(records, 0, Tap("Canvas/UIHome/BtnLive"));
    ASSERT_LT(tap, records.size());
    // The locked button wears its lock, which takes the tap to say when live opens.
    EXPECT_EQ(records[tap]["hit"], "Canvas/UIHome/BtnLive/Lock");
    EXPECT_EQ(records[tap]["outcome"], "clicked");
    EXPECT_EQ(Find(records, 0, [](const json& r) { return r["kind"] == "event" && r["name"] == "start_game_live"; }),
              records.size());
}

}  // namespace
