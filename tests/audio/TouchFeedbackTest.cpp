/*
 * Checks what the player sees and feels on touching the screen: delayed button presses with a
 * buzz, pooled touch effects, a spinning object and a snapping carousel. The fixture puts one
 * button on a canvas and swaps in a recording device, so that buzzes can be counted. Tests send
 * taps through the engine's input, move time forward by frames or seconds, and then read the
 * objects' state. Time advances only through the harness, so the waits are chosen to fall just
 * before and just after each expected moment.
 */
#include <gtest/gtest.h>

#include "audio/ButtonClick.h"
#include "audio/DespawnObject.h"
#include "audio/EffectMouse.h"
#include "audio/Rotate.h"
#include "audio/swipe.h"
#include "core/PlayerPrefManager.h"
#include "platform/Input.h"
#include "platform/ObjectPools.h"
#include "platform/Resources.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/Harness.h"
#include "support/RecordingDevice.h"

namespace stylora {
namespace {

class TouchFeedbackTest : public ::testing::Test {
protected:
    TouchFeedbackTest() {
        auto device = std::make_unique<test::RecordingDevice>();
        // Kept as a plain pointer for reading the records, taken before the engine becomes the
        // owner.
        phone = device.get();
        h.engine().SetDevice(std::move(device));
        canvas = h.engine().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* b = h.engine().CreateObject("Btn", canvas, false);
        b->sizeDelta = {300, 150};
        b->SetAnchoredPosition({100, -200});
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        animator = b->AddComponent<Animator>();
        press = b->AddComponent<ButtonClick>();
        // The button's own click does not count as an action. It hands the counter to the press
        // component, which runs it after its delay, so actions shows completed presses.
        button->AddListener([this] { press->OnClick([this] { ++actions; }); });
        b->SetActive(true);
        h.Frames(1);
    }

