/*
 * Runs the consent flow against fake services and checks three results side by side: how often
 * mediation is initialised, what "CMPConsent" holds afterwards and whether the time scale is back
 * at 1. The parameterised suite varies the text the form leaves, and the fixture tests vary
 * failures, pausing and the starting pref. Start runs the flow, so a fake that should fail, wait
 * or leave a text is set up before it. The last test calls the text check directly, with no flow
 * around it.
 */
#include <gtest/gtest.h>

#include "support/AdsFixture.h"

namespace stylora::test {
namespace {

// Starts with "CMPConsent" 0 and an additional-consent text the form leaves.
struct ConsentCase {
    const char* name;
    std::optional<std::string> text;  // none: the form stores nothing
    const char* event;                // "" for none
    int stored;
    int mediationStarts;
};

class ConsentTest : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, TheFormsAnswerDecidesWhetherAdsStart) {
    const ConsentCase& c = GetParam();
    // The text is written from inside the callback, so it exists only once the form has been
    // shown, as with a real answer.
    fakes.consent->onFormShown = [&] {
        if (c.text) fakes.phone->SetNativeString("IABTCF_AddtlConsent", *c.text);
    };
    Start(0);
    EXPECT_EQ(fakes.consent->resets, 1);
    EXPECT_FALSE(fakes.consent->lastParameters.tagForUnderAgeOfConsent);
    EXPECT_EQ(h.engine().prefs().GetInt("CMPConsent"), c.stored);
    EXPECT_EQ(fakes.mediation->initializeCalls, c.mediationStarts);
    // Both events are counted in each case, so the empty name in NothingStored proves that neither
    // was sent.
    EXPECT_EQ(fakes.journal.Of("analytics", "consent_click").size(), std::string(c.event) == "consent_click" ? 1u : 0u);
    EXPECT_EQ(fakes.journal.Of("analytics", "consent_dont_click").size(),
              std::string(c.event) == "consent_dont_click" ? 1u : 0u);
    EXPECT_EQ(h.engine().time().timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentTest,
                         ::testing::Values(ConsentCase{"NoProviders", "2~~dv.1.35.41", "consent_dont_click", 2, 0},
                                           ConsentCase{"ThreeProviders", "2~1.35.41~dv.9", "consent_click", 1, 1},
                                           ConsentCase{"NothingStored", std::nullopt, "", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class ConsentFlowTest : public AdsFixture {};

TEST_F(ConsentFlowTest, TheGamePausesOnlyWhileTheFormIsUp) {
    // Keeps the form open after Start, so the paused state can be seen before an answer arrives.
    fakes.consent->formAnswersAtOnce = false;
    Start(0);
    EXPECT_EQ(h.engine().time().timeScale, 0);
    EXPECT_EQ(fakes.mediation->initializeCalls, 0) << "no ads before the answer";
    fakes.consent->DismissForm();
    h.Frames(1);
    EXPECT_EQ(h.engine().time().timeScale, 1);
    EXPECT_EQ(h.engine().prefs().GetInt("CMPConsent"), 1);
}

TEST_F(ConsentFlowTest, AFailedUpdateStartsAdsWithoutRecordingAChoice) {
    fakes.consent->updateError = "offline";
    Start(0);
    EXPECT_EQ(fakes.consent->forms, 0);
    EXPECT_EQ(fakes.mediation->initializeCalls, 1);
    EXPECT_EQ(h.engine().prefs().GetInt("CMPConsent"), 0) << "asked again next start";
    EXPECT_EQ(h.engine().time().timeScale, 1);
}

TEST_F(ConsentFlowTest, AFailedFormStartsAdsAndRecordsConsent) {
    fakes.consent->formError = "form unavailable";
    Start(0);
    EXPECT_EQ(fakes.mediation->initializeCalls, 1);
    EXPECT_EQ(h.engine().prefs().GetInt("CMPConsent"), 1);
    // Asserted, not expected, because back() on an empty list is undefined.
    ASSERT_FALSE(h.errors().empty());
    EXPECT_EQ(h.errors().back(), "form unavailable");
}

TEST_F(ConsentFlowTest, WhenAdsStillCannotBeRequestedNothingIsRecorded) {
    fakes.consent->canRequestAds = false;
    Start(0);
    EXPECT_EQ(fakes.mediation->initializeCalls, 0);
    // Still 0, which is neither the 1 of a grant nor the 2 of a refusal.
    EXPECT_EQ(h.engine().prefs().GetInt("CMPConsent"), 0);
}

TEST_F(ConsentFlowTest, ARefusalAtStartUpShowsNoFormAndNoAd) {
    Start(2);
    // A stored 2 ends the flow before the consent service is even asked for an update.
    EXPECT_EQ(fakes.consent->updates, 0);
    EXPECT_EQ(fakes.mediation->initializeCalls, 0);
    EXPECT_EQ(fakes.admob->loads[K::AppOpen], 0);
    int failed = 0;
    // Only the second callback counts, so a total of 2 shows that a refused ad still answers its
    // caller.
    max->ShowInterstitialAd([] {}, [&] { ++failed; }, [] {});
    max->ShowRewardedAd([] {}, [&] { ++failed; }, [] {});
    EXPECT_EQ(failed, 2);
}

TEST_F(ConsentFlowTest, ASecondGrantInTheSameRunStartsNothingMore) {
    fakes.phone->SetNativeString("IABTCF_AddtlConsent", "2~1.35.41~dv.9");
    Start(0);
    ASSERT_EQ(max->countInit, 1);
    max->ResetCMP_Admob();
    h.Frames(3);
    // The second grant is counted, but mediation keeps its single initialisation.
    EXPECT_EQ(max->countInit, 2);
    EXPECT_EQ(fakes.mediation->initializeCalls, 1);
}

TEST_F(ConsentFlowTest, ADesktopThatIsNoPhoneNeverCountsAsConsent) {
    Start(1);
    // The pref still holds 1 here, so the device alone turns the answer to false.
    h.engine().SetDevice(std::make_unique<Device>());
    EXPECT_FALSE(max->IsCMPConsent());
}

// True means that no provider was found, so "2~" with an empty list and "2" without a tilde both
// give true.
TEST(CheckConsent, ReadsTheProviderListAndTreatsShortTextsAsNone) {
    struct Case {
        const char* text;
        bool noProvider;
    } cases[] = {{"2~~dv.1.35.41", true}, {"2~1.35.41~dv.9", false}, {"2~", true}, {"2", true}, {"", true}};
    for (auto c : cases) EXPECT_EQ(AdsManagerMax::CheckConsent(c.text), c.noProvider) << '"' << c.text << '"';
}

}  // namespace
}  // namespace stylora::test
