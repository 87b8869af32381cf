/*
 * Checks how an alpha group changes what a button under it does with a tap, and when the input
 * counts an object as shown. Each test builds a fresh engine and a small canvas tree, then changes
 * a group or an object in it. Two of them tap the item and read counters that the button listeners
 * raise; the third asks only whether the item is shown. Objects created later under the same
 * parent lie in front, so the order of creation decides what covers what.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/Input.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A full-screen button behind a panel whose item button sits inside a frame;
// an alpha group on the panel, the frame or a sibling of the panel.
struct Panel {
    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* frame = nullptr;
    SceneObject* sibling = nullptr;
    SceneObject* item = nullptr;
    int itemTaps = 0, backTaps = 0;

    // The listeners capture `this`, so a Panel must stay where it was built for as long as its
    // buttons can be tapped.
    explicit Panel(Engine& e) {
        canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->StretchToParent();
        SceneObject* back = e.CreateObject("Back", canvas);
        back->StretchToParent();
        back->AddComponent<Button>()->AddListener([this] { ++backTaps; });
        panel = e.CreateObject("Panel", canvas);
        panel->StretchToParent();
        // Made after the panel, so it lies in front of it; without a graphic it catches no taps.
        sibling = e.CreateObject("Sibling", canvas);
        sibling->StretchToParent();
        frame = e.CreateObject("Frame", panel);
        frame->StretchToParent();
        item = e.CreateObject("Item", frame);
        item->sizeDelta = {300, 200};
        item->AddComponent<Button>()->AddListener([this] { ++itemTaps; });
    }
};

TEST(GroupInput, AButtonUnderANonInteractableGroupNeitherTakesTheTapNorRunsItsListener) {
    enum class On { Panel, Frame, Sibling };
    struct Case {
        const char* name;
        On on;
        bool interactable;
        bool itemReacts;
    } cases[] = {
        {"a non-interactable panel", On::Panel, false, false},
        {"a non-interactable frame right above the button", On::Frame, false, false},
        {"an interactable panel", On::Panel, true, true},
        {"a non-interactable group beside the panel", On::Sibling, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        Panel ui(h.engine());
        SceneObject* holder = c.on == On::Panel ? ui.panel : c.on == On::Frame ? ui.frame : ui.sibling;
        holder->AddComponent<AlphaGroup>()->interactable = c.interactable;

        Vec2 centre;
        ASSERT_TRUE(h.engine().input().CanvasCentre(ui.item, centre));
        // HitTest only looks: the one tap counted below comes from TapObject.
        const Input::TapResult hit = h.engine().input().HitTest(centre);
        EXPECT_EQ(hit.hit, ui.item) << "the button is still the top-most thing there";
        EXPECT_EQ(hit.outcome, c.itemReacts ? Input::Outcome::Clicked : Input::Outcome::Blocked);

        // `ok` says that the tap could be aimed at the item, not that the button reacted: it is
        // true in the blocked cases too.
        const TargetTap tap = TapObject(h.engine(), ui.item, "Item");
        ASSERT_TRUE(tap.ok) << tap.error;
        EXPECT_EQ(tap.result.outcome, c.itemReacts ? Input::Outcome::Clicked : Input::Outcome::Blocked);
        EXPECT_EQ(ui.itemTaps, c.itemReacts ? 1 : 0);
        EXPECT_EQ(ui.backTaps, 0) << "the tap does not fall through to the button behind";
        EXPECT_EQ(ui.item->GetComponent<Button>()->clickCount(), c.itemReacts ? 1 : 0);
    }
}

TEST(GroupInput, TheButtonReactsAgainOnceItsGroupIsInteractable) {
    test::Harness h;
    Panel ui(h.engine());
    auto* group = ui.panel->AddComponent<AlphaGroup>();
    group->interactable = false;
    TapObject(h.engine(), ui.item, "Item");
    EXPECT_EQ(ui.itemTaps, 0);
    // Flipping the flag back is enough; neither the group nor the button is rebuilt.
    group->interactable = true;
    TapObject(h.engine(), ui.item, "Item");
    EXPECT_EQ(ui.itemTaps, 1);
}

// A script waits for what a person can see and tap: a button faded out by its
// group still sits in the hit test (it keeps catching taps), but it is not
// shown; nor is one under a shade that takes the taps; its own label is no cover.
TEST(GroupInput, AButtonFadedOutScaledToZeroOrCoveredIsNotShown) {
    test::Harness h;
    Panel ui(h.engine());
    Input& input = h.engine().input();
    EXPECT_TRUE(input.Shown(ui.item));
    auto* group = ui.panel->AddComponent<AlphaGroup>();
    group->alpha = 0;
    EXPECT_FALSE(input.Shown(ui.item));
    Vec2 centre;
    // At alpha 0 the item still has a place on the canvas, so it is Shown, not CanvasCentre, that
    // tells it cannot be seen.
    EXPECT_TRUE(input.CanvasCentre(ui.item, centre));
    group->alpha = 0.2f;
    EXPECT_TRUE(input.Shown(ui.item));
    ui.item->localScale = {0, 0};
    EXPECT_FALSE(input.Shown(ui.item));
    // Back to full size, so the next checks depend on the cover alone.
    ui.item->localScale = {1, 1};
    SceneObject* label = h.engine().CreateObject("Label", ui.item);
    label->StretchToParent();
    label->AddComponent<Image>()->raycastTarget = true;
    EXPECT_TRUE(input.Shown(ui.item));
    ui.sibling->AddComponent<Image>()->raycastTarget = true;
    EXPECT_FALSE(input.Shown(ui.item)) << "the shade in front takes the taps";
    ui.sibling->SetActive(false);
    EXPECT_TRUE(input.Shown(ui.item));
    // The shade is already inactive, so only the hidden parent can make the item not shown here.
    ui.panel->SetActive(false);
    EXPECT_FALSE(input.Shown(ui.item));
}

}  // namespace
}  // namespace stylora
