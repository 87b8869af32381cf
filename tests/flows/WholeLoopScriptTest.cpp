/*
 * Plays one long scripted session and checks it from two sides: the trace it wrote, and the
 * settings and photo it left on disk. A cursor walks the trace from match to match, so the
 * sequence of steps is itself the expected order. Checks over the whole trace then cover taps,
 * error logs and the number of picks. Last, a second run of the binary dumps the stored settings
 * for comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The committed script of the whole loop, played by the real binary headless:
// the trace tells the story in order, and the stored settings keep its results.
using WholeLoopScript = stylora::test::BinaryFixture;

TEST_F(WholeLoopScript, ThreeDuelsTheLiveModeWithItsPhotoTheSpecialModeTheShopAndTheAlbum) {
    ASSERT_EQ(Run("--headless --seed 1 " + DataDir() + " --set-int First_Open=1 --ad rewarded=ready --script " +
                  STYLORA_SOURCE_DIR + "/tests/flows/whole_loop.script --trace " + (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");
    // A record without the key yields a null json here, which never equals the string, so it is
    // passed over. The inner lambda captures by copy because the three parameters are gone once
    // this one returns.
    auto is = [](std::string kind, std::string key, std::string value) {
        return [=](const json& r) { return r["kind"] == kind && r.value(key, json()) == value; };
    };
    auto screen = [&](const std::string& name) { return is("screen", "screen", name); };
    auto event = [&](const std::string& name) { return is("event", "name", name); };
    auto popup = [&](const std::string& type) { return is("popup", "type", type); };
    size_t at = 0;
    // Each step must come after the one before it.
    auto next = [&](auto pred, const std::string& what) {
        const size_t found = FindRecord(records, at, pred);
        EXPECT_LT(found, records.size()) << what << " after record " << at;
        // On a miss the cursor stays where it was, so one absent step is reported by itself and
        // the later steps are still searched from the last good match.
        if (found < records.size()) at = found;
        return found;
    };

    for (int duel = 1; duel <= 3; ++duel) {
        SCOPED_TRACE("duel " + std::to_string(duel));
        if (duel != 3) next(screen("UIHome"), "home");  // level 3's home comes with its dance tutorial, below
        next(screen("UIPK"), "the topic choice");
        next(event("start_game_pk"), "the duel");
        next(screen("UIWearClothesMain"), "the stage");
        next([](const json& r) { return r["kind"] == "stage" && r["op"] == "finish"; }, "the stage's finish");
        next(screen("UIPKLiveMain"), "the show");
        next([](const json& r) { return r["kind"] == "live" && r["op"] == "verdict"; }, "the verdict");
        next(event("level_" + std::to_string(duel)), "the level");
        next(screen("UIWinReward"), "the reward");
        next([duel](const json& r) { return r["kind"] == "reward" && r["countSkinReward"] == duel; }, "its piece");
        if (duel == 2) {
            next(screen("UIHome"), "home on level 3");
            next(event("dance_select_2"), "the free dance ends the dance tutorial");
            next(event("ads_reward_dance_5_show"), "dance 5 unlocked by its video");
        }
    }
    const size_t home4 = next(screen("UIHome"), "home on level 4");
    // A popup that never came would give records.size() and pass this comparison too; its presence
    // is checked by the later step that looks for it.
    EXPECT_GT(FindRecord(records, home4, popup("PopupNewMode")), FindRecord(records, home4, event("start_game_live")))
        << "the live tutorial holds home on level 4: the special mode's popup waits for the next visit";
    next(screen("UIWearClothes"), "the live mode's stage");
    next(event("start_game_live"), "the live mode");
    next(screen("UIPKLive"), "its show");
    next(event("game_live_details"), "its result");
    next(is("tap", "target", "ScreenTextureCapturer.btnTake"), "the photo");
    const size_t back = next(screen("UIHome"), "home after the live mode");
    const size_t opened = next(popup("PopupNewMode"), "the special mode's popup");
    // The terms add up to 1.8 seconds and 0.05 is slack, so the gap must exceed 1.75. A missed
    // popup has no record to take a time from and has already been reported.
    if (opened < records.size()) {
        EXPECT_GT(records[opened]["t"].get<double>() - records[back]["t"].get<double>(), 1 + 0.3 + 0.5 - 0.05)
            << "the bar fills a second in, then the popup opens half a second after";
    }
    next(event("start_special_mode"), "the special mode");
    next(screen("UIWearClothes"), "its stage");
    next(event("special_mode_win"), "won");
    next(is("prefs", "key", "UnlockSkin"), "its result stored");
    next(screen("UIHome"), "home after the special mode");
    next(popup("PopupShopChar"), "the shop");
    // The name is tested before params, so params is read only on video_reward events.
    next([](const json& r) {
        return r["kind"] == "event" && r["name"] == "video_reward" && r["params"]["action"] == 3 &&
               r["params"]["reward"] == "video_shop_char";
    }, "a look set unlocked by its video");
    next(popup("PopupAlbum"), "the album");
    next(popup("PopupSetCharBG"), "a look up close");

    // These scan every record, not just those after the cursor, so a tap that missed its target
    // fails the test even if all the steps were found.
    for (const json& r : records) {
        if (r["kind"] == "tap") {
            EXPECT_EQ(r["outcome"], "clicked") << r.dump();
        }
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
    }
    int picks = 0;
    for (const json& r : records) picks += r["kind"] == "stage" && r["op"] == "pick";
    // Three duels, the live mode and the special mode make the five stages, so 30 picks; a pick
    // that had to be repeated would raise the count.
    EXPECT_EQ(picks, 5 * 6) << "six picks on each of the five stages";

    std::vector<std::filesystem::path> photos;
    // With exactly one file expected, the iterator's unspecified order does not matter. A missing
    // photos directory throws, which also fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "data" / "photos")) photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].extension(), ".png");
    EXPECT_GT(std::filesystem::file_size(photos[0]), 1000u);

    // The dump comes from a separate run on the same data directory, so it can only show what the
    // session really wrote to disk.
    ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
    const json prefs = json::parse(Read("out.txt"));
    for (const char* tutorial : {"TutPK", "TutDance", "TutBubble"}) EXPECT_EQ(prefs[tutorial], 1) << tutorial;
    EXPECT_EQ(prefs["UnlockSkin"], 1) << "the special mode was won";
    const json player = StoredPlayer(prefs);
    EXPECT_EQ(player["level"], 4);
    EXPECT_EQ(player["level_live"], 2);
    EXPECT_EQ(player["fillNewMode"], 3);
    EXPECT_EQ(player["danceId"], json::array({5}));
    EXPECT_EQ(player["ListPlayerSkins"].size(), 4u) << "five looks made, one deleted";
    EXPECT_EQ(player["idCharBg"], 0) << "the look after the deleted one is the home look";
}

}  // namespace
