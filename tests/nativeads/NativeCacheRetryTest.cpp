#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NativeAdsFixture.h"

namespace stylora::test {
namespace {

// Every native load fails: each slot's empty cache keeps asking, once per
// empty-check period, for as long as the game runs.
using NativeCacheRetry = NativeAdsFixture;

TEST_F(NativeCacheRetry, AnEmptyCacheAsksAgainEveryPeriodAfterEachFailedLoad) {
    Start([](VelmoraNativeAdsSettings& s) {
        s.isTest = false;  // each slot asks with its own unit, so the requests tell the slots apart
        s.lstNativeAdsID = {"normal-unit", "banner-unit"};
    });
    const float period = static_cast<float>(manager->VelmoraNativeAdsSetting->timeRequestAdsAddToCacheWhenEmpty);
    ASSERT_EQ(period, 20) << "the shipped setting";
    const std::string normal = "normal-unit";
    ASSERT_EQ(net().pendingNative.size(), 1u);
    ASSERT_EQ(net().pendingNative[0].unit, normal) << "slot 0 asks once the network is up";

    // Both slots' lists come from one run; the unit tells them apart.
    std::vector<double> normalAsks, bannerAsks;
    size_t seen = 0;
    const double end = 5.5 * period;
    while (h.engine().time().realtime < end) {
        const auto& units = net().nativeUnits;
        for (; seen < units.size(); ++seen)
            (units[seen] == normal ? normalAsks : bannerAsks).push_back(h.engine().time().realtime);
        while (!net().pendingNative.empty()) net().FailNative(0);  // answered next frame
        h.Frames(1);
    }
    // Slot 0 asked at start-up, then at every check; slot 1 only at its checks.
    ASSERT_EQ(normalAsks.size(), 6u);
    ASSERT_EQ(bannerAsks.size(), 5u);
    // Each check comes a period after the one before (a frame late at most: the countdown fires once it has passed).
    const double slack = 2 * Harness::kFrame;
    EXPECT_NEAR(normalAsks[1], period, slack) << "the first check";
    EXPECT_NEAR(bannerAsks[0], period, slack) << "the first check";
    for (size_t k = 1; k < bannerAsks.size(); ++k) {
        EXPECT_NEAR(normalAsks[k + 1] - normalAsks[k], period, slack) << "retry " << k + 1;
        EXPECT_NEAR(bannerAsks[k] - bannerAsks[k - 1], period, slack) << "retry " << k + 1;
    }
    h.Frames(1);
    EXPECT_FALSE(cache(0).requesting) << "the last failure is answered";
    EXPECT_TRUE(cache(0).lstNativeAdInfo.empty());
}

}  // namespace
}  // namespace stylora::test
