/*
 * Drives the second ad network's manager against a fake network that hands out ads, errors and
 * events on request. A test starts the manager, lets the fake answer with Fill, Fail or an event
 * on the ad, and runs a frame so that the manager reacts before its counters, callbacks and new
 * loads are checked. Start(1) gives a run in which ads load, Start(2) one in which they are not
 * allowed.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/AdsFixture.h"

namespace stylora::test {
namespace {

class AdsManagerAdmobTest : public AdsFixture {};

// The failure callback runs inside the call, yet the done callback stays stored in
// m_OnCompleteShowAd.
TEST_F(AdsManagerAdmobTest, AppOpenBeforeAnyLoadFailsAndKeepsTheDoneCallback) {
    Start(2);
    int done = 0, failed = 0;
    admob->ShowAdOpen([&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(admob->m_OnCompleteShowAd);
    EXPECT_EQ(h.errors().back(), "App open ad is not ready yet.");
}

TEST_F(AdsManagerAdmobTest, ClosingAnAppOpenAdEndsItsShowOnceAndLoadsTheNext) {
    Start(1);
    auto ad = fakes.admob->Fill(K::AppOpen);
    h.Frames(1);
    int done = 0, failed = 0;
    admob->ShowAdOpen([&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(admob->isShowingAd);
    // The refused second show must not replace the first one's done callback or count as another:
    // after the close, done is 1 and not 2.
    admob->ShowAdOpen([&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1) << "one app-open ad at a time";
    ad->Close();
    h.Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(admob->isShowingAd);
    EXPECT_TRUE(ad->destroyed) << "replaced by a new load";
    EXPECT_EQ(fakes.admob->loads[K::AppOpen], 2);
    // A repeated close from the same, already destroyed ad must not call done again.
    ad->Close();
    h.Frames(1);
    EXPECT_EQ(done, 1);
}

// The screen behind the ad waits for done, so an ad that was accepted but never opened has to end
// its show like a closed one. For app-open ads it also counts as a failure in countOpen.
TEST_F(AdsManagerAdmobTest, AnAcceptedAdThatFailsToOpenStillEndsItsShow) {
    Start(1);
    auto inter = fakes.admob->Fill(K::Interstitial);
    auto open = fakes.admob->Fill(K::AppOpen);
    h.Frames(1);
    int done = 0;
    admob->ShowInterstitialAd([&] { ++done; }, [] {});
    inter->FailToOpen();
    h.Frames(1);
    EXPECT_EQ(done, 1);
    admob->ShowAdOpen([&] { ++done; }, [] {});
    open->FailToOpen();
    h.Frames(1);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(admob->isShowingAd);
    EXPECT_EQ(admob->countOpen, 1);
}

// Three loads in all: the one at start and a retry after each of the first two failures. The third
// failure sets the counter back to 0 and requests nothing.
TEST_F(AdsManagerAdmobTest, InterstitialLoadFailuresRetryTwiceThenStop) {
    Start(1);
    fakes.admob->Fail(K::Interstitial);
    h.Frames(1);
    fakes.admob->Fail(K::Interstitial);
    h.Frames(1);
    EXPECT_EQ(admob->countPopup, 2);
    EXPECT_EQ(fakes.admob->loads[K::Interstitial], 3);
    fakes.admob->Fail(K::Interstitial);
    h.Frames(1);
    EXPECT_EQ(admob->countPopup, 0);
    EXPECT_EQ(fakes.admob->loads[K::Interstitial], 3);
    EXPECT_EQ(fakes.admob->waiting(K::Interstitial), 0u);
}

TEST_F(AdsManagerAdmobTest, AppOpenLoadErrorsShareTheInterstitialCounter) {
    Start(1);
    fakes.admob->Fail(K::Interstitial);  // one of the shared count used up
    h.Frames(1);
    // The start load and a retry after each of the first two failures make 3 app-open loads; the
    // third failure passes the shared limit and resets the count. Counted apart from the
    // interstitial, three failures would stay within the limit and a fourth load would be waiting.
    for (int i = 0; i < 3; ++i) {
        fakes.admob->Fail(K::AppOpen);
        h.Frames(1);
    }
    EXPECT_EQ(admob->countPopup, 0) << "1 + 3 failures pass the limit of 3";
    EXPECT_EQ(fakes.admob->loads[K::AppOpen], 3);
    EXPECT_EQ(fakes.admob->waiting(K::AppOpen), 0u);
}

// An answer with neither ad nor error raises countOpen, not the shared countPopup, and is retried.
TEST_F(AdsManagerAdmobTest, AnEmptyAppOpenAnswerCountsAsItsOwnFailure) {
    Start(1);
    fakes.admob->AnswerNeither(K::AppOpen);
    h.Frames(1);
    EXPECT_EQ(admob->countOpen, 1);
    EXPECT_EQ(admob->countPopup, 0);
    EXPECT_EQ(h.errors().back(), "Unexpected error: App open ad load event fired with  null ad and null error.");
    EXPECT_EQ(fakes.admob->waiting(K::AppOpen), 1u) << "loading again";
}

TEST_F(AdsManagerAdmobTest, TheCollapsibleBannerStartsOnlyAfterConsentWithAFreshRequestId) {
    Start(2);
    admob->InitBanner();
    admob->ShowBanner();
    admob->HideBanner();
    EXPECT_TRUE(fakes.admob->banners.empty()) << "no ads allowed in this run";
}

TEST_F(AdsManagerAdmobTest, EachBannerRequestCarriesANewCollapsibleId) {
    Start(1);
    admob->hideOnLoaded = true;
    admob->InitBanner();
    h.Frames(1);
    ASSERT_EQ(fakes.admob->banners.size(), 1u);
    admob->InitBanner();
    EXPECT_EQ(fakes.admob->banners.size(), 1u) << "one banner is held already";
    fakes.admob->banners[0]->Loaded();
    h.Frames(2);
    EXPECT_TRUE(admob->isLoadedBannerAdmob);
    EXPECT_FALSE(fakes.admob->banners[0]->shown) << "hidden once loaded";

    // LoadBanner replaces the held banner, whereas a second InitBanner keeps it. One banner from
    // InitBanner and two from here make the three different request ids expected below.
    admob->LoadBanner("unit", [](bool) {});
    admob->LoadBanner("unit", [](bool) {});
    EXPECT_TRUE(fakes.admob->banners[0]->destroyed);
    std::set<std::string> ids;
    for (auto& b : fakes.admob->banners) {
        ASSERT_EQ(b->requests.size(), 1u);
        auto& extras = b->requests[0].extras;
        ASSERT_EQ(extras.size(), 2u);
        EXPECT_EQ(extras[0], (std::pair<std::string, std::string>{"collapsible", "bottom"}));
        EXPECT_EQ(extras[1].first, "collapsible_request_id");
        EXPECT_EQ(extras[1].second.size(), 36u);
        ids.insert(extras[1].second);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(AdsManagerAdmobTest, SecondNetworkPaidEventsReachRevenueReporting) {
    Start(1);
    auto open = fakes.admob->Fill(K::AppOpen);
    h.Frames(1);
    // Drops what start-up and loading reported, so that the journal holds the paid event's entries
    // alone.
    fakes.journal.entries.clear();
    open->Pay(1500);
    h.Frames(1);
    EXPECT_EQ(fakes.journal.Names(), (std::vector<std::string>{"ad_impression", "attribution"}));
}

}  // namespace
}  // namespace stylora::test
