/*
 * Tests how tweens behave with the reduced-motion option: a quick move or growth happens while the
 * card is faded out, and a slow move still glides. The harness advances the engine by frames, and
 * the tests compare the card's place and size from one frame to the next with the alpha of its
 * MotionFade. The option is switched on before a tween starts; the last test leaves it alone for
 * comparison.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/ui/MotionFade.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A 200 x 200 card at the middle of the world, which without a camera is the canvas.
SceneObject* Card(test::Harness& h) {
    SceneObject* o = h.engine().CreateObject("Card");
    o->sizeDelta = {200, 200};
    return o;
}

float FadeOf(const SceneObject* o) {
    const auto* fade = o->GetComponent<MotionFade>();
    // A card without the component has no fade at all and counts as fully seen.
    return fade ? fade->alpha : 1;
}

struct QuickCase {
    const char* name;
    // Returns the tween it started, so that the test can attach its own completion callback.
    std::function<TweenRef(Tweens&, SceneObject*)> start;
    // Set on the card before the tween starts; growing from nothing needs 0 here.
    Vec2 scaleBefore;
    Vec2 endPosition, endScale;
};

// A quick move or growth with reduced motion: the card changes place or size
// only in frames it is not seen, ends where and as large as it would have,
// in the same time, seen again.
class QuickTweenWithReducedMotion : public testing::TestWithParam<QuickCase> {};

TEST_P(QuickTweenWithReducedMotion, FadesInsteadOfMoving) {
    test::Harness h;
    comfortOptions->reducedMotion = true;
    SceneObject* o = Card(h);
    o->localScale = GetParam().scaleBefore;
    int done = 0;
    GetParam().start(h.engine().tweens(), o).OnComplete([&] { ++done; });
    Vec2 position = o->localPosition, scale = o->localScale;
    float lowest = 1;
    int frames = 0;
    // The limit of 120 frames ends the loop when a tween never completes; the frame count checked
    // below then fails.
    for (; done == 0 && frames < 120; ++frames) {
        h.Frames(1);
        // From nothing or to nothing is appearing or going, not moving.
        const bool seenBoth = scale.x * scale.y != 0 && o->localScale.x * o->localScale.y != 0;
        const bool changed = seenBoth && (o->localPosition != position || o->localScale != scale);
        // The frame that completes the tween is left out, and the end values are checked after the
        // loop instead.
        if (changed && done == 0) {
            EXPECT_EQ(FadeOf(o), 0) << "changed while seen, frame " << frames;
        }
        position = o->localPosition, scale = o->localScale;
        lowest = std::min(lowest, FadeOf(o));
    }
    // At 60 frames a second, 0.5 seconds make 30 frames.
    EXPECT_EQ(frames, 30) << "half a second, as without the option";
    EXPECT_EQ(o->localPosition, GetParam().endPosition);
    EXPECT_EQ(o->localScale, GetParam().endScale);
    EXPECT_LT(lowest, 0.1f) << "it faded";
    // The fade gets one more frame after completion before the card has to be fully seen.
    h.Frames(1);
    EXPECT_EQ(FadeOf(o), 1) << "seen again at the end";
}

// OutBack overshoots the target size of 2 before settling on it, so that growth changes direction
// and still must not be seen doing so.
const QuickCase kQuick[] = {
    {"Move", [](Tweens& t, SceneObject* o) { return t.MoveLocal(o, {600, 0}, 0.5f); }, {1, 1}, {600, 0}, {1, 1}},
    {"Grow", [](Tweens& t, SceneObject* o) { return t.Scale(o, 2, 0.5f).SetEase(Ease::OutBack); }, {1, 1}, {0, 0}, {2, 2}},
    {"GrowFromNothing", [](Tweens& t, SceneObject* o) { return t.Scale(o, 1, 0.5f); }, {0, 0}, {0, 0}, {1, 1}},
    {"ShrinkToNothing", [](Tweens& t, SceneObject* o) { return t.Scale(o, 0, 0.5f); }, {1, 1}, {0, 0}, {0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, QuickTweenWithReducedMotion, testing::ValuesIn(kQuick),
                         [](const testing::TestParamInfo<QuickCase>& info) { return std::string(info.param.name); });

TEST(ReducedMotionTweens, AMoveUnderTheBoundStillGlides) {
    test::Harness h;
    comfortOptions->reducedMotion = true;
    SceneObject* o = Card(h);
    // At a steady pace, half of the one second covers half of the 40 units, hence the 20 expected
    // below.
    h.engine().tweens().MoveLocal(o, {40, 0}, 1).SetEase(Ease::Linear);  // 40 units a second
    h.Seconds(0.5f);
    EXPECT_NEAR(o->localPosition.x, 20, 1);
    EXPECT_EQ(FadeOf(o), 1);
}

TEST(ReducedMotionTweens, AMoveAndAGrowthTogetherHideTheCardTogether) {
    test::Harness h;
    comfortOptions->reducedMotion = true;
    SceneObject* o = Card(h);
    h.engine().tweens().MoveLocal(o, {600, 0}, 0.5f);
    h.engine().tweens().Scale(o, 0.2f, 1.f);  // its own fade lasts twice as long: the lower one shows
    // 60 frames last as long as the one-second growth, so they cover the whole half-second move.
    for (int i = 0; i < 60; ++i) {
        const Vec2 before = o->localPosition;
        h.Frames(1);
        if (o->localPosition != before) {
            EXPECT_EQ(FadeOf(o), 0) << "frame " << i;
        }
    }
}

TEST(ReducedMotionTweens, AFadeKilledHalfwayLeavesTheCardSeen) {
    test::Harness h;
    comfortOptions->reducedMotion = true;
    SceneObject* o = Card(h);
    TweenRef move = h.engine().tweens().MoveLocal(o, {600, 0}, 1);
    h.Seconds(0.25f);
    // Makes sure the card is already partly faded; killing the tween earlier would prove nothing.
    ASSERT_LT(FadeOf(o), 0.7f);
    move.Kill();
    // The card is checked one frame after the kill, not straight after the call.
    h.Frames(1);
    EXPECT_EQ(FadeOf(o), 1);
}

TEST(ReducedMotionTweens, WithoutTheOptionAQuickMoveGlides) {
    test::Harness h;
    SceneObject* o = Card(h);
    h.engine().tweens().MoveLocal(o, {600, 0}, 0.5f).SetEase(Ease::Linear);
    h.Seconds(0.25f);
    // Half of the 0.5 seconds covers half of 600. The move makes 20 units a frame, so a tolerance
    // of 15 allows less than one frame of difference.
    EXPECT_NEAR(o->localPosition.x, 300, 15);
    // Without the option not even the component is added, which is stricter than an alpha of 1.
    EXPECT_EQ(o->GetComponent<MotionFade>(), nullptr);
}

}  // namespace
}  // namespace stylora
