#include <gtest/gtest.h>

#include "core/PopupInit.h"
#include "support/GameHarness.h"

namespace stylora::test {
namespace {

bool Open(GameHarness& h, PopupType type) {
    SceneObject* popup = h.popups().FindPopup(type);
    return popup && popup->activeInHierarchy() && popup->GetComponent<PopupInit>()->root->localScale.x > 0.9f;
}

// Escape on a desktop is the phone's back key: on a stage it asks to leave,
// and it closes the popup on top (the stage's exit button under it is not pressed).
TEST(BackKey, OnAStageOpensTheExitPopupAndThenClosesTheTopPopup) {
    GameHarness h;
    h.Start();
    ASSERT_TRUE(h.game().UIWearClothesMain->activeInHierarchy());
    h.Seconds(8);  // the first turn's buttons are in

    EXPECT_EQ(h.engine().input().Back().hit, h.engine().FindPath("Canvas/UIWearClothesMain/BtnExit"));
    h.Seconds(1);
    ASSERT_TRUE(Open(h, PopupType::PopupExit));

    // The exit popup's "Stay", not the exit button below it.
    EXPECT_EQ(h.engine().input().Back().hit->name(), "BtnNo");
    h.Seconds(1);
    EXPECT_FALSE(h.popups().FindPopup(PopupType::PopupExit)->activeInHierarchy());
    EXPECT_TRUE(h.game().UIWearClothesMain->activeInHierarchy());  // still on the stage

    h.TapPath("Canvas/UIWearClothesMain/BtnSetting");
    h.Seconds(1);
    ASSERT_TRUE(Open(h, PopupType::PopupSetting));
    h.engine().input().Back();
    h.Seconds(1);
    EXPECT_FALSE(h.popups().FindPopup(PopupType::PopupSetting)->activeInHierarchy());
    EXPECT_FALSE(h.popups().FindPopup(PopupType::PopupExit)->activeInHierarchy());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(BackKey, DoesNothingWhereNoButtonAnswersIt) {
    GameHarness h;
    h.engine().prefs().SetInt("First_Open", 1);  // a returning player starts at home
    h.Start();
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIHome->activeInHierarchy(); }, 10));
    h.Seconds(3);
    EXPECT_EQ(h.engine().input().Back().outcome, Input::Outcome::Nothing);
    EXPECT_EQ(h.popups().FindPopup(PopupType::PopupExit), nullptr);
}

}  // namespace
}  // namespace stylora::test
