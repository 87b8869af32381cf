#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A playing animator moves what is drawn (and its children) on top of the
// object's own transform; switched off, the object is drawn as it stands.
TEST(AnimatorPoseTest, PlayingClipsMoveTheDrawingAndStopWhenSwitchedOff) {
    test::Harness h;
    SceneObject* canvas = h.engine().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* badge = h.engine().CreateObject("Badge", canvas);
    badge->sizeDelta = {100, 100};
    badge->localScale = {2, 2};  // a tween's scale stays in force under the clip
    SceneObject* child = h.engine().CreateObject("Child", badge);
    auto* animator = badge->AddComponent<Animator>();
    auto drawn = [&](SceneObject* o) {
        DrawList list;
        list.Build(h.engine());
        for (auto& item : list.items())
            if (item.object == o) return item;
        ADD_FAILURE() << "not drawn";
        return DrawList::Item{};
    };
    struct Case {
        const char* clip;
        float seconds;
        float scale, rotationSin, dy, alpha;
    };
    const Case cases[] = {
        {"", 0.2f, 2 * 1.06f, 0, 0, 1},        // pulse: a quarter period in, at its largest
        {"wobble", 0.15f, 2, 0.1045f, 0, 1},   // six degrees
        {"float", 0.5f, 2, 0, 20, 1},          // ten units up, times the scale of 2
        {"blink", 0.2f, 2, 0, 0, 1},
        {"blink", 0.6f, 2, 0, 0, 0.4f},
        {"press", 0.1f, 2 * 0.9f, 0, 0, 1},    // pushed in halfway through
        {"press", 0.5f, 2, 0, 0, 1},           // and back, staying there
    };
    for (const Case& c : cases) {
        animator->clip = c.clip;
        animator->Restart();
        h.Seconds(c.seconds);
        auto item = drawn(badge);
        EXPECT_NEAR(std::hypot(item.toCanvas.a, item.toCanvas.b), c.scale, 0.02f) << c.clip;
        EXPECT_NEAR(item.toCanvas.b / std::hypot(item.toCanvas.a, item.toCanvas.b), c.rotationSin, 0.01f) << c.clip;
        EXPECT_NEAR(item.toCanvas.ty - 960, c.dy, 0.5f) << c.clip;
        EXPECT_NEAR(item.alpha, c.alpha, 0.02f) << c.clip;
        EXPECT_NEAR(drawn(child).alpha, c.alpha, 0.02f) << "children follow";
    }
    animator->clip = "";
    h.Seconds(0.2f);
    animator->SetEnabled(false);
    EXPECT_FLOAT_EQ(drawn(badge).toCanvas.a, 2);
    EXPECT_FLOAT_EQ(drawn(child).toCanvas.a, 2);

    animator->clip = "no-such-clip";
    animator->SetEnabled(true);
    h.Frames(2);
    EXPECT_FLOAT_EQ(drawn(badge).toCanvas.a, 2);
    EXPECT_EQ(h.warnings().size(), 1u);
}

}  // namespace
}  // namespace stylora
