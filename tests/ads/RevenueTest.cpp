/*
 * Checks what is reported when an ad earns money: which records reach the journal, in what order
 * and with which parameters. Mediation payments are triggered through the fake's Pay and reported
 * in the next frame, together with the placement of the latest show of that format. Payments of
 * the second network go straight to TrackingRevenueConnector, which converts micros and writes its
 * records during the call. The order of the records differs between these paths, so the tests
 * compare whole name lists.
 */
#include <gtest/gtest.h>

#include "ads/TrackingRevenueConnector.h"
#include "support/AdsFixture.h"

namespace stylora::test {
namespace {

class RevenueTest : public AdsFixture {};

std::vector<std::string> ParamNames(const ServiceJournal::Entry& e) {
    std::vector<std::string> out;
    for (auto& p : e.params) out.push_back(p.name);
    return out;
}

TEST_F(RevenueTest, AnInterstitialImpressionReportsAttributionThenImpressionThenPlacement) {
    StartWithAds();
    max->Show(F::Interstitial, {.placement = "start_pk", .owner = max, .onGranted = [] {}, .onUnavailable = [] {}});
    // Cleared after the show, so that the list below holds only what the payment caused.
    fakes.journal.entries.clear();
    fakes.mediation->Pay(F::Interstitial, 0.004, "AdColony");
    h.Frames(1);
    ASSERT_EQ(fakes.journal.Names(), (std::vector<std::string>{"attribution", "ad_impression", "inter_from"}));
    const auto& r = fakes.journal.entries[0].revenue;
    EXPECT_EQ(r.monetizationNetwork, "AppLovin");
    EXPECT_EQ(r.mediationNetwork, Attribution::kAppLovinMax);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_DOUBLE_EQ(r.revenue, 0.004);
    // The network that filled the ad is passed on as ad_source, while the monetization network
    // above stays the same whatever filled it.
    EXPECT_EQ(r.additional[0], (std::pair<std::string, std::string>{"ad_source", "AdColony"}));
    EXPECT_EQ(ParamNames(fakes.journal.entries[1]),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    const auto& placement = fakes.journal.entries[2];
    EXPECT_EQ(ParamNames(placement), (std::vector<std::string>{"point", "ad_source", "value", "currency"}));
    EXPECT_EQ(std::get<std::string>(placement.params[0].value), "start_pk");
    EXPECT_DOUBLE_EQ(std::get<double>(placement.params[2].value), 0.004);
}

TEST_F(RevenueTest, ARewardedImpressionReportsItsPlacementFirstWithTheLatestName) {
    StartWithAds();
    auto video = [&](const char* placement) {
        max->Show(F::Rewarded, {.placement = placement, .owner = max, .onGranted = [] {}, .onUnavailable = [] {}});
    };
    video("video_pet");
    fakes.mediation->Fill(F::Rewarded);
    h.Frames(1);
    // The placement is remembered per format and not per ad. The payment below therefore carries
    // video_shop_char, even if it was earned by the video shown for video_pet.
    video("video_shop_char");  // a later show renamed it before the late payment
    fakes.journal.entries.clear();
    fakes.mediation->Pay(F::Rewarded, 0.01);
    h.Frames(1);
    ASSERT_EQ(fakes.journal.Names(), (std::vector<std::string>{"reward_from", "attribution", "ad_impression"}));
    EXPECT_EQ(std::get<std::string>(fakes.journal.entries[0].params[0].value), "video_shop_char");
}

TEST_F(RevenueTest, SecondNetworkMicrosAreConvertedForBothServices) {
    // Micros are millionths of a currency unit: 1500 / 1000000 = 0.0015 and 2000000000 / 1000000 =
    // 2000. The second amount also logs an error, but both services still receive it.
    struct Case {
        int64_t micros;
        double reported;
        bool error;
    } cases[] = {{1500, 0.0015, false}, {2000000000, 2000, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.micros);
        fakes.journal.entries.clear();
        // The harness is shared by the cases and its errors add up, so each case looks only at the
        // growth.
        const size_t errorsBefore = h.errors().size();
        TrackingRevenueConnector::Report(AdValue{c.micros, "EUR"});
        ASSERT_EQ(fakes.journal.Names(), (std::vector<std::string>{"ad_impression", "attribution"}));
        const auto& event = fakes.journal.entries[0];
        EXPECT_EQ(ParamNames(event), (std::vector<std::string>{"ad_platform", "value", "currency"}));
        EXPECT_DOUBLE_EQ(std::get<double>(event.params[1].value), c.reported);
        EXPECT_EQ(std::get<std::string>(event.params[2].value), "USD");
        const auto& r = fakes.journal.entries[1].revenue;
        EXPECT_DOUBLE_EQ(r.revenue, c.reported);
        EXPECT_EQ(r.monetizationNetwork, "admob");
        EXPECT_EQ(r.additional, (std::vector<std::pair<std::string, std::string>>{{"ad_source", "admob"},
                                                                                   {"ad_format", "unit"}}));
        EXPECT_EQ(h.errors().size() > errorsBefore, c.error);
        if (c.error) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix check.
            EXPECT_EQ(h.errors().back().rfind("Impression Fail: 2000//////", 0), 0u) << h.errors().back();
        }
    }
}

// The two senders are called directly, so each has to handle a missing value itself and not rely
// on Report to filter it out.
TEST_F(RevenueTest, AMissingPaidValueReportsNothing) {
    TrackingRevenueConnector::SendRevenue_ToFirebase_Admob(std::nullopt);
    TrackingRevenueConnector::SendRevenue_ToAppflyer_Admob(std::nullopt);
    EXPECT_TRUE(fakes.journal.entries.empty());
}

}  // namespace
}  // namespace stylora::test
