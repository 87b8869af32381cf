/*
 * Tests how fetched remote values reach the prefs and the manager's own fields, and how the
 * manager's analytics wrappers send events. Launch creates the component and runs six frames,
 * enough for the fetch and the applying to finish, so fake answers have to be set before it.
 * Values are applied in a fixed order: text that is no valid int ends the pass at its key, while a
 * number outside its key's range is skipped with a warning. Other tests cover the native ad timer,
 * the rule that the first instance stays, and the checks on event names.
 */
#include <gtest/gtest.h>

#include "support/AdsFixture.h"

namespace stylora::test {
namespace {

class RemoteConfigManagerTest : public AdsFixture {
protected:
    // Values are given as text, the form in which the manager has to parse them. "12.9" is there
    // to show that a fraction is cut off, and 40 and 60 are the bounds for drawing the native ad
    // threshold.
    void SetAll() {
        fakes.remote->values = {{"TimeInterval", "12.9"},    {"ShowInter", "1"},       {"ShowInterOpen", "3"},
                                {"ShowBanner", "1"},         {"TimeFill", "5"},        {"TypeBanner", "0"},
                                {"BannerId", ""},            {"InterId", "i-1"},       {"OpenAdsIdAdmob", "o-1"},
                                {"RewardId", "r-1"},         {"NativeIdNormal", "n-1"}, {"NativeIdBanner", "n-2"},
                                {"NativeOnOff", "1"},        {"TimeMinInitNaAds", "40"}, {"TimeMaxInitNaAds", "60"},
                                {"TimeLoopNaAds", "70"},     {"Random2ButtonNative", "20"}};
    }
    // Leaves the component in remote for the tests to inspect. Fields a test wants to force must
    // be set after this call, as the component does not exist before it.
    void Launch() {
        remote = h.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        h.Frames(6);
    }
    Prefs& prefs() { return h.engine().prefs(); }
};

TEST_F(RemoteConfigManagerTest, AFetchAppliesEveryValueInOrder) {
    SetAll();
    prefs().SetString("BannerId", "old");
    Launch();
    EXPECT_EQ(fakes.remote->lastCacheSeconds, 0);
    EXPECT_TRUE(fakes.analytics->collectionEnabled);
    EXPECT_TRUE(remote->isFetched);
    EXPECT_EQ(prefs().GetInt("TimeInterval"), 12) << "truncated";
    EXPECT_EQ(prefs().GetInt("ShowInterOpen"), 3);
    EXPECT_EQ(prefs().GetInt("TimeFill"), 5);
    EXPECT_TRUE(prefs().HasKey("BannerId"));
    EXPECT_EQ(prefs().GetString("BannerId"), "") << "an empty id is stored as it came";
    EXPECT_EQ(prefs().GetString("RewardId"), "r-1");
    EXPECT_EQ(prefs().GetInt("NativeOnOff"), 1);
    EXPECT_EQ(remote->timeInitMaxNaAds, 60);
    EXPECT_EQ(remote->timeLoopNaAds, 70);
    EXPECT_EQ(remote->ran2Button, 20);
    // The field does not simply hold the fetched 40. It is drawn anew between the fetched minimum
    // and maximum, so only the range 40 to 60 can be checked.
    EXPECT_GE(remote->timeMinInitNaAds, 40);
    EXPECT_LE(remote->timeMinInitNaAds, 60) << "redrawn within the new bounds";
    // Collects the pref writes in the order they happened. The first BannerId is this test's own
    // write before Launch; the rest come from the fetch. The native timing values and
    // Random2ButtonNative are missing because they go to fields and not to prefs.
    std::vector<std::string> order;
    for (auto& r : h.RecordsOf("prefs")) order.push_back(r["key"]);
    EXPECT_EQ(order, (std::vector<std::string>{"BannerId", "TimeInterval", "ShowInter", "ShowInterOpen", "ShowBanner",
                                               "TimeFill", "TypeBanner", "BannerId", "InterId", "OpenAdsIdAdmob",
                                               "RewardId", "NativeIdNormal", "NativeIdBanner", "NativeOnOff"}));
}

TEST(RemoteValues, ABadNumberStopsTheApplyingAtThatKey) {
    // Covers text that is no number as well as numbers an int cannot hold: 2147483648 is one above
    // the largest 32-bit int and -2147483649 one below the smallest.
    for (const char* bad : {"abc", "", "1e12", "2147483648", "-2147483649", "nan"}) {
        SCOPED_TRACE(bad);
        Harness local;
        FakeServices f(local.engine());
        f.remote->values = {{"TimeInterval", "45"}, {"ShowInter", "2"}, {"ShowInterOpen", bad}, {"TimeFill", "5"}};
        auto* m = local.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        local.Frames(6);
        // The two keys before the bad one keep their new values, since nothing is rolled back. The
        // bad key and TimeFill after it are never written, and isFetched stays false.
        EXPECT_EQ(local.engine().prefs().GetInt("TimeInterval"), 45);
        EXPECT_EQ(local.engine().prefs().GetInt("ShowInter"), 2);
        EXPECT_FALSE(local.engine().prefs().HasKey("ShowInterOpen"));
        EXPECT_FALSE(local.engine().prefs().HasKey("TimeFill"));
        EXPECT_FALSE(m->isFetched);
    }
}

TEST(RemoteValues, ANumberOutsideItsRangeIsRefusedAndTheOthersStillApply) {
    // The cases sit on the edges of the ranges: TimeFill takes 0 and 30 but not 31, TimeInterval
    // takes 3600 but not 3601, and Random2ButtonNative takes 100 but not 101. ShowInter takes both
    // ends of the int range, so being large or negative is not by itself a reason to refuse.
    struct Case {
        const char* key;
        const char* value;
        bool applied;
    } cases[] = {
        {"TimeFill", "2000000000", false}, {"TimeFill", "-5", false},       {"TimeFill", "31", false},
        {"TimeFill", "30", true},          {"TimeFill", "0", true},         {"TimeInterval", "-100", false},
        {"TimeInterval", "3601", false},   {"TimeInterval", "3600", true},  {"ShowInterOpen", "-1", false},
        {"ShowInterOpen", "100000", true}, {"ShowInter", "-7", true},       {"Random2ButtonNative", "101", false},
        {"Random2ButtonNative", "100", true}, {"TimeLoopNaAds", "-1", false}, {"TimeMinInitNaAds", "99999", false},
        {"ShowInter", "2147483647", true},  {"ShowInter", "-2147483648", true}, {"TimeFill", "2147483647", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        Harness local;
        FakeServices f(local.engine());
        f.remote->values = {{"TimeInterval", "45"},    {"ShowInter", "1"},         {"ShowInterOpen", "3"},
                            {"ShowBanner", "1"},       {"TimeFill", "5"},          {"TypeBanner", "0"},
                            {"NativeOnOff", "1"},      {"TimeMinInitNaAds", "40"}, {"TimeMaxInitNaAds", "60"},
                            {"TimeLoopNaAds", "70"},   {"Random2ButtonNative", "20"}};
        // Replaces one value in an otherwise valid set, so a warning can only be about the key
        // under test.
        f.remote->values[c.key] = c.value;
        auto* m = local.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        local.Frames(6);
        Prefs& prefs = local.engine().prefs();
        // Three of the keys are kept in fields of the component and the others in prefs. The
        // default -12345 equals no value in the table, so a pref that was never written cannot be
        // mistaken for one that was applied. TimeMinInitNaAds appears only with a refused value,
        // because its field holds a random draw and could not be compared for equality.
        const int stored = c.key == std::string("Random2ButtonNative") ? m->ran2Button
                           : c.key == std::string("TimeLoopNaAds")     ? static_cast<int>(m->timeLoopNaAds)
                           : c.key == std::string("TimeMinInitNaAds")  ? static_cast<int>(m->timeMinInitNaAds)
                                                                       : prefs.GetInt(c.key, -12345);
        if (c.applied) {
            EXPECT_EQ(stored, std::stoi(c.value));
            EXPECT_TRUE(local.warnings().empty()) << local.warnings().front();
        } else {
            EXPECT_NE(stored, std::stoi(c.value));
            ASSERT_EQ(local.warnings().size(), 1u);
            EXPECT_NE(local.warnings()[0].find(c.key), std::string::npos) << local.warnings()[0];
        }
        EXPECT_EQ(prefs.GetInt("NativeOnOff"), 1) << "the keys after it are applied";
        EXPECT_TRUE(m->isFetched);
    }
}

TEST_F(RemoteConfigManagerTest, AFailedFetchOrMissingDependenciesApplyNothing) {
    SetAll();
    fakes.remote->answer = RemoteConfig::FetchStatus::Failure;
    Launch();
    EXPECT_EQ(fakes.remote->activations, 0);
    EXPECT_FALSE(remote->isFetched);
    EXPECT_FALSE(prefs().HasKey("TimeInterval"));
    // With nothing applied, the threshold is still the one drawn at start-up, between 85 and 150.
    EXPECT_GE(remote->timeMinInitNaAds, 85);
    EXPECT_LE(remote->timeMinInitNaAds, 150);
}

TEST_F(RemoteConfigManagerTest, UnavailableDependenciesFetchNothing) {
    fakes.analytics->dependencyStatus = 2;
    Launch();
    EXPECT_EQ(remote->dependencyStatus, 2);
    EXPECT_EQ(fakes.remote->fetches, 0);
    EXPECT_FALSE(fakes.analytics->collectionEnabled);
}

TEST_F(RemoteConfigManagerTest, TheNativeTimerStandsStillOnAFreshInstall) {
    Launch();
    h.Seconds(5);
    EXPECT_EQ(remote->timeNativeAdsCur, 0) << "NativeOnOff is 0 until a fetch stores 1";
}

TEST_F(RemoteConfigManagerTest, TheNativeTimerRunsWhenNativeAdsAreOnAndStopsPastItsThreshold) {
    prefs().SetInt("NativeOnOff", 1);
    Launch();
    // The timer has been running during Launch's frames, so it is set back to 0, and the drawn
    // threshold is replaced by 2 s to keep the wait short.
    remote->timeNativeAdsCur = 0;
    remote->timeMinInitNaAds = 2;
    EXPECT_FALSE(remote->CheckTimeValid());
    h.Seconds(5);
    EXPECT_TRUE(remote->CheckTimeValid());
    // After 5 s a timer that kept running would be near 5. Staying below 2.05 means it stopped
    // within moments of passing 2.
    EXPECT_LT(remote->timeNativeAdsCur, 2.05f) << "stops just past the threshold";
}

TEST_F(RemoteConfigManagerTest, ALaterDuplicateDestroysItselfAndTheFirstKeepsItsTimer) {
    Launch();
    remote->timeNativeAdsCur = 7;
    auto* second = h.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    // Fetched before the next frame, while the duplicate component can still be reached. The
    // object is already marked as destroyed when AddComponent returns.
    SceneObject* secondObject = second->object();
    EXPECT_TRUE(secondObject->destroyed());
    h.Frames(1);
    EXPECT_EQ(RemoteConfigManager::Instance(), remote);
    EXPECT_EQ(remote->timeNativeAdsCur, 7);
}

TEST_F(RemoteConfigManagerTest, WrappersSendTheirParametersWithTheirTypesAndOrder) {
    Launch();
    // Drops whatever the launch recorded, so the indexes below count only the calls that follow.
    fakes.journal.entries.clear();
    remote->LogEventFlowGame("game_pk_details", 0, "Fairy Tale", 3, 2);
    remote->LogEventVideoPara("video_reward", 1, "video_dance_4");
    remote->SetUserLevel(7);
    remote->SetUserLevelLive(2);
    auto& e = fakes.journal.entries;
    // Four calls give six entries: one each for the flow and video events and two for each level
    // setter, which sends a sign-up event ahead of its level event.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].name, "game_pk_details");
    EXPECT_EQ(e[0].params[0].name, "status");
    EXPECT_EQ(std::get<int64_t>(e[0].params[0].value), 0);
    // The text was passed as "Fairy Tale" and is sent in lower case.
    EXPECT_EQ(std::get<std::string>(e[0].params[1].value), "fairy tale");
    EXPECT_EQ(e[0].params[2].name, "skin_id");
    EXPECT_EQ(std::get<int64_t>(e[0].params[3].value), 2);
    EXPECT_EQ(e[1].params[0].name, "action");
    EXPECT_EQ(std::get<int64_t>(e[1].params[0].value), 1);
    EXPECT_EQ(std::get<std::string>(e[1].params[1].value), "video_dance_4");
    EXPECT_EQ(e[2].name, Analytics::kSignUpMethod);
    EXPECT_EQ(std::get<std::string>(e[2].params[0].value), "Google");
    EXPECT_EQ(e[3].name, "level_player");
    EXPECT_EQ(std::get<std::string>(e[3].params[0].value), "7");
    EXPECT_EQ(e[5].name, "level_live");
}

TEST_F(RemoteConfigManagerTest, BrokenNamesAreWarnedAboutAndStillSent) {
    Launch();
    fakes.journal.entries.clear();
    const size_t before = h.warnings().size();
    remote->LogEvent("video_speical_bundle");
    EXPECT_EQ(h.warnings().size(), before) << "odd but within the limits";
    // Each of the next calls breaks a Firebase rule: a space in an event name, the reserved
    // firebase_ prefix, and a parameter value of 101 characters where 100 are allowed.
    remote->LogEvent("Showed Home");
    remote->LogEvent("firebase_open");
    remote->LogEventVideoPara("video_reward", 1, std::string(101, 'x'));
    // Breaks two limits at once: the name has 29 characters where 24 are allowed, and the value 37
    // where 36 are. Hence two problems on this entry, and at least 3 + 2 = 5 warnings in all.
    h.engine().services().analytics().SetUserProperty("a_user_property_name_too_long", std::string(37, 'v'));
    ASSERT_EQ(fakes.journal.entries.size(), 5u) << "all of them sent";
    EXPECT_EQ(fakes.journal.entries[1].name, "Showed Home");
    for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(fakes.journal.entries[i].problems.empty()) << i;
    EXPECT_EQ(fakes.journal.entries[4].problems.size(), 2u);
    EXPECT_GE(h.warnings().size(), before + 5);
    EXPECT_NE(h.warnings()[before].find("Showed Home"), std::string::npos);
}

}  // namespace
}  // namespace stylora::test
