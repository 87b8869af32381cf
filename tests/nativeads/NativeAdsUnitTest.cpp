/*
 * These tests follow a native ad through the component that shows it. A unit asks the manager for
 * an ad when it is enabled, writes the ad's texts into its widgets and registers those objects
 * with the ad. When the unit goes, an ad that was neither paid nor shown before returns to the
 * cache, while a paid or twice shown one is destroyed. Start has to precede the first unit, and a
 * frame is run after creating, paying or destroying so that the effect can be seen.
 */
#include <gtest/gtest.h>

#include "nativeads/NativeAdsUnitBanner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/NativeAdsFixture.h"

namespace stylora::test {
namespace {

class NativeAdsUnitTest : public NativeAdsFixture {
protected:
    // Answers every waiting native load with a fresh ad.
    void FillAll() {
        while (!net().pendingNative.empty()) net().FillNative(0);
        // The loop above also answers loads asked for while it runs; it ends because a cache that
        // holds an ad stops asking.
        h.Frames(1);
    }
    // Null means the unit has no ad yet. The pointer owns nothing and serves to compare
    // identities.
    AdmobNativeAd* Shown(NativeAdsUnitBase* unit) {
        return unit->nativeAdsInfo ? unit->nativeAdsInfo->nativeAd.get() : nullptr;
    }
    void Destroy(NativeAdsUnitBase* unit) {
        h.engine().Destroy(unit->object());
        h.Frames(1);
    }
};

TEST_F(NativeAdsUnitTest, AUnitFillsItsViewAndRegistersItWithTheAd) {
    Start();
    auto ad = Fill();
    NativeAdsUnitBase* unit = Unit(NativeUnitKind::Normal);
    h.Frames(1);
    ASSERT_EQ(Shown(unit), ad.get());
    EXPECT_EQ(unit->txtHeadline->text, "Headline 0");
    EXPECT_EQ(unit->txtAdsAdvertiser->text, "Advertiser");
    EXPECT_EQ(unit->txtCallToAction->text, "Install");
    using A = AdmobNativeAd::Asset;
    // The ad must get the very objects that display its assets, so identity is compared here and
    // not the content.
    EXPECT_EQ(ad->views.at(A::Icon), unit->imgAdsIcon->object());
    EXPECT_EQ(ad->views.at(A::AdChoicesLogo), unit->imgAdsChoise->object());
    EXPECT_EQ(ad->views.at(A::CallToAction), unit->txtCallToAction->object());
    EXPECT_EQ(ad->views.at(A::Headline), unit->txtHeadline->object());
    EXPECT_TRUE(unit->nativeAdsInfo->showing);
    // This count decides the ad's end: after one fill it may go back to the cache, after two it is
    // destroyed.
    EXPECT_EQ(unit->nativeAdsInfo->countTimesFillToUI, 1);
}

TEST_F(NativeAdsUnitTest, AnAdGivenBackUnpaidIsHandedOutNextAndAPaidOneIsDestroyed) {
    Start();
    auto ad = Fill();
    NativeAdsUnitBase* first = Unit(NativeUnitKind::Normal);
    h.Frames(1);
    ASSERT_EQ(Shown(first), ad.get());
    FillAll();  // the refill asked for when the first unit took the ad
    // The returned ad joins the end of the list behind the refill, and units are served from the
    // end, so the second unit gets it again.
    Destroy(first);
    EXPECT_FALSE(ad->isDestroyed);
    NativeAdsUnitBase* second = Unit(NativeUnitKind::Normal);
    h.Frames(1);
    ASSERT_EQ(Shown(second), ad.get()) << "the ad given back is the newest entry";
    EXPECT_EQ(second->nativeAdsInfo->countTimesFillToUI, 2);
    Destroy(second);
    EXPECT_TRUE(ad->isDestroyed) << "filled twice: old";

    NativeAdsUnitBase* third = Unit(NativeUnitKind::Normal);
    h.Frames(1);
    // Ad 1 is the refill from above; with ad 0 destroyed it is the one left in the cache.
    auto paid = net().nativeAds.at(1);
    ASSERT_EQ(Shown(third), paid.get());
    paid->Pay(1500);
    h.Frames(1);
    EXPECT_TRUE(third->nativeAdsInfo->recordImpression);
    Destroy(third);
    EXPECT_TRUE(paid->isDestroyed);
    for (auto& info : cache(0).lstNativeAdInfo) EXPECT_NE(info->nativeAd, paid);
}

TEST_F(NativeAdsUnitTest, ABannerUnitTakesANewAdEvery15SecondsAndDestroysTheOldOne) {
    Start();
    FillAll();
    NativeAdsUnitBase* banner = Unit(NativeUnitKind::Banner);
    h.Frames(1);
    // The time is taken before FillAll, which runs a frame of its own. The refresh counts from the
    // fetch, not from the ad's arrival.
    const double started = h.engine().time().time;  // its first fetch
    FillAll();  // slot 1's real-time load, then the refill its take asked for
    ASSERT_TRUE(Shown(banner));
    EXPECT_EQ(banner->id, 1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* before = static_cast<FakeNativeAd*>(Shown(banner));
        // Both due times are measured from the one start, 15 s and then 30 s after it, so small
        // overshoots of a round do not add up.
        const double due = started + NativeAdsUnitBanner::kRefreshSeconds * (round + 1);
        h.StepUntil([&] { return h.engine().time().time >= due - 0.1; });
        EXPECT_EQ(Shown(banner), before);
        // The wait stopped about 0.1 s short of the due time; 0.2 s more carries it just past.
        h.Seconds(0.2f);
        FillAll();
        ASSERT_NE(Shown(banner), before);
        EXPECT_TRUE(before->isDestroyed);
        for (auto& info : cache(1).lstNativeAdInfo) EXPECT_NE(info->nativeAd.get(), before);
    }
}

TEST_F(NativeAdsUnitTest, AfterAnImpressionEnablingAgainFetchesOnlyOnceTheRefreshTimeHasPassed) {
    Start();
    FillAll();
    // The last argument is the refresh time in seconds.
    NativeAdsUnitBase* unit = Unit(NativeUnitKind::Normal, 30);
    h.Frames(1);
    // The refill leaves a spare ad in slot 0, so the later enabling can swap at once without
    // waiting for a load.
    FillAll();
    auto* first = static_cast<FakeNativeAd*>(Shown(unit));
    ASSERT_TRUE(first);
    first->Pay(1000);
    h.Frames(1);
    EXPECT_TRUE(unit->isRecordImpression);
    auto reenable = [&] {
        unit->object()->SetActive(false);
        unit->object()->SetActive(true);
        h.Frames(1);
    };
    h.Seconds(20);
    reenable();
    EXPECT_EQ(Shown(unit), first) << "20 s after the impression";
    // The time runs from the impression, 20 + 11 = 31 s, and the first enabling did not restart
    // it; otherwise 11 s would be too short.
    h.Seconds(11);
    reenable();
    EXPECT_NE(Shown(unit), first) << "31 s after the impression";
    EXPECT_TRUE(first->isDestroyed);
    // The flag belongs to the ad on show, so a new ad starts without an impression.
    EXPECT_FALSE(unit->isRecordImpression);
}

TEST_F(NativeAdsUnitTest, OnlyTheNormalAndBannerKindsReportPaidImpressions) {
    struct Case {
        NativeUnitKind kind;
        size_t reports;
    };
    for (const Case& c : {Case{NativeUnitKind::Standard, 0}, Case{NativeUnitKind::Normal, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Both cases share one manager and one journal, so the journal is emptied to keep the
        // counts apart.
        fakes.journal.entries.clear();
        if (!manager) Start();
        FillAll();
        NativeAdsUnitBase* unit = Unit(c.kind);
        h.Frames(1);
        auto* ad = static_cast<FakeNativeAd*>(Shown(unit));
        ASSERT_TRUE(ad);
        ad->Pay(2000);
        // Paying twice shows that reports are not merged: the reporting kind sends two to each
        // service, the other none. The ad is marked as paid for both kinds.
        ad->Pay(2000);
        h.Frames(1);
        EXPECT_TRUE(unit->nativeAdsInfo->recordImpression);
        EXPECT_EQ(fakes.journal.Of("analytics", "ad_impression").size(), 2 * c.reports);
        EXPECT_EQ(fakes.journal.Of("attribution").size(), 2 * c.reports);
        Destroy(unit);
    }
}

TEST_F(NativeAdsUnitTest, TheTestOverlayShowsRedNoticesUntilTheFirstImpression) {
    Start([](VelmoraNativeAdsSettings& s) { s.isTest = true; });
    FillAll();
    NativeAdsUnitBase* unit = Unit(NativeUnitKind::Normal);
    h.Frames(1);
    VelmoraNativeAdsStatus* status = unit->VelmoraNativeAdsStatus;
    ASSERT_TRUE(status->object()->activeSelf());
    // No click happens in this test, so the click notice keeps its colour and serves as the
    // reference for the other one.
    const Color red = status->ClickNotice->color;
    EXPECT_EQ(status->impressionNotice->color, red);
    static_cast<FakeNativeAd*>(Shown(unit))->Pay(1000);
    h.Frames(1);
    EXPECT_NE(status->impressionNotice->color, red);
    EXPECT_EQ(status->ClickNotice->color, red);
}

TEST_F(NativeAdsUnitTest, AnAdArrivingAfterItsUnitWentGoesBackToTheCache) {
    Start();
    Fail();
    NativeAdsUnitBase* unit = Unit(NativeUnitKind::Normal);
    h.Frames(1);
    ASSERT_EQ(net().pendingNative.size(), 1u) << "the real-time request";
    // The unit goes while its request is still open; the answer then finds no taker, and the ad
    // must be kept for the next unit.
    Destroy(unit);
    auto ad = Fill();
    EXPECT_FALSE(ad->isDestroyed);
    ASSERT_EQ(cache(0).lstNativeAdInfo.size(), 1u);
    EXPECT_EQ(cache(0).lstNativeAdInfo.front()->nativeAd, ad);
}

}  // namespace
}  // namespace stylora::test
