#include <gtest/gtest.h>

#include "core/PopupInit.h"
#include "support/BinaryFixture.h"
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

namespace stylora::test {
namespace {

class BackKeyScript : public BinaryFixture {};

// The script's `back` is the same key: on the first stage it opens the exit
// popup (traced as a tap on the exit button), a second one presses "Stay".
TEST_F(BackKeyScript, PressesTheStageExitThenTheTopPopupsClose) {
    const auto script = Write("back.script", "until active UIPKCloseStage.btnLeft 30\nback\nwait 1\nback\nwait 1\n");
    ASSERT_EQ(Run("--headless --seed 1 " + DataDir() + " --script " + script.string() + " --trace " +
                  (dir_ / "run.jsonl").string()),
              0)
        << Read("err.txt");
    std::vector<std::string> hits, popups;
    for (const auto& r : ReadTrace("run.jsonl")) {
        if (r["kind"] == "tap" && r["target"] == "back") hits.push_back(r["hit"]);
        if (r["kind"] == "popup") popups.push_back(r["type"]);
    }
    EXPECT_EQ(hits, (std::vector<std::string>{"Canvas/UIWearClothesMain/BtnExit",
                                              "PopupCanvas/PopupManager/PopupExit/Root/BtnNo"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"PopupExit"}));
}

}  // namespace
}  // namespace stylora::test
