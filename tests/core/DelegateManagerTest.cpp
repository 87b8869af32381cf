#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DelegateManager.h"
#include "platform/Log.h"

namespace stylora {
namespace {

// Screens may raise the plain lists themselves; the other events only through
// the hub's raise operations.
template <typename E, typename... A>
concept RaisableFromOutside = requires(E& e, A... a) { e.Invoke(a...); };
static_assert(RaisableFromOutside<decltype(DelegateManager::dlgUIScreen), UIScreen>);
static_assert(RaisableFromOutside<decltype(DelegateManager::dlgSkin), int, std::string>);
static_assert(!RaisableFromOutside<decltype(DelegateManager::dlgDance), int>);
static_assert(!RaisableFromOutside<decltype(DelegateManager::OnStateMusic), bool>);
static_assert(!RaisableFromOutside<decltype(DelegateManager::dlgAnimRightWrong), bool, int>);

struct LoggedLine {
    LogLevel level;
    std::string text;
};

// Records what one subscriber saw, tagged with its own id.
struct Recorder {
    std::string id;
    std::vector<std::string>* calls;

    void OnDance(int dance) { calls->push_back(id + " " + std::to_string(dance)); }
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
    void Note(const std::string& event, const std::string& args) { calls->push_back(event + " " + args); }
};

// Runs a callback on dlgDance, for subscribers that change the hub mid-raise.
struct Hook {
    std::function<void()> action;
    void OnDance(int) { action(); }
};

struct Thrower {
    void OnDance(int) { throw std::runtime_error("dance clip missing"); }
    void OnDanceOddly(int) { throw 42; }
};

class DelegateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DelegateManager::ResetForTests();
        listenerId_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            logged.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        Log::RemoveListener(listenerId_);
        DelegateManager::ResetForTests();
    }

    std::vector<std::string> calls;
    std::vector<LoggedLine> logged;

private:
    int listenerId_ = 0;
};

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

TEST_F(DelegateManagerTest, MusicSwitchWithoutMusicListeningIsWarned) {
    DelegateManager::OnStateMusicInvoke(true);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, LogLevel::Warning);
    EXPECT_NE(logged[0].text.find("OnStateMusic"), std::string::npos) << logged[0].text;
}

TEST_F(DelegateManagerTest, EachRaiseReachesOnlyItsOwnEvent) {
    Probe probe{&calls};
    DelegateManager::dlgUIScreen.Add(&probe, &Probe::OnScreen);
    DelegateManager::dlgSkin.Add(&probe, &Probe::OnSkin);
    DelegateManager::dlgSkinB.Add(&probe, &Probe::OnSkinB);
    DelegateManager::OnStateMusic.Add(&probe, &Probe::OnMusicState);
    DelegateManager::OnStateSound.Add(&probe, &Probe::OnSoundState);
    DelegateManager::dlgDance.Add(&probe, &Probe::OnDance);
    DelegateManager::dlgAnimWinLose.Add(&probe, &Probe::OnWinLose);
    DelegateManager::dlgMusic.Add(&probe, &Probe::OnMusic);
    DelegateManager::dlgAnimRightWrong.Add(&probe, &Probe::OnRightWrong);

    struct Case {
        std::function<void()> raise;
        std::string expected;
    };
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
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(DelegateManagerTest, SubscribersAreCalledInSubscriptionOrderWithTheSameArguments) {
    Recorder player{"player", &calls}, extra{"extra", &calls}, second{"second", &calls};
    DelegateManager::dlgSkin.Add(&second, &Recorder::OnSkin);
    DelegateManager::dlgSkin.Add(&player, &Recorder::OnSkin);
    DelegateManager::dlgSkin.Add(&extra, &Recorder::OnSkin);

    DelegateManager::DlgSkin(3, "Party6/Skirts");

    EXPECT_EQ(calls, (std::vector<std::string>{"second 3 Party6/Skirts", "player 3 Party6/Skirts",
                                               "extra 3 Party6/Skirts"}));
}

TEST_F(DelegateManagerTest, SamePairTwiceIsCalledTwiceAndOneRemoveLeavesOne) {
    Recorder actor{"actor", &calls};
    DelegateManager::dlgDance.Add(&actor, &Recorder::OnDance);
    DelegateManager::dlgDance.Add(&actor, &Recorder::OnDance);

    DelegateManager::DlgDance(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"actor 2", "actor 2"}));

    EXPECT_TRUE(DelegateManager::dlgDance.Remove(&actor, &Recorder::OnDance));
    calls.clear();
    DelegateManager::DlgDance(4);
    EXPECT_EQ(calls, std::vector<std::string>{"actor 4"});
}

