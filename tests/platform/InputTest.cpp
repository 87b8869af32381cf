/*
 * Drives taps and raw pointer events through the input and checks which button's counter goes up.
 * Build lays a full-size Back button under Left and Right and stores the latter two in fields of a
 * Screen component, so tests can aim by canvas point, by field name or by object path. The
 * listeners hold references to the counters, so a Ui has to outlive the taps.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/FieldList.h"
#include "platform/FieldTargets.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputBlocker.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// Gives the two buttons names of the form Class.field, which ResolveField looks up from text such
// as "Screen.btnLeft".
class Screen : public Component {
    STYLORA_COMPONENT(Screen)
    STYLORA_FIELDS(Screen)
public:
    STYLORA_FIELD(SceneObject*, btnLeft) = nullptr;
    STYLORA_FIELD(SceneObject*, btnRight) = nullptr;
};

STYLORA_FIELD_TABLE(Screen)

struct Ui {
    SceneObject* canvas;
    Screen* screen;
    int left = 0, right = 0, back = 0;
};

SceneObject* MakeButton(Engine& e, SceneObject* parent, const char* name, Vec2 at, int& counter) {
    SceneObject* b = e.CreateObject(name, parent);
    b->sizeDelta = {300, 200};
    b->SetAnchoredPosition(at);
    b->AddComponent<Button>()->AddListener([&counter] { ++counter; });
    return b;
}

void Build(Engine& e, Ui& ui) {
    ui.canvas = e.CreateObject("Canvas");
    ui.canvas->AddComponent<Canvas>();
    ui.canvas->StretchToParent();
    SceneObject* root = e.CreateObject("Screen", ui.canvas);
    root->StretchToParent();
    ui.screen = root->AddComponent<Screen>();
    // Made first, so Left and Right lie in front of it; it catches the taps that miss them.
    MakeButton(e, root, "Back", {0, 0}, ui.back)->sizeDelta = {1080, 1920};
    ui.screen->btnLeft = MakeButton(e, root, "Left", {-250, 0}, ui.left);
    ui.screen->btnRight = MakeButton(e, root, "Right", {250, 0}, ui.right);
}

TEST(Input, TapsReachTheTopMostButton) {
    test::Harness h;
    Ui ui;
    Build(h.engine(), ui);
    // The canvas is 1080 by 1920 with its centre at (540, 960), so the button placed at -250 has
    // its middle at x = 290.
    auto r = h.engine().input().Tap({540 - 250, 960});
    EXPECT_EQ(r.outcome, Input::Outcome::Clicked);
    EXPECT_EQ(ui.left, 1);
    EXPECT_EQ(ui.back, 0) << "the button behind does not get it";
    h.Tap("Screen.btnRight");
    EXPECT_EQ(ui.right, 1);
    h.TapPath("Canvas/Screen/Left");
    EXPECT_EQ(ui.left, 2);
}

TEST(Input, BlockersScaleZeroAndInactiveTargetsStopTaps) {
    test::Harness h;
    Ui ui;
    Build(h.engine(), ui);
    ui.screen->btnLeft->localScale = {0, 0};
    h.engine().input().Tap({540 - 250, 960});
    EXPECT_EQ(ui.left, 0);
    EXPECT_EQ(ui.back, 1) << "a button scaled to 0 catches nothing";
    std::string error;
    SceneObject* left = ResolveField(h.engine(), "Screen.btnLeft", error);
    // A raw tap passes on to Back, but a tap aimed at an object fails when that object cannot be
    // hit.
    EXPECT_FALSE(TapObject(h.engine(), left, "Screen.btnLeft").ok);

    // Made after the Screen object under the same canvas, so it lies in front of all three
    // buttons.
    SceneObject* noClick = h.engine().CreateObject("NoClick", ui.canvas);
    noClick->StretchToParent();
    noClick->AddComponent<InputBlocker>();
    auto r = h.engine().input().Tap({540 + 250, 960});
    EXPECT_EQ(r.outcome, Input::Outcome::Blocked);
    EXPECT_EQ(ui.right, 0);
    noClick->SetActive(false);
    h.engine().input().Tap({540 + 250, 960});
    EXPECT_EQ(ui.right, 1);
}

TEST(Input, NamedTargetsExplainWhatIsWrong) {
    test::Harness h;
    Ui ui;
    Build(h.engine(), ui);
    struct Case {
        const char* name;
        const char* expect;
    } cases[] = {
        {"Screen.nope", "has no field"},
        {"Missing.btnLeft", "no active \"Missing\""},
        {"nodot", "expected Class.field"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(ResolveField(h.engine(), c.name, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
    }
    // Missing lists the fields that are null; btnLeft is still set and stays out of the list.
    ui.screen->btnRight = nullptr;
    EXPECT_EQ(FieldList::Missing(*ui.screen), (std::vector<std::string>{"btnRight"}));
}

TEST(Input, APointerThatWandersIsADragNotATap) {
    test::Harness h;
    Ui ui;
    Build(h.engine(), ui);
    auto& in = h.engine().input();
    in.PointerDown({290, 960});
    // 140 units is too far for a tap; the second pointer below moves 5 across and 5 up or down,
    // about 7 units in all, and still counts as one.
    in.PointerMove({290, 1100});
    in.PointerUp({290, 1100});
    EXPECT_EQ(ui.left + ui.back, 0);
    in.PointerDown({290, 960});
    in.PointerMove({295, 965});
    in.PointerUp({295, 965});
    EXPECT_EQ(ui.left, 1);
}

}  // namespace
}  // namespace stylora
