/*
 * Plays the live mode through the real binary under different conditions: a normal show, a photo
 * that cannot be stored, a level at the limit of int, a tap that comes too early, and a player
 * whose level is too low. Play builds the command and the stored player, Find and Tap check the
 * order of the trace, and StoredLiveLevel reads what was saved from a dump. The dump is a separate
 * run, so it must come after the show.
 */
#include <gtest/gtest.h>

#include <unistd.h>


#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"
#include "support/PngRead.h"

namespace {

using nlohmann::json;

// The committed live-mode script, played by the real binary headless from a
// level-4 home: the stage, the show, the photo step and back home.
class LivePhotoScript : public stylora::test::BinaryFixture {
protected:
    // Returned as text so that a test can change a step before Play writes it to a file of its
    // own.
    static std::string Committed() {
        std::ifstream in(std::string(STYLORA_SOURCE_DIR) + "/tests/flows/live_photo.script");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // `progress` opens the stored player document; `wrapper` goes before the binary (setpriv, say).
    int Play(const std::string& script, const std::string& progress = R"("level":4)", const std::string& extra = "",
             const std::string& wrapper = "") {
        // The progress text is the inside of a JSON object, without braces: the default gives
        // {"level":4,"skins":[...]}. The shell sees the document in single quotes, so progress may
        // hold double quotes but no single quote.
        return Shell(wrapper + STYLORA_BINARY + " --headless " + DataDir() + " " + extra +
                     " --seed 1 --set-int First_Open=1 --set-int TutPK=1"
                     " --set-string 'PlayerData={" + progress + ",\"skins\":[\"\",\"\",\"\",\"\",\"\",\"\"]}'"
                     " --script " + Write("live.script", script).string() + " --trace " + (dir_ / "trace.jsonl").string());
    }
    // Returns records.size() when nothing matches, which is also a valid place to start the next
    // search; a miss therefore carries on to the end of a chain.
    static size_t Find(const std::vector<json>& records, size_t from, const std::function<bool(const json&)>& pred) {
        for (size_t i = from; i < records.size(); ++i)
            if (pred(records[i])) return i;
        return records.size();
    }
    // The live level stored in the player document, read back by the dump; -1 when there is none.
    int StoredLiveLevel(const std::string& dumpFile) {
        // Parsing without exceptions turns broken text into a value that is not an object, which
        // gives -1 like a missing document does.
        const json dump = json::parse(Read(dumpFile), nullptr, false);
        if (!dump.is_object() || !dump.contains("PlayerData")) return -1;
        // PlayerData is JSON text held in a string, so it needs a second parse. A document without
        // level_live gives -1 as well.
        return json::parse(dump["PlayerData"].get<std::string>(), nullptr, false).value("level_live", -1);
    }
    // The end of a live show whose photo was not kept: a warning, the toast, home, and the live level (1 at first) saved.
    void ExpectNotKeptButPlayedOn(const std::string& reason) {
        const std::vector<json> records = ReadTrace("trace.jsonl");
        // The text must begin with the prefix, hence the comparison with 0, while the reason may
        // stand anywhere in it.
        const size_t warning = Find(records, 0, [&](const json& r) {
            return r["kind"] == "log" && r["text"].get<std::string>().find("photo not kept: ") == 0 &&
                   r["text"].get<std::string>().find(reason) != std::string::npos;
        });
        EXPECT_LT(warning, records.size()) << "the reason is logged";
        EXPECT_LT(Find(records, warning, Tap("UIPKLive.btnHome")), records.size()) << "the home button still came";
        EXPECT_EQ(records.back()["screen"], "UIHome");
    }
    // The returned function holds its own copy of the target, so it can outlive the argument.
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
    // Each search starts at the record before it, so this one check covers the whole order and
    // makes the indexing of shutter and home below valid.
    ASSERT_LT(home, records.size()) << "live entry, show, photo step, shutter, home button in that order";
    EXPECT_EQ(records[shutter]["outcome"], "clicked");
    // The target is the name the script taps; hit is the scene path that received the tap, so an
    // object lying over the button would show up here.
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
    // The folder is listed without a filter, so a leftover temporary file would be counted and
    // fail the test too.
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].extension(), ".png");
    const auto png = stylora::test::ReadPng(photos[0]);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1080);
    EXPECT_EQ(png->height, 1920);
}

TEST_F(LivePhotoScript, APhotosFolderTheGameMayNotSearchIsAToastAndTheShowEndsAndSaves) {
    const std::filesystem::path photos = dir_ / "data" / "photos";
    std::filesystem::create_directories(photos);
    std::filesystem::permissions(photos, std::filesystem::perms::none);
    // Root reads any folder: the run drops that power, as a player never has it.
    const std::string asPlayer = ::geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search " : "";
    // EXPECT is used instead of ASSERT so that a failure still reaches the line below that gives
    // the folder its permissions back. The run has to end with 0 even though the photo is lost.
    EXPECT_EQ(Play(Committed(), R"("level":4)", "", asPlayer), 0) << Read("err.txt");
    ExpectNotKeptButPlayedOn("Permission denied");
    EXPECT_EQ(Run("prefs dump " + DataDir()), 0);
    std::rename((dir_ / "out.txt").c_str(), (dir_ / "dump.json").c_str());
    EXPECT_EQ(StoredLiveLevel("dump.json"), 2) << Read("dump.json");
    // The permissions must come back before is_empty can look inside the folder.
    std::filesystem::permissions(photos, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(photos));
}

