/*
 * Drives the main ad manager against fake services, covering pacing, callbacks, load retries,
 * banners, unit ids and log output. Typically a test asks for an ad, plays the network's part
 * through the mediation fake (Fill, Reward, Close, FailDisplay, FailLoad, Pay) and then runs a
 * frame, because a close, for one, is handled in the next frame and not inside the fake's call.
 * Results are read from the callbacks, the fake's load and show counts and the journal. Tests that
 * loop over cases build a new harness for each, so prefs and counters start afresh.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "platform/Log.h"
#include "support/AdsFixture.h"

namespace stylora::test {
namespace {

class AdsManagerMaxTest : public AdsFixture {};
using F = MediationAds::Format;

TEST(AdsManagerMaxPacing, InterstitialsWaitAFullIntervalAfterStartUp) {
    // A setting of 0 does not switch pacing off: the manager then waits 30 s, while 45 is used as
    // it stands.
    struct Case {
        int setting;
        float interval;
    } cases[] = {{0, 30}, {45, 45}};
    for (auto c : cases) {
        SCOPED_TRACE(c.setting);
        Harness local;
        FakeServices f(local.engine());
        local.engine().prefs().SetInt("TimeInterval", c.setting);
        local.engine().prefs().SetInt("CMPConsent", 1);
        auto* m = local.engine().CreateObject("AdsManagerMax")->AddComponent<AdsManagerMax>();
        local.Frames(3);
        f.mediation->Fill(F::Interstitial);
        local.Frames(1);
        // Shows that an ad is there, so the false IsLoaded below can only come from the pacing.
        ASSERT_TRUE(m->IsPopupReady());
        local.Seconds(c.interval - 0.5f);
        EXPECT_FALSE(m->IsLoaded()) << "ready, but within the interval";
        // For the 30 s case the two waits add up to 29.5 s and then 30.1 s, one on each side of
        // the limit.
        local.Seconds(0.6f);
        EXPECT_TRUE(m->IsLoaded());
    }
}

TEST_F(AdsManagerMaxTest, ARewardedAdBlocksInterstitialsForAnIntervalFromItsClose) {
    StartWithAds();
    // Outlasts the start-up interval, so that only the video can hold the interstitial back from
    // here on.
    h.Seconds(40);
    ASSERT_TRUE(max->IsLoaded());
    max->ShowRewardedAd([] {}, [] {}, [] {});
    h.Seconds(10);
    fakes.mediation->Close(F::Rewarded);
    fakes.mediation->Fill(F::Interstitial);
    h.Frames(1);
    // The video closed 10 s after its start, so this is 29 s after the close but 39 s after the
    // start. An interval counted from the start would already be over; the next 1.1 s completes
    // the one counted from the close.
    h.Seconds(29);
    EXPECT_FALSE(max->IsLoaded()) << "counted from the close, not from the start";
    h.Seconds(1.1f);
    EXPECT_TRUE(max->IsLoaded());
}

TEST_F(AdsManagerMaxTest, InterstitialCallsShownAtOnceAndDoneOnceAfterTheClose) {
    StartWithAds();
    int done = 0, failed = 0, shown = 0;
    max->ShowInterstitialAd([&] { ++done; }, [&] { ++failed; }, [&] { ++shown; });
    EXPECT_EQ(shown, 1) << "inside the call";
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], 1);
    h.Seconds(2);
    EXPECT_EQ(done, 0) << "not before the ad closes";
    fakes.mediation->Close(F::Interstitial);
    h.Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fakes.mediation->loads[F::Interstitial], 2) << "the next one loads";
    // A second close with no show behind it must find no stored callback, or the caller would be
    // told twice.
    fakes.mediation->Close(F::Interstitial);
    h.Frames(2);
    EXPECT_EQ(done, 1) << "once only";
    EXPECT_EQ(failed, 0);
}

TEST_F(AdsManagerMaxTest, DoneRunsAtTheEndOfTheFrameTheAdClosesIn) {
    StartWithAds();
    int done = 0;
    long long doneFrame = -1;
    max->ShowInterstitialAd([&] { ++done; doneFrame = h.engine().time().frameCount; }, [] {}, [] {});
    fakes.mediation->Close(F::Interstitial);
    // Read after Close has returned and before a frame runs. The callback sees this number plus
    // one, which shows that Close only queues the event and the next frame delivers it. Callers
    // can therefore rely on the callback running on the engine's own frame.
    const long long before = h.engine().time().frameCount;
    h.Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(doneFrame, before + 1);
}

TEST_F(AdsManagerMaxTest, NotReadyCallsOnlyTheFailureCallback) {
    // No ad is filled after this start, so both formats have nothing to show.
    Start(1);
    int done = 0, failed = 0, shown = 0;
    max->ShowRewardedAd([&] { ++done; }, [&] { ++failed; }, [&] { ++shown; });
    max->ShowInterstitialAd([&] { ++done; }, [&] { ++failed; }, [&] { ++shown; });
    // Checked before a frame runs: unlike the done callback, a refusal arrives inside the call
    // itself.
    EXPECT_EQ(failed, 2);
    h.Frames(3);
    EXPECT_EQ(done + shown, 0);
}

TEST_F(AdsManagerMaxTest, ARewardedAdCallsDoneOnceForRewardAndClose) {
    StartWithAds();
    int done = 0;
    max->ShowRewardedAd([&] { ++done; }, [] {}, [] {});
    // Both events arrive before the next frame, so either could complete the request. Whichever is
    // handled first has to use it up, or done would reach 2.
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(3);
    EXPECT_EQ(done, 1);
    // A close without a reward still ends the show.
    fakes.mediation->Fill(F::Rewarded);
    h.Frames(1);
    max->ShowRewardedAd([&] { ++done; }, [] {}, [] {});
    fakes.mediation->Close(F::Rewarded);
    h.Frames(1);
    EXPECT_EQ(done, 2);
}

TEST_F(AdsManagerMaxTest, MissingCallbacksAreRefusedBeforeAnythingIsShown) {
    StartWithAds();
    // The middle argument is the failure callback. The show count below stays 0, so the arguments
    // are checked before the network is asked for anything.
    EXPECT_THROW(max->ShowInterstitialAd([] {}, nullptr, [] {}), std::invalid_argument);
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], 0);
}

TEST_F(AdsManagerMaxTest, DisplayFailureEndsAnInterstitialButGrantsNoReward) {
    StartWithAds();
    int interDone = 0, rewardDone = 0;
    max->ShowInterstitialAd([&] { ++interDone; }, [] {}, [] {});
    fakes.mediation->FailDisplay(F::Interstitial);
    h.Frames(1);
    EXPECT_EQ(interDone, 1) << "the screen waiting for the ad goes on";
    // One load from the start and one after the failed display: a failure replaces the ad just as
    // a close does.
    EXPECT_EQ(fakes.mediation->loads[F::Interstitial], 2);

    max->ShowRewardedAd([&] { ++rewardDone; }, [] {}, [] {});
    fakes.mediation->FailDisplay(F::Rewarded);
    h.Frames(1);
    EXPECT_FALSE(max->AwaitsCompletion(F::Rewarded)) << "the stored reward is dropped";
    // A close that still arrives after the failed display finds no request to grant, yet it does
    // start another load. That makes three: at the start, after the failure and after this close.
    fakes.mediation->Close(F::Rewarded);
    h.Frames(1);
    EXPECT_EQ(rewardDone, 0);
    EXPECT_EQ(fakes.mediation->loads[F::Rewarded], 3);
}

// Every rewarded caller learns of a video that was accepted and then failed
// to show through its failure callback (once), never through a grant.
TEST_F(AdsManagerMaxTest, ARewardedDisplayFailureReachesTheCallerAsNotAvailable) {
    StartWithAds();
    int done = 0, failed = 0, shown = 0;
    max->ShowRewardedAd([&] { ++done; }, [&] { ++failed; }, [&] { ++shown; });
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(failed, 0) << "accepted: nothing has failed yet";
    fakes.mediation->FailDisplay(F::Rewarded);
    h.Frames(1);
    EXPECT_EQ(failed, 1);
    // The failure above has already ended the request, so none of these late events may run a
    // callback, not even the reward.
    fakes.mediation->FailDisplay(F::Rewarded);
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(2);
    EXPECT_EQ(failed, 1) << "once only";
    EXPECT_EQ(done, 0);

    // A video that showed and granted never reports a failure afterwards.
    int laterDone = 0, laterFailed = 0;
    fakes.mediation->Fill(F::Rewarded);
    h.Frames(1);
    max->ShowRewardedAd([&] { ++laterDone; }, [&] { ++laterFailed; }, [] {});
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    // Queued behind the reward and the close in the same frame. By the time it is handled the
    // request has been granted, so it has no failure callback left to run.
    fakes.mediation->FailDisplay(F::Rewarded);
    h.Frames(2);
    EXPECT_EQ(laterDone, 1);
    EXPECT_EQ(laterFailed, 0);
}

class Asker : public Component {
    STYLORA_COMPONENT(Asker)
};

// A request not shown leaves the one on screen alone; each ad completes its
// own request, and a request whose owner is gone runs nothing.
TEST_F(AdsManagerMaxTest, EachRequestCompletesItselfAndOnlyWhileItsOwnerLives) {
    StartWithAds();
    auto* owner = h.engine().CreateObject("Asker")->AddComponent<Asker>();
    std::vector<std::string> calls;
    // The name is copied into both callbacks because they run after this helper has returned. The
    // list is captured by reference and has to outlive the requests, which it does as a local of
    // the test.
    auto request = [&](const std::string& name, Component* by) {
        return FullScreenRequest{.placement = name,
                                 .owner = by,
                                 .onGranted = [&calls, name] { calls.push_back(name + " granted"); },
                                 .onUnavailable = [&calls, name] { calls.push_back(name + " unavailable"); }};
    };
    max->Show(F::Interstitial, request("start_pk", owner));
    max->Show(F::Interstitial, request("win_pk", owner));  // nothing ready behind the one on screen
    fakes.mediation->Close(F::Interstitial);
    h.Frames(1);
    // The order matters: the refused second request reports before the close completes the first.
    // Had it replaced the request on screen, the close would have granted win_pk instead.
    EXPECT_EQ(calls, (std::vector<std::string>{"win_pk unavailable", "start_pk granted"}));
    EXPECT_EQ(max->type_inter(), "start_pk") << "only a request that showed names the placement";

    calls.clear();
    max->Show(F::Rewarded, request("video_pet", owner));
    h.engine().Destroy(owner->object());
    // Lets the destruction take effect before the reward arrives. The request is then dropped
    // without running its callbacks, and it must also stop counting as awaited.
    h.Frames(1);
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(2);
    EXPECT_TRUE(calls.empty()) << "the owner went with its scene";
    EXPECT_FALSE(max->AwaitsCompletion(F::Rewarded));
}

TEST(AdsManagerMaxRetries, LoadFailuresRetryThreeTimesThenWaitForTheNextClose) {
    struct Case {
        // A pointer to member lets one loop body check the interstitial and the rewarded counter.
        F format;
        int AdsManagerMax::*counter;
    } cases[] = {{F::Interstitial, &AdsManagerMax::countPopup}, {F::Rewarded, &AdsManagerMax::countReward}};
    for (auto c : cases) {
        SCOPED_TRACE(FormatName(c.format));
        Harness local;
        FakeServices f(local.engine());
        local.engine().prefs().SetInt("CMPConsent", 1);
        auto* m = local.engine().CreateObject("AdsManagerMax")->AddComponent<AdsManagerMax>();
        local.Frames(3);
        ASSERT_EQ(f.mediation->loads[c.format], 1);
        // With the first load already counted, failure 1 gives counter 1 and 2 loads, and failure
        // 3 gives counter 3 and 4 loads.
        for (int i = 1; i <= 3; ++i) {
            f.mediation->FailLoad(c.format);
            local.Frames(1);
            EXPECT_EQ(m->*c.counter, i);
            EXPECT_EQ(f.mediation->loads[c.format], 1 + i) << "retried at once";
        }
        // The fourth failure finds the retries used up: the counter goes back to 0 and the loads
        // stay at 4. The reset gives the next round of loading its three retries again.
        f.mediation->FailLoad(c.format);
        local.Frames(3);
        EXPECT_EQ(m->*c.counter, 0);
        EXPECT_EQ(f.mediation->loads[c.format], 4) << "no fifth load";
    }
}

TEST_F(AdsManagerMaxTest, ABannerInitialisedThreeTimesReportsEachImpressionOnce) {
    StartWithAds();
    max->InitBanner();
    max->InitBanner();
    max->InitBanner();
    // Three creations but a single payment below. If each InitBanner call added another impression
    // handler, that payment would be reported three times.
    EXPECT_EQ(fakes.mediation->bannersCreated[F::Banner], 3);
    fakes.mediation->Fill(F::Banner);
    fakes.mediation->Pay(F::Banner, 0.001);
    h.Frames(1);
    EXPECT_EQ(fakes.mediation->bannerShows[F::Banner], 1) << "a loaded banner shows itself";
    EXPECT_EQ(fakes.journal.Of("attribution").size(), 1u);
    EXPECT_EQ(fakes.journal.Of("analytics", "ad_impression").size(), 1u);
}

TEST_F(AdsManagerMaxTest, BannerLoadFailuresCreateItAnewThreeTimes) {
    StartWithAds();
    max->InitBanner();
    // InitBanner creates the first banner and failures one to three create the next three, which
    // makes 4. The fourth failure creates none and only sets the counter back to 0.
    for (int i = 0; i < 4; ++i) {
        fakes.mediation->FailLoad(F::Banner);
        h.Frames(1);
    }
    EXPECT_EQ(fakes.mediation->bannersCreated[F::Banner], 4);
    EXPECT_EQ(max->countBanner, 0);
}

TEST_F(AdsManagerMaxTest, RemoteUnitIdsReplaceTheBuiltInOnes) {
    // Has to be stored before Start, since the first loads go out during it with whatever ids are
    // known then.
    h.engine().prefs().SetString("InterId", "remote-inter");
    h.engine().prefs().SetString("RewardId", "");
    Start(1);
    EXPECT_EQ(fakes.mediation->lastUnit[F::Interstitial], "remote-inter");
    EXPECT_EQ(fakes.mediation->lastUnit[F::Rewarded], "stylora-max-rewarded") << "empty keeps the built-in id";
}

TEST_F(AdsManagerMaxTest, StartingMediationStartsTheSecondNetworksLoads) {
    Start(1);
    EXPECT_EQ(fakes.mediation->initializeCalls, 1);
    EXPECT_EQ(fakes.admob->loads[K::Interstitial], 1);
    EXPECT_EQ(fakes.admob->loads[K::AppOpen], 1);
}

TEST_F(AdsManagerMaxTest, TheAdvertisingIdLogLineShowsOnlyTheStartOfTheId) {
    fakes.phone->advertisingId = "abcd1234-5678-4abc-9def-0123456789ab";
    auto logger = spdlog::get("stylora");
    ASSERT_TRUE(logger);
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    // The logger comes from spdlog's registry and is shared by the whole process, so its sinks are
    // copied here and put back after the capture. Otherwise later tests would go on writing into
    // this ring.
    const auto saved = logger->sinks();
    logger->sinks() = {ring};
    Log::SetConsole(true);
    Start(1);
    admob->InitBanner();
    h.Frames(1);
    // Everything is restored before the first expectation on the text, so a failing check cannot
    // leave the capture in place.
    Log::SetConsole(false);
    logger->sinks() = saved;
    std::string all;
    for (auto& line : ring->last_formatted()) all += line;
    EXPECT_NE(all.find("advertisingId abcd True "), std::string::npos) << all;
    EXPECT_EQ(all.find("abcd1234"), std::string::npos) << "personal data stays out of the log";
    EXPECT_NE(all.find("Load Banner Admob (built-in collapsible banner unit)"), std::string::npos) << all;
    for (const char* id : {"stylora-max-", "ca-app-pub-"}) EXPECT_EQ(all.find(id), std::string::npos) << "unit ids stay out";
}

}  // namespace
}  // namespace stylora::test