TEST_F(DelegateManagerTest, RemoveTakesTheMostRecentRegistration) {
    Recorder a{"a", &calls}, b{"b", &calls};
    DelegateManager::dlgDance.Add(&a, &Recorder::OnDance);
    DelegateManager::dlgDance.Add(&b, &Recorder::OnDance);
    DelegateManager::dlgDance.Add(&a, &Recorder::OnDance);

    ASSERT_TRUE(DelegateManager::dlgDance.Remove(&a, &Recorder::OnDance));
    DelegateManager::DlgDance(1);

    // Removing the first registration instead would leave "b 1", "a 1".
    EXPECT_EQ(calls, (std::vector<std::string>{"a 1", "b 1"}));
}

TEST_F(DelegateManagerTest, RemoveNeedsTheSameObjectAndOperation) {
    Recorder subscribed{"subscribed", &calls}, stranger{"stranger", &calls};
    struct Case {
        const char* what;
        Recorder* owner;
        void (Recorder::*op)(int);
        bool removed;
    };
    const Case cases[] = {
        {"another object, same operation", &stranger, &Recorder::OnDance, false},
        {"same object, another operation", &subscribed, &Recorder::OnOtherDance, false},
        {"same object and operation", &subscribed, &Recorder::OnDance, true},
    };
    for (const Case& c : cases) {
        DelegateManager::dlgDance.Clear();
        DelegateManager::dlgDance.Add(&subscribed, &Recorder::OnDance);
        EXPECT_EQ(DelegateManager::dlgDance.Remove(c.owner, c.op), c.removed) << c.what;
        EXPECT_EQ(DelegateManager::dlgDance.Count(), c.removed ? 0u : 1u) << c.what;
    }
}

TEST_F(DelegateManagerTest, HiddenSubscriberReceivesNothing) {
    Recorder player{"player", &calls}, rival{"rival", &calls};
    DelegateManager::dlgAnimWinLose.Add(&player, &Recorder::OnDance);
    DelegateManager::dlgAnimWinLose.Add(&rival, &Recorder::OnDance);
    DelegateManager::dlgAnimWinLose.Remove(&rival, &Recorder::OnDance);

    DelegateManager::DlgAnimWinLose(0);

    EXPECT_EQ(calls, std::vector<std::string>{"player 0"});
}

TEST_F(DelegateManagerTest, UnsubscribingDuringARaiseIsStillCalledInThatRaise) {
    Recorder later{"later", &calls};
    Hook hider{[&] { DelegateManager::dlgDance.Remove(&later, &Recorder::OnDance); }};
    DelegateManager::dlgDance.Add(&hider, &Hook::OnDance);
    DelegateManager::dlgDance.Add(&later, &Recorder::OnDance);

    DelegateManager::DlgDance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"later 1"});

    calls.clear();
    DelegateManager::DlgDance(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelegateManagerTest, SubscribingDuringARaiseIsCalledFromTheNextRaise) {
    Recorder newcomer{"newcomer", &calls};
    bool added = false;
    Hook shower{[&] {
        if (added) return;
        added = true;
        DelegateManager::dlgDance.Add(&newcomer, &Recorder::OnDance);
    }};
    DelegateManager::dlgDance.Add(&shower, &Hook::OnDance);

    DelegateManager::DlgDance(1);
    EXPECT_TRUE(calls.empty());

    DelegateManager::DlgDance(2);
    EXPECT_EQ(calls, std::vector<std::string>{"newcomer 2"});
}

TEST_F(DelegateManagerTest, FailingSubscriberIsLoggedByNameAndTheRaiseGoesOn) {
    Thrower broken;
    Recorder after{"after", &calls};
    DelegateManager::dlgDance.Add(&broken, &Thrower::OnDance, "ChangeAnim on playerA");
    DelegateManager::dlgDance.Add(&after, &Recorder::OnDance);
    DelegateManager::dlgDance.Add(&broken, &Thrower::OnDanceOddly, "ChangeAnim on playerB");
    DelegateManager::dlgDance.Add(&after, &Recorder::OnOtherDance);

    DelegateManager::DlgDance(7);

    EXPECT_EQ(calls, (std::vector<std::string>{"after 7", "after other 7"}));
    ASSERT_EQ(logged.size(), 2u);
    for (const LoggedLine& line : logged) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find("dlgDance"), std::string::npos) << line.text;
    }
    EXPECT_NE(logged[0].text.find("ChangeAnim on playerA"), std::string::npos) << logged[0].text;
    EXPECT_NE(logged[0].text.find("dance clip missing"), std::string::npos) << logged[0].text;
    EXPECT_NE(logged[1].text.find("ChangeAnim on playerB"), std::string::npos) << logged[1].text;
}

TEST_F(DelegateManagerTest, UnnamedSubscriberIsLoggedByItsType) {
    Thrower broken;
    DelegateManager::dlgMusic.Add(&broken, &Thrower::OnDance);

    DelegateManager::DlgMusic(1);

    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].text.find("Thrower"), std::string::npos) << logged[0].text;
}

}  // namespace
}  // namespace stylora