TEST_F(LivePhotoScript, OnANearlyFullDiskThePhotoIsNotKeptAndTheLevelIsSaved) {
    // The data folder on a 40 MB disk of its own, with 3 MB left when the show starts.
    const std::string disk = (dir_ / "disk").string(), data = disk + "/data", bin = STYLORA_BINARY;
    // The mount needs an existing folder to cover.
    std::filesystem::create_directories(disk);
    Write("live.script", Committed());
    // A short first run sets up the data folder while there is room, and a failure there exits
    // with 50. The filler then takes all but 3 MiB: with 39 MiB free it is 36 MiB long. The show's
    // exit code goes to a file because the dump and the listing still have to run. As ls comes
    // last, its result is the script's own, so the photos folder must exist even when it is empty.
    Write("inner.sh", bin + " --headless --scene Demo --max-seconds 0.1 --data-dir " + data + " 2>/dev/null || exit 50\n"
          "head -c $(( $(df --output=avail -B1 " + disk + " | tail -1) - 3 * 1024 * 1024 )) /dev/zero >" + disk + "/filler\n"
          "cd " + dir_.string() + " && " + bin + " --headless --data-dir " + data +
          " --seed 1 --set-int First_Open=1 --set-int TutPK=1 --set-string 'PlayerData={\"level\":4,\"skins\":[\"\",\"\",\"\",\"\",\"\",\"\"]}'"
          " --script live.script --trace trace.jsonl 2>err.txt; echo $? >code.txt\n" +
          bin + " prefs dump --data-dir " + data + " >dump.json\n"
          "ls -A " + data + "/photos >photos.txt\n");
    // unshare gives the shell its own user and mount namespaces, so the mount needs no real root
    // and disappears when the shell ends. The results read later are therefore written to dir_,
    // outside the small disk.
    const int code = Shell("unshare -rm bash -c 'mount -t tmpfs -o size=40m tmpfs " + disk +
                           " 2>/dev/null || exit 99; bash " + (dir_ / "inner.sh").string() + "'");
    // 99 is the exit chosen above for a failed mount and 127 the shell's code for a command not
    // found; both skip the test. A 50 from the inner script still fails it.
    if (code == 99 || code == 127) GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_EQ(code, 0) << Read("err.txt");
    EXPECT_EQ(Read("code.txt"), "0\n") << Read("err.txt");
    ExpectNotKeptButPlayedOn("the disk is almost full");
    EXPECT_EQ(Read("photos.txt"), "") << "no PNG, whole or cut short, and no temporary file";
    EXPECT_EQ(StoredLiveLevel("dump.json"), 2) << Read("dump.json");
}

TEST_F(LivePhotoScript, ALiveLevelAtTheLargestIntStaysThereAfterTheShow) {
    // A show normally moves the stored live level up by one, as from 1 to 2 in the tests above.
    // One more than 2147483647 does not fit a 32-bit int, so here the stored level has to stay the
    // same.
    ASSERT_EQ(Play(Committed(), R"("level":2147483647,"level_live":2147483647,"fillNewMode":2147483647)"), 0) << Read("err.txt");
    EXPECT_EQ(Run("prefs dump " + DataDir()), 0);
    std::rename((dir_ / "out.txt").c_str(), (dir_ / "dump.json").c_str());
    EXPECT_EQ(StoredLiveLevel("dump.json"), 2147483647) << Read("dump.json");
}

TEST_F(LivePhotoScript, TheHomeButtonWaitsForThePhoto) {
    std::string script = Committed();
    const std::string shutter = "tap ScreenTextureCapturer.btnTake";
    // Guards the replacement below: replace throws when given npos as a position.
    ASSERT_NE(script.find(shutter), std::string::npos);
    // The home button is now tapped at the moment the photo would have been taken.
    script.replace(script.find(shutter), shutter.size(), "tap UIPKLive.btnHome");
    // The script is meant to fail here, so the exit code is compared with 3, and the message below
    // ties the failure to this button.
    EXPECT_EQ(Play(script), 3);
    EXPECT_NE(Read("err.txt").find("UIPKLive.btnHome is not shown"), std::string::npos) << Read("err.txt");
    // No photo was taken, so not even the folder for them may have been created.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "photos"));
}

TEST_F(LivePhotoScript, BelowLevelFourTheLiveEntryIsShut) {
    // The dance tutorial of level 3 is done, so the tap reaches the locked button itself.
    EXPECT_EQ(Play("until screen UIHome 20\nwait 1\ntap-path Canvas/UIHome/BtnLive\nwait 3\n", R"("level":3)", "--set-int TutDance=1"), 0)
        << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");
    const size_t tap = Find(records, 0, Tap("Canvas/UIHome/BtnLive"));
    ASSERT_LT(tap, records.size());
    // The locked button wears its lock, which takes the tap to say when live opens.
    EXPECT_EQ(records[tap]["hit"], "Canvas/UIHome/BtnLive/Lock");
    EXPECT_EQ(records[tap]["outcome"], "clicked");
    // The tap counts as clicked because the lock took it, so the proof that live mode stayed shut
    // is that no start event exists anywhere in the trace.
    EXPECT_EQ(Find(records, 0, [](const json& r) { return r["kind"] == "event" && r["name"] == "start_game_live"; }),
              records.size());
}

}  // namespace
