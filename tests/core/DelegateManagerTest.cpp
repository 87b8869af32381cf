/*
 * Checks the event hub: who may raise an event, who receives it and in which order, and what
 * happens when subscribers come, go or throw during a raise. Add returns a Subscription token, and
 * the registration lasts as long as that token holds it. The listeners write short texts into one
 * shared vector, which the tests compare with the expected calls. Log lines are captured the same
 * way, so a test can also show that nothing was logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DelegateManager.h"
#include "platform/Log.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// Screens may raise the plain lists themselves; the other events only through
// the hub's raise operations.
template <typename E, typename... A>
concept RaisableFromOutside = requires(E& e, A... a) { e.Invoke(a...); };
// Settled at compile time: the concept holds only if Invoke can be called from this scope with the
// listed argument types. A change of access therefore stops the build instead of failing a test.
static_assert(RaisableFromOutside<decltype(DelegateManager::dlgUIScreen), UIScreen>);
static_assert(RaisableFromOutside<decltype(DelegateManager::dlgSkin), int, std::string>);
// A negated check also holds when the argument types do not fit, so these types have to follow the
// signatures of the events.
static_assert(!RaisableFromOutside<decltype(DelegateManager::dlgDance), int>);
static_assert(!RaisableFromOutside<decltype(DelegateManager::OnStateMusic), bool>);
static_assert(!RaisableFromOutside<decltype(DelegateManager::dlgAnimRightWrong), bool, int>);

struct LoggedLine {
    LogLevel level;
    // An owned copy, since the listener is handed a string_view that may not outlive the call.
    std::string text;
};

// Records what one subscriber saw, tagged with its own id.
struct Recorder {
    std::string id;
    // Shared between recorders, so that the order of calls across several subscribers can be
    // compared.
    std::vector<std::string>* calls;

    void OnDance(int dance) { calls->push_back(id + " " + std::to_string(dance)); }
    // Takes the same argument as OnDance but leaves a different text, so one object can be
    // registered for two operations and the calls told apart.
    void OnOtherDance(int dance) { calls->push_back(id + " other " + std::to_string(dance)); }
    void OnSkin(int order, const std::string& name) {
        calls->push_back(id + " " + std::to_string(order) + " " + name);
    }
};

// Subscribes to all nine events and notes which one reached it.
struct Probe {
    std::vector<std::string>* calls;

    void OnScreen(UIScreen screen) { calls->push_back(std::string("dlgUIScreen ") + std::string(UIScreenName(screen))); }
    void OnSkin(int order, const std::string& name) { Note("dlgSkin", std::to_string(order) + " " + name); }
    void OnSkinB(int order, const std::string& name) { Note("dlgSkinB", std::to_string(order) + " " + name); }
    void OnMusicState(bool state) { Note("OnStateMusic", state ? "true" : "false"); }
    void OnSoundState(bool state) { Note("OnStateSound", state ? "true" : "false"); }
    void OnDance(int id) { Note("dlgDance", std::to_string(id)); }
    void OnWinLose(int id) { Note("dlgAnimWinLose", std::to_string(id)); }
    void OnMusic(int id) { Note("dlgMusic", std::to_string(id)); }
    void OnRightWrong(bool state, int id) {
        Note("dlgAnimRightWrong", std::string(state ? "true " : "false ") + std::to_string(id));
    }
    // Builds the form used in the table of expected strings, such as dlgSkin 1 Party6/Hair.
    void Note(const std::string& event, const std::string& args) { calls->push_back(event + " " + args); }
};

// Runs a callback on dlgDance, for subscribers that change the hub mid-raise.
struct Hook {
    // Held as a function so that a test can pass a lambda that captures its own tokens by
    // reference.
    std::function<void()> action;
    void OnDance(int) { action(); }
};

// Fails in two ways: with a std::exception, whose message can be logged, and with a plain int,
// which a handler for std::exception does not catch.
struct Thrower {
    void OnDance(int) { throw std::runtime_error("dance clip missing"); }
    void OnDanceOddly(int) { throw 42; }
};

// A fresh engine per test holds the hub's lists; each test's subscriptions end
// with it, even when an assertion stops the test early.
class DelegateManagerTest : public ::testing::Test {
protected:
    // The listener takes lines of every level. It captures this, so its token is a member and ends
    // with the fixture.
    void SetUp() override {
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            logged.push_back({level, std::string(text)});
        });
    }
    // Subscriptions that last for the whole test.
    void Keep(Subscription s) { kept_.push_back(std::move(s)); }

    // Members are destroyed in reverse order: first the kept subscriptions, then the log listener,
    // then the lists they write to, and the engine last. Declaring the harness below the tokens
    // would let them outlive the engine that holds the hub's lists.
    test::Harness h;
    std::vector<std::string> calls;
    std::vector<LoggedLine> logged;

private:
    Subscription listener_;
    // These tokens outlast the recorders declared inside a test body, so nothing may raise an
    // event during teardown.
    std::vector<Subscription> kept_;
};

// Covers both ways in, the raise functions and Invoke on a plain list. The music switch is left to
// the next test, because it is not silent when nobody listens.
TEST_F(DelegateManagerTest, RaisingWithNoSubscribersDoesNothing) {
    DelegateManager::DlgUIScreen(UIScreen::UIHome);
    DelegateManager::dlgUIScreen.Invoke(UIScreen::UIPK);
    DelegateManager::DlgSkin(1, "Party6/Hair");
    DelegateManager::DlgSkinB(2, "Bar1/Shirt");
    DelegateManager::DlgDance(3);
    DelegateManager::DlgAnimWinLose(0);
    DelegateManager::DlgMusic(3);
    DelegateManager::DlgAnimRightWrong(true, 1);
    EXPECT_TRUE(logged.empty());
}

// An unheard music switch leaves exactly one warning that names the event, unlike the raises in
// the test above.
TEST_F(DelegateManagerTest, MusicSwitchWithoutMusicListeningIsWarned) {
    DelegateManager::OnStateMusicInvoke(true);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, LogLevel::Warning);
    EXPECT_NE(logged[0].text.find("OnStateMusic"), std::string::npos) << logged[0].text;
}

TEST_F(DelegateManagerTest, EachRaiseReachesOnlyItsOwnEvent) {
    Probe probe{&calls};
    Keep(DelegateManager::dlgUIScreen.Add(&probe, &Probe::OnScreen));
    Keep(DelegateManager::dlgSkin.Add(&probe, &Probe::OnSkin));
    Keep(DelegateManager::dlgSkinB.Add(&probe, &Probe::OnSkinB));
    Keep(DelegateManager::OnStateMusic.Add(&probe, &Probe::OnMusicState));
    // No case below raises this event. The subscription only shows that none of the other raises
    // reaches it.
    Keep(DelegateManager::OnStateSound.Add(&probe, &Probe::OnSoundState));
    Keep(DelegateManager::dlgDance.Add(&probe, &Probe::OnDance));
    Keep(DelegateManager::dlgAnimWinLose.Add(&probe, &Probe::OnWinLose));
    Keep(DelegateManager::dlgMusic.Add(&probe, &Probe::OnMusic));
    Keep(DelegateManager::dlgAnimRightWrong.Add(&probe, &Probe::OnRightWrong));

    struct Case {
        std::function<void()> raise;
        std::string expected;
    };
    // dlgUIScreen and dlgSkin appear twice, once through the raise function and once through
    // Invoke, as both ways must reach the same subscribers.
    const std::vector<Case> cases = {
        {[] { DelegateManager::DlgUIScreen(UIScreen::UIPKLiveMain); }, "dlgUIScreen UIPKLiveMain"},
        {[] { DelegateManager::dlgUIScreen.Invoke(UIScreen::UIWinReward); }, "dlgUIScreen UIWinReward"},
        {[] { DelegateManager::DlgSkin(1, "Party6/Hair"); }, "dlgSkin 1 Party6/Hair"},
        {[] { DelegateManager::dlgSkin.Invoke(6, "Bar2/Face"); }, "dlgSkin 6 Bar2/Face"},
        {[] { DelegateManager::DlgSkinB(4, "Beach3/Shoes"); }, "dlgSkinB 4 Beach3/Shoes"},
        {[] { DelegateManager::OnStateMusicInvoke(true); }, "OnStateMusic true"},
        {[] { DelegateManager::DlgDance(8); }, "dlgDance 8"},
        {[] { DelegateManager::DlgAnimWinLose(1); }, "dlgAnimWinLose 1"},
        {[] { DelegateManager::DlgMusic(5); }, "dlgMusic 5"},
        {[] { DelegateManager::DlgAnimRightWrong(false, 2); }, "dlgAnimRightWrong false 2"},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.raise();
        // Comparing the whole list with one entry catches a raise that goes missing as well as one
        // that also reaches a second event.
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(DelegateManagerTest, SubscribersAreCalledInSubscriptionOrderWithTheSameArguments) {
    Recorder player{"player", &calls}, extra{"extra", &calls}, second{"second", &calls};
    // The order of these Add calls differs from both the declaration order and the alphabetical
    // order of the names, so neither of those could pass for it.
    Keep(DelegateManager::dlgSkin.Add(&second, &Recorder::OnSkin));
    Keep(DelegateManager::dlgSkin.Add(&player, &Recorder::OnSkin));
    Keep(DelegateManager::dlgSkin.Add(&extra, &Recorder::OnSkin));

    DelegateManager::DlgSkin(3, "Party6/Skirts");

    EXPECT_EQ(calls, (std::vector<std::string>{"second 3 Party6/Skirts", "player 3 Party6/Skirts",
                                               "extra 3 Party6/Skirts"}));
}

// Equal pairs are not merged: two tokens mean two calls for one raise. Resetting one token takes
// away one call and leaves the other.
TEST_F(DelegateManagerTest, SamePairTwiceIsCalledTwiceAndOneTokenLeavesOne) {
    Recorder actor{"actor", &calls};
    Subscription first = DelegateManager::dlgDance.Add(&actor, &Recorder::OnDance);
    Subscription second = DelegateManager::dlgDance.Add(&actor, &Recorder::OnDance);

    DelegateManager::DlgDance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"actor 2", "actor 2"}));

    second.Reset();
    calls.clear();
    DelegateManager::DlgDance(4);
    EXPECT_EQ(calls, std::vector<std::string>{"actor 4"});
}

TEST_F(DelegateManagerTest, ATokenRemovesItsOwnRegistrationAndNoOther) {
    Recorder a{"a", &calls}, b{"b", &calls};
    Subscription firstA = DelegateManager::dlgDance.Add(&a, &Recorder::OnDance);
    Subscription onlyB = DelegateManager::dlgDance.Add(&b, &Recorder::OnDance);
    Subscription laterA = DelegateManager::dlgDance.Add(&a, &Recorder::OnDance);

    // The list now reads a, b, a. This token takes out the front entry, although the last one
    // holds the same object and operation.
    firstA.Reset();
    DelegateManager::DlgDance(1);
    // Removing the latest registration of the pair instead would leave "a 1", "b 1".
    EXPECT_EQ(calls, (std::vector<std::string>{"b 1", "a 1"}));

    calls.clear();
    firstA.Reset();  // a second reset removes nothing more
    laterA.Reset();
    DelegateManager::DlgDance(2);
    EXPECT_EQ(calls, std::vector<std::string>{"b 2"});
}

TEST_F(DelegateManagerTest, ResettingOneTokenLeavesTheOtherSubscribers) {
    Recorder subscribed{"subscribed", &calls}, stranger{"stranger", &calls};
    struct Case {
        const char* what;
        size_t reset;  // which of the three below goes
        std::vector<std::string> left;
    };
    // Each entry shares its object or its operation with another one, so a removal that compared
    // only one of the two would take away too much.
    const Case cases[] = {
        {"the object and operation", 0, {"stranger 1", "subscribed other 1"}},
        {"another object, same operation", 1, {"subscribed 1", "subscribed other 1"}},
        {"same object, another operation", 2, {"subscribed 1", "stranger 1"}},
    };
    // The tokens are made anew in each pass and end with the loop body, so the next case starts
    // from an empty list again.
    for (const Case& c : cases) {
        Subscription tokens[] = {DelegateManager::dlgDance.Add(&subscribed, &Recorder::OnDance),
                                 DelegateManager::dlgDance.Add(&stranger, &Recorder::OnDance),
                                 DelegateManager::dlgDance.Add(&subscribed, &Recorder::OnOtherDance)};
        tokens[c.reset].Reset();
        EXPECT_EQ(DelegateManager::dlgDance.Count(), 2u) << c.what;
        calls.clear();
        DelegateManager::DlgDance(1);
        EXPECT_EQ(calls, c.left) << c.what;
    }
    EXPECT_EQ(DelegateManager::dlgDance.Count(), 0u) << "tokens that go take their subscriptions with them";
}

TEST_F(DelegateManagerTest, HiddenSubscriberReceivesNothing) {
    Recorder player{"player", &calls}, rival{"rival", &calls};
    // OnDance is reused here because dlgAnimWinLose also carries a single int, which gives the
    // text player 0.
    Keep(DelegateManager::dlgAnimWinLose.Add(&player, &Recorder::OnDance));
    Subscription rivalToken = DelegateManager::dlgAnimWinLose.Add(&rival, &Recorder::OnDance);
    rivalToken.Reset();

    DelegateManager::DlgAnimWinLose(0);

    EXPECT_EQ(calls, std::vector<std::string>{"player 0"});
}

TEST_F(DelegateManagerTest, AMovedTokenKeepsTheSubscriptionAndAReplacedOneEndsIt) {
    Recorder first{"first", &calls}, second{"second", &calls};
    Subscription held;
    {
        Subscription made = DelegateManager::dlgDance.Add(&first, &Recorder::OnDance);
        // The move hands the registration to held and leaves made empty, so the end of the block
        // must not unsubscribe anything.
        held = std::move(made);
    }
    DelegateManager::DlgDance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"}) << "the moved-from token removed nothing";

    // The right side is evaluated first, so for a moment both registrations exist. The assignment
    // then ends the one for first.
    held = DelegateManager::dlgDance.Add(&second, &Recorder::OnDance);
    calls.clear();
    DelegateManager::DlgDance(2);
    EXPECT_EQ(calls, std::vector<std::string>{"second 2"}) << "assigning over a token ends its subscription";
}

TEST_F(DelegateManagerTest, UnsubscribingDuringARaiseIsStillCalledInThatRaise) {
    Recorder later{"later", &calls};
    Subscription laterToken;
    // The hook runs first and resets this token while the raise is under way. The raise keeps to
    // the subscribers it had at the start, so later is still called once and is missing only from
    // the next raise. A subscriber's object therefore has to stay alive until a running raise has
    // ended, even after its token was reset.
    Hook hider{[&] { laterToken.Reset(); }};
    Keep(DelegateManager::dlgDance.Add(&hider, &Hook::OnDance));
    laterToken = DelegateManager::dlgDance.Add(&later, &Recorder::OnDance);

    DelegateManager::DlgDance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"later 1"});

    calls.clear();
    DelegateManager::DlgDance(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelegateManagerTest, SubscribingDuringARaiseIsCalledFromTheNextRaise) {
    Recorder newcomer{"newcomer", &calls};
    Subscription newcomerToken;
    Hook shower{[&] {
        // The hook runs on both raises. Without this check the second one would subscribe newcomer
        // again and replace the token in the middle of the raise.
        if (newcomerToken.active()) return;
        newcomerToken = DelegateManager::dlgDance.Add(&newcomer, &Recorder::OnDance);
    }};
    Keep(DelegateManager::dlgDance.Add(&shower, &Hook::OnDance));

    DelegateManager::DlgDance(1);
    // A registration made during a raise is not part of it, so subscribers that add others cannot
    // prolong the raise that is running.
    EXPECT_TRUE(calls.empty());

    DelegateManager::DlgDance(2);
    EXPECT_EQ(calls, std::vector<std::string>{"newcomer 2"});
}

// Failing and working subscribers alternate, so each failure has a listener behind it that must
// still be called: after 7 follows the first one and after other 7 the second.
TEST_F(DelegateManagerTest, FailingSubscriberIsLoggedByNameAndTheRaiseGoesOn) {
    Thrower broken;
    Recorder after{"after", &calls};
    Keep(DelegateManager::dlgDance.Add(&broken, &Thrower::OnDance, "ChangeAnim on playerA"));
    Keep(DelegateManager::dlgDance.Add(&after, &Recorder::OnDance));
    Keep(DelegateManager::dlgDance.Add(&broken, &Thrower::OnDanceOddly, "ChangeAnim on playerB"));
    Keep(DelegateManager::dlgDance.Add(&after, &Recorder::OnOtherDance));

    DelegateManager::DlgDance(7);

    EXPECT_EQ(calls, (std::vector<std::string>{"after 7", "after other 7"}));
    ASSERT_EQ(logged.size(), 2u);
    for (const LoggedLine& line : logged) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find("dlgDance"), std::string::npos) << line.text;
    }
    EXPECT_NE(logged[0].text.find("ChangeAnim on playerA"), std::string::npos) << logged[0].text;
    EXPECT_NE(logged[0].text.find("dance clip missing"), std::string::npos) << logged[0].text;
    // The thrown int carries no message, so for this line only the event and the subscriber name
    // are checked.
    EXPECT_NE(logged[1].text.find("ChangeAnim on playerB"), std::string::npos) << logged[1].text;
}

// Add got no name here, so the log falls back to the subscriber's type. Only the part Thrower is
// searched for, as the full spelling of a type name differs between compilers.
TEST_F(DelegateManagerTest, UnnamedSubscriberIsLoggedByItsType) {
    Thrower broken;
    Keep(DelegateManager::dlgMusic.Add(&broken, &Thrower::OnDance));

    DelegateManager::DlgMusic(1);

    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].text.find("Thrower"), std::string::npos) << logged[0].text;
}

}  // namespace
}  // namespace stylora