    test::Harness h;
    test::RecordingDevice* phone = nullptr;
    SceneObject* canvas = nullptr;
    Button* button = nullptr;
    Animator* animator = nullptr;
    ButtonClick* press = nullptr;
    int actions = 0;
};

TEST_F(TouchFeedbackTest, PressRunsItsActionOnceAfterTheDelay) {
    EXPECT_EQ(h.TapPath("Canvas/Btn").outcome, Input::Outcome::Clicked);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(animator->enabled());
    h.Seconds(0.1f);
    // The canvas centre is at (540, 960) and the button is offset by (100, -200), which gives this
    // point. The tap lands on the button while it is disabled, so it is blocked.
    EXPECT_EQ(h.engine().input().Tap({640, 760}).outcome, Input::Outcome::Blocked);  // the second quick tap
    // Brings the total to 0.25 seconds, still too early for the action. The next 0.1 reaches 0.35,
    // so the delay must end between the two.
    h.Seconds(0.15f);
    EXPECT_EQ(actions, 0);
    h.Seconds(0.1f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(animator->enabled());
    // One entry for two taps: the blocked one must not buzz.
    EXPECT_EQ(phone->vibrations, std::vector<int>{70});
    h.Seconds(1);
    EXPECT_EQ(actions, 1);
}

TEST_F(TouchFeedbackTest, NoBuzzWithVibrationOff) {
    // As with the sound switches, 1 stands for off. The action must still run without the buzz.
    h.engine().prefs().SetInt(PlayerPrefManager::VibrationSave, 1);
    h.TapPath("Canvas/Btn");
    h.Seconds(0.5f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(phone->vibrations.empty());
}

TEST_F(TouchFeedbackTest, HidingMidPressLeavesTheButtonUsable) {
    h.TapPath("Canvas/Btn");
    h.Frames(2);
    // Hiding the object in the middle of the delay drops the waiting action, so it must also give
    // back the button's interactable state. Otherwise the button would stay dead after being shown
    // again.
    press->object()->SetActive(false);
    press->object()->SetActive(true);
    h.Seconds(0.5f);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(button->interactable);
    h.TapPath("Canvas/Btn");
    h.Seconds(0.5f);
    EXPECT_EQ(actions, 1);
}

TEST_F(TouchFeedbackTest, TouchSparklesComeFromThePoolAndGoBackAfterTwoSeconds) {
    // Registered under the pool's name before the first tap, so the pool has something to build
    // from. The object is made inactive, which leaves switching it on to the spawn.
    h.engine().resources().RegisterTemplate(EffectMouse::kPool, [this](SceneObject* parent) {
        SceneObject* fx = h.engine().CreateObject("FxTouch", parent, false);
        fx->sizeDelta = {80, 80};
        fx->AddComponent<Image>();
        fx->AddComponent<DespawnObject>();
        return fx;
    });
    SceneObject* layer = h.engine().CreateObject("Fx", canvas);
    // The layer fills the canvas, so the effect's local position is measured from the canvas
    // centre and the tap at (640, 760) becomes (100, -200).
    layer->StretchToParent();
    auto* effect = layer->AddComponent<EffectMouse>();

    h.engine().input().Tap({540 + 100, 960 - 200});
    ASSERT_EQ(layer->childCount(), 1);
    SceneObject* fx = layer->GetChild(0);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_NEAR(fx->localPosition.x, 100, 0.01);
    EXPECT_NEAR(fx->localPosition.y, -200, 0.01);
    h.Seconds(1.9f);
    EXPECT_TRUE(fx->activeSelf());
    // Makes 2.1 seconds in total, just past the two second life that the check at 1.9 was still
    // inside.
    h.Seconds(0.2f);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(h.engine().pools().idleCount(EffectMouse::kPool), 1);

    h.engine().input().Tap({10, 10});  // reuses the idle one
    EXPECT_EQ(layer->childCount(), 1);
    EXPECT_TRUE(fx->activeSelf());
    // Counts spawns and not objects: two taps were served by a single child.
    EXPECT_EQ(effect->spawned(), 2);
}

TEST_F(TouchFeedbackTest, RotateSpinsAHundredDegreesASecond) {
    SceneObject* o = h.engine().CreateObject("Star", canvas);
    o->localScale = {2, 2};
    auto* spin = o->AddComponent<Rotate>();
    // At 100 degrees a second this gives 90 degrees. The turn is shown by scaling the width by the
    // cosine, so 2 shrinks to about 0, while the height stays exactly 2.
    h.Seconds(0.9f);
    EXPECT_NEAR(spin->angleY(), 90, 2.5);
    EXPECT_NEAR(o->localScale.x, 0, 0.1);
    EXPECT_EQ(o->localScale.y, 2);
}

// Adds a carousel to the touch fixture. The pointers stay null until Build is called, so each test
// has to call it first.
class SwipeTest : public TouchFeedbackTest {
protected:
    void Build(int items) {
        SceneObject* bar = h.engine().CreateObject("Scrollbar", canvas);
        slider = bar->AddComponent<Slider>();
        SceneObject* images = h.engine().CreateObject("Images", canvas);
        // Kept inactive until the carousel has its scrollbar, images and colours, since it needs
        // them once it starts running.
        SceneObject* content = h.engine().CreateObject("Content", canvas, false);
        for (int i = 0; i < items; ++i) {
            h.engine().CreateObject(".", content)->AddComponent<Button>();
            // Each item gets one indicator image at the same child index; the carousel matches the
            // two by position.
            h.engine().CreateObject("Image", images)->AddComponent<Image>();
        }
        carousel = content->AddComponent<swipe>();
        carousel->scrollbar = bar;
        carousel->imageContent = images;
        carousel->colors = {Color::White(), Color::Rgba(0xff0000ff)};
        content->SetActive(true);
        h.Frames(1);
    }
    Slider* slider = nullptr;
    swipe* carousel = nullptr;
};

TEST_F(SwipeTest, SnapsToTheNearestItemAndHighlightsIt) {
    Build(5);
    // Five items rest at 0, 0.25, 0.5, 0.75 and 1, so 0.3 is nearest to item 1 and must settle at
    // 0.25. The slider is set to the same value so that both start from one position.
    carousel->scroll_pos = 0.3f;
    slider->SetValue(0.3f);
    h.Seconds(2);
    EXPECT_EQ(carousel->selected(), 1);
    EXPECT_NEAR(slider->value(), 0.25, 0.001);
    SceneObject* content = carousel->object();
    SceneObject* images = carousel->imageContent;
    EXPECT_NEAR(content->GetChild(1)->localScale.x, 1, 0.001);
    EXPECT_NEAR(images->GetChild(1)->localScale.x, 1.2, 0.001);
    // The second colour marks the selected item and the first marks the rest.
    EXPECT_EQ(images->GetChild(1)->GetComponent<Image>()->color, carousel->colors[1]);
    for (int i : {0, 2, 3, 4}) {
        EXPECT_NEAR(content->GetChild(i)->localScale.x, 0.8, 0.001) << i;
        EXPECT_EQ(images->GetChild(i)->GetComponent<Image>()->color, carousel->colors[0]) << i;
    }
}

TEST_F(SwipeTest, TappedItemIsGlidedTo) {
    Build(5);
    carousel->WhichBtnClicked(carousel->object()->GetChild(3)->GetComponent<Button>());
    EXPECT_EQ(carousel->btnNumber, 3);
    // Item 3 of five lies at 3 / 4 = 0.75. The target is set at once, while the slider gets there
    // over the following frames and runIt is cleared on the way.
    EXPECT_FLOAT_EQ(carousel->scroll_pos, 0.75f);
    EXPECT_TRUE(carousel->runIt);
    h.Seconds(2);
    EXPECT_NEAR(slider->value(), 0.75, 0.001);
    EXPECT_FALSE(carousel->runIt);
    EXPECT_EQ(carousel->object()->GetChild(3)->name(), ".");
    EXPECT_EQ(carousel->selected(), 3);
}

}  // namespace
}  // namespace stylora
