/*
 * These tests drive the native ad manager against a fake network, where a load waits in
 * pendingNative until the test fills or fails it. A request is answered from its slot's cache when
 * that holds an ad, and otherwise by a real-time load that calls back later. Start comes first in
 * each test and leaves one load pending for slot 0. Failing that load gives an empty cache,
 * filling it gives a stocked one, and this choice decides which path a test takes.
 */
#include <gtest/gtest.h>

#include "support/NativeAdsFixture.h"

namespace stylora::test {
namespace {

class NativeAdsManagerTest : public NativeAdsFixture {
protected:
    int answers = 0;
    std::shared_ptr<NativeAdsInfo> answer;
    // The callback keeps references, so the counter and the result must outlive the request. The
    // counter is needed because a null result alone cannot tell an answer of none from no answer
    // yet.
    VelmoraNativeAdsManager::OnCompleteCallback Recorder(int& count, std::shared_ptr<NativeAdsInfo>& out) {
        return [&count, &out](std::shared_ptr<NativeAdsInfo> info) {
            ++count;
            out = std::move(info);
        };
    }
};

TEST_F(NativeAdsManagerTest, AnEmptyCacheServesTheAdItsRealtimeRequestLoadsAndRefillsAtOnce) {
    Start();
    ASSERT_EQ(net().pendingNative.size(), 1u) << "slot 0's cache asks for one ad once the network is up";
    // The failed load leaves the cache empty with nothing pending, so the request below has to go
    // to the real-time loader.
    Fail();
    manager->RequestNativeAdsByUnit(0, Recorder(answers, answer));
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(net().pendingNative.size(), 1u) << "the real-time loader asks";
    auto ad = Fill();
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->nativeAd, ad) << "the very ad the real-time request loaded";
    EXPECT_TRUE(cache(0).lstNativeAdInfo.empty());
    EXPECT_EQ(net().pendingNative.size(), 1u) << "taking emptied the cache, which asks again at once";
    EXPECT_TRUE(cache(0).requesting);
}

TEST_F(NativeAdsManagerTest, ACachedAdIsHandedOutAtOnceNewestFirst) {
    Start();
    auto first = Fill();
    // The cache refills itself when it runs empty; with one ad in stock the second load has to be
    // asked for by hand.
    cache(0).RequestAdsAddToCache();
    auto second = Fill();
    manager->RequestNativeAdsByUnit(0, Recorder(answers, answer));
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(answer->nativeAd, second);
    EXPECT_EQ(answer->nativeAdsID, 1);
    EXPECT_TRUE(net().pendingNative.empty()) << "one ad is left, so no refill";
}

TEST_F(NativeAdsManagerTest, TwoUnitsOnOneRealtimeLoaderOnlyTheLatestIsAnswered) {
    Start([](VelmoraNativeAdsSettings& s) {
        s.activeRequestRealTime = true;
        s.requestTimeOut = -1;
    });
    Fail();
    // Separate counters show which caller was answered: the first callback is dropped without a
    // call, not called with null.
    int firstCalls = 0, secondCalls = 0;
    std::shared_ptr<NativeAdsInfo> firstAnswer, secondAnswer;
    manager->RequestNativeAdsByUnit(0, Recorder(firstCalls, firstAnswer));
    manager->RequestNativeAdsByUnit(0, Recorder(secondCalls, secondAnswer));
    EXPECT_EQ(net().pendingNative.size(), 1u) << "the second asks no second load";
    auto ad = Fill();
    EXPECT_EQ(firstCalls, 0);
    ASSERT_EQ(secondCalls, 1);
    EXPECT_EQ(secondAnswer->nativeAd, ad);
}

TEST_F(NativeAdsManagerTest, ATimedOutRealtimeRequestAnswersNoneThenTheLateAd) {
    Start([](VelmoraNativeAdsSettings& s) {
        s.activeRequestRealTime = true;
        s.requestTimeOut = 3;
    });
    Fail();
    manager->RequestNativeAdsByUnit(0, Recorder(answers, answer));
    // The limit is 3 s, so 2.9 s must bring no answer and 3.1 s must bring one.
    h.Seconds(2.9f);
    EXPECT_EQ(answers, 0);
    h.Seconds(0.2f);
    ASSERT_EQ(answers, 1) << "timed out";
    EXPECT_FALSE(answer);
    // The timeout does not cancel the load, so one request can call back twice: first with null,
    // then with the ad. A caller has to accept both.
    auto late = Fill();
    ASSERT_EQ(answers, 2);
    EXPECT_EQ(answer->nativeAd, late);
}

TEST_F(NativeAdsManagerTest, TheAgeCheckRemovesAdsByItsCalendarRuleUnlessShown) {
    struct Case {
        double ageMinutes;
        bool showing;
        bool kept;
    };
    // The outcomes fit the minutes past the full hour, not the whole age: 70 minutes leaves 10 and
    // stays, while 95 leaves 35 and goes like the plain 35. An ad on show stays at 35 too.
    const Case cases[] = {{35, false, false}, {70, false, true}, {35, true, true}, {25, false, true}, {95, false, false}};
    Start();
    // Start's own load is the first; the loop fills one and asks for the next four times, and the
    // Fill after it makes five, one for each case.
    for (int i = 0; i < 4; ++i) {
        Fill();
        cache(0).RequestAdsAddToCache();
    }
    Fill();
    auto& entries = cache(0).lstNativeAdInfo;
    ASSERT_EQ(entries.size(), std::size(cases));
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i]->dateTime = manager->Now() - cases[i].ageMinutes * 60;
        entries[i]->showing = cases[i].showing;
    }
    // The check removes entries from the live list that the reference points at, so a copy keeps
    // the case order for the comparison.
    std::vector<std::shared_ptr<NativeAdsInfo>> before = entries;
    h.Seconds(NativeAdsLoader_Cache::timeCheckAdsOutOfDate);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const bool kept = std::find(entries.begin(), entries.end(), before[i]) != entries.end();
        EXPECT_EQ(kept, cases[i].kept) << cases[i].ageMinutes << " min, showing " << cases[i].showing;
        // An ad that is dropped is also destroyed. The fake network lists ads in load order, which
        // is the order of the cases.
        EXPECT_EQ(net().nativeAds[i]->isDestroyed, !cases[i].kept);
    }
}

