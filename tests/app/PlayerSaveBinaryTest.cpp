/*
 * Runs the game binary from start to end and then looks at what it left behind. Two tests read the
 * stored settings back through the binary's own "prefs dump" and follow the run's events in its
 * trace file; the demo test looks at the folders instead. Stored() starts the binary again and
 * reads out.txt, so a test that needs its own run's output must read it before asking for the
 * settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What the real binary leaves in a player's save: runs nobody answered for
// must not answer for them, and a game closed at a bad moment must play on.
class PlayerSaveBinaryTest : public stylora::test::BinaryFixture {
protected:
    // The stored settings of the test's data folder.
    json Stored() {
        // EXPECT rather than ASSERT, which gtest allows only in functions returning void. If the
        // dump fails, the parse below still runs and throws on text that is not JSON.
        EXPECT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
        return json::parse(Read("out.txt"));
    }
    // PlayerData is a string that itself holds JSON, hence the second parse. Without that key the
    // result is a null json.
    json StoredPlayer() {
        const json prefs = Stored();
        return prefs.contains("PlayerData") ? json::parse(prefs["PlayerData"].get<std::string>()) : json();
    }
};

TEST_F(PlayerSaveBinaryTest, AHeadlessRunWithoutAConsentAnswerStoresNoneAndStillStartsTheAds) {
    ASSERT_EQ(Run("--headless " + DataDir() + " --max-seconds 4 --trace " + (dir_ / "t.jsonl").string()), 0)
        << Read("err.txt");
    bool adsStarted = false;
    for (const json& r : ReadTrace("t.jsonl")) {
        // The kind is compared first because operator[] on a const json requires the key to exist;
        // && keeps "key" from being read on records of other kinds.
        EXPECT_FALSE(r["kind"] == "prefs" && r["key"] == "CMPConsent") << r.dump();
        adsStarted |= r["kind"] == "ad" && r["op"] == "initialized" && r["network"] == "mediation";
    }
    EXPECT_TRUE(adsStarted) << "non-personalised ads, as when the update fails";
    EXPECT_FALSE(Stored().contains("CMPConsent")) << "a later start in a window asks";

    // Reuses the data folder just found to hold no answer, so the 2 checked below comes from this
    // run's option.
    ASSERT_EQ(Run("--headless " + DataDir() + " --max-seconds 2 --consent decline"), 0) << Read("err.txt");
    EXPECT_EQ(Stored()["CMPConsent"], 2) << "an answer given on the command line is stored";
}

TEST_F(PlayerSaveBinaryTest, TheDemoWithoutADataFolderPlaysOnAFreshOneAndRemovesIt) {
    // TMPDIR must exist before the run, and is_empty below would throw if it were missing. The
    // "home" folder is deliberately not created, so a stylora folder in it would show that the
    // default data folder was used.
    fs::create_directories(dir_ / "tmp");
    ASSERT_EQ(Shell("XDG_DATA_HOME=" + (dir_ / "home").string() + " TMPDIR=" + (dir_ / "tmp").string() + " " +
                    STYLORA_BINARY + " --headless --autoplay 1 --seed 3 --set-int First_Open=1 >" +
                    (dir_ / "demo.txt").string() + " 2>" + (dir_ / "demo-err.txt").string()),
              0)
        << Read("demo-err.txt");
    const std::string out = Read("demo.txt");
    const std::string firstLine = out.substr(0, out.find('\n'));
    EXPECT_NE(firstLine.find("on a fresh data folder " + (dir_ / "tmp").string() + "/stylora-autoplay-"), std::string::npos)
        << firstLine;
    EXPECT_NE(out.find("game 1:"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir_ / "home" / "stylora")) << "the player's save was touched";
    EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "the fresh folder is removed at the end";
}

// A kill between the sixth piece and its claim leaves every piece collected and
// the look set unclaimed; the next duel's reward visit offers the claim.
TEST_F(PlayerSaveBinaryTest, AllPiecesCollectedButUnclaimedIsClaimedAfterTheNextDuel) {
    // The single quotes are for the shell: they keep the JSON's double quotes intact as one
    // argument.
    const std::string killed =
        R"('PlayerData={"level":2,"countSkinReward":6,"idRewardCur":0,"skins":["","","","","",""]}')";
    ASSERT_EQ(Run("--headless --autoplay 1 --seed 3 " + DataDir() + " --set-int First_Open=1 --set-string " + killed +
                  " --trace " + (dir_ / "t.jsonl").string()),
              0)
        << Read("err.txt");
    const auto records = ReadTrace("t.jsonl");
    const size_t reward =
        FindRecord(records, 0, [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIWinReward"; });
    // The search starts at the reward screen, so an earlier claim would not count. A miss gives
    // records.size(), which the check below relies on.
    const size_t claim = FindRecord(records, reward, [](const json& r) {
        return r["kind"] == "event" && r["name"].get<std::string>().starts_with("ui_reward_claim_");
    });
    EXPECT_LT(claim, records.size()) << "the reward visit offered no claim";
    const json player = StoredPlayer();
    // The claim uses up the six pieces (6 to 0), moves on to the next reward (0 to 1) and fills
    // the first of the empty skins.
    EXPECT_EQ(player["countSkinReward"], 0);
    EXPECT_EQ(player["idRewardCur"], 1);
    EXPECT_EQ(player["skins"][0], "Party6/Hair");
}

}  // namespace