// The unit ids of a start, a slot-1 cache load and a unit request.
class NativeAdsUnitIdTest : public NativeAdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NativeAdsUnitIdTest, TheTestSwitchForcesTheTestUnitIdWhateverIsConfigured) {
    const bool isTest = GetParam();
    // The remote id is stored before Start, so it is already there when the manager comes up; for
    // slot 1 it wins over the configured own-banner.
    h.engine().prefs().SetString("NativeIdBanner", "remote-banner");
    Start(
        [&](VelmoraNativeAdsSettings& s) {
            s.isTest = isTest;
            s.lstNativeAdsID = {"own-normal", "own-banner"};
        },
        [](VelmoraNativeAdsManager& m) { m.nativeAdsTestID = "  test-native\n"; });
    // Nothing is filled in this test, so slot 0 stays empty and the unit request starts a load of
    // its own. That gives three ids: the start, this load and the request. The test id is expected
    // without its surrounding blanks.
    cache(1).RequestAdsAddToCache();
    manager->RequestNativeAdsByUnit(0, Recorder(answers, answer));
    const std::vector<std::string> expected =
        isTest ? std::vector<std::string>{"test-native", "test-native", "test-native"}
               : std::vector<std::string>{"own-normal", "remote-banner", "own-normal"};
    EXPECT_EQ(net().nativeUnits, expected);
}
INSTANTIATE_TEST_SUITE_P(Both, NativeAdsUnitIdTest, ::testing::Bool());

TEST_F(NativeAdsManagerTest, AnOutOfRangeSlotFallsBackToSlotZero) {
    Start();
    auto ad = Fill();
    manager->RequestNativeAdsByUnit(7, Recorder(answers, answer));
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(answer->nativeAd, ad);
    EXPECT_FALSE(h.errors().empty());
    EXPECT_EQ(h.errors().front(), "Cant find AdsLoader Cache: 7");
}

TEST_F(NativeAdsManagerTest, TheIsReadyQueryFollowsTheCache) {
    Start();
    EXPECT_FALSE(manager->IsNativeAdReady(0));
    Fill();
    EXPECT_TRUE(manager->IsNativeAdReady(0));
    // Readiness is kept per slot; the ad in slot 0 says nothing about slot 1.
    EXPECT_FALSE(manager->IsNativeAdReady(1));
    manager->RequestNativeAdsByUnit(0, Recorder(answers, answer));
    EXPECT_FALSE(manager->IsNativeAdReady(0)) << "the unit took it";
}

}  // namespace
}  // namespace stylora::test
