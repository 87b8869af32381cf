/*
 * Checks the easing curves as plain functions of progress, and the tweens by starting them on
 * scene objects and stepping a harness through time. Each tween test then reads the animated value
 * itself, along with a completion counter or the number of active tweens where these matter. The
 * times stepped are chosen against each tween's delay and duration, so changing one without the
 * other changes what is being tested.
 */
#include <gtest/gtest.h>

#include "platform/Comfort.h"
#include "platform/Easing.h"
#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

namespace stylora {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop runs over the enum's numeric values up to InOutElastic, so a curve declared after
    // that one would not be covered here.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.f), 0.f, 1e-4f) << EaseName(ease);
        EXPECT_NEAR(Evaluate(ease, 1.f), 1.f, 1e-4f) << EaseName(ease);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f) << "OutBack overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f) << "InBack pulls back first";
}

// With reduced motion nothing overshoots, bounces or wobbles: every curve
// rises steadily from 0 to 1, and the plain curves are left as they are.
TEST(Easing, ReducedMotionGlidesTheSpringyCurves) {
    test::Harness h;
    // The reference is read before the option is switched on; the last check needs it to show that
    // a plain curve keeps its exact value.
    const float plainBefore = Evaluate(Ease::OutQuad, 0.3f);
    comfortOptions->reducedMotion = true;
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
        const Ease ease = static_cast<Ease>(e);
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            const float v = Evaluate(ease, static_cast<float>(i) / 100);
            // Each sample is held against the one before it in steps of 0.01, with a small
            // allowance for float rounding.
            EXPECT_GE(v, last - 1e-5f) << EaseName(ease) << " goes back at " << i;
            EXPECT_LE(v, 1 + 1e-5f) << EaseName(ease) << " overshoots at " << i;
            last = v;
        }
        EXPECT_NEAR(last, 1, 1e-4f) << EaseName(ease);
    }
    EXPECT_EQ(Evaluate(Ease::OutQuad, 0.3f), plainBefore);
}

TEST(Tweens, MoveWithDelayAndEaseThenCallBackOnce) {
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("Card");
    int done = 0;
    // The half-second delay comes on top of the one-second duration, so the move ends at 1.5 s. At
    // 1.0 s it is half done and x is about 50; the tolerance of 2 units equals 0.02 s of travel.
    // The last step reaches 1.6 s, just past the end.
    h.engine().tweens().MoveLocal(o, {100, 0}, 1.0f).Delay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    h.Seconds(0.5f);
    EXPECT_NEAR(o->localPosition.x, 0, 0.1f);
    h.Seconds(0.5f);
    EXPECT_NEAR(o->localPosition.x, 50, 2);
    h.Seconds(0.6f);
    EXPECT_FLOAT_EQ(o->localPosition.x, 100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(h.engine().tweens().activeCount(), 0);
}

TEST(Tweens, EndQuietlyWhenTheTargetIsDestroyed) {
    test::Harness h;
    SceneObject* popup = h.engine().CreateObject("Popup");
    auto* group = popup->AddComponent<AlphaGroup>();
    int done = 0;
    h.engine().tweens().Fade(group, 0, 1.0f).OnComplete([&] { ++done; });
    h.Seconds(0.3f);
    h.engine().Destroy(popup);
    // The fade would have ended 0.7 s after this point, so two seconds leave ample time for a
    // wrong callback to show up.
    h.Seconds(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(h.engine().tweens().activeCount(), 0);
    EXPECT_TRUE(h.errors().empty());
}

TEST(Tweens, KeepRunningWhileInactiveAndKillCanComplete) {
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("Bar");
    auto* img = o->AddComponent<Image>();
    img->fillAmount = 0;
    auto fill = h.engine().tweens().Fill(img, 1, 1.0f);
    o->SetActive(false);
    h.Seconds(0.5f);
    EXPECT_GT(img->fillAmount, 0.4f);
    int done = 0;
    // The callback is attached while the tween is already running. Kill(true) then jumps to the
    // end value and calls back at once, with no further time stepped.
    fill.OnComplete([&] { ++done; }).Kill(true);
    EXPECT_FLOAT_EQ(img->fillAmount, 1);
    EXPECT_EQ(done, 1);
    fill.Kill(true);  // a dead tween ignores further calls
    EXPECT_EQ(done, 1);
}

TEST(Tweens, StandStillAtTimeScaleZeroUnlessRealtime) {
    test::Harness h;
    SceneObject* a = h.engine().CreateObject("A");
    SceneObject* b = h.engine().CreateObject("B");
    h.engine().tweens().Scale(a, 2, 1.0f);
    h.engine().tweens().Scale(b, 2, 1.0f).Realtime();
    // The scale is set to zero after both tweens have started, so it has to act on running tweens.
    // The 1.1 s stepped next still counts as real time, which is why b finishes its one-second
    // tween while a has not moved.
    h.engine().time().timeScale = 0;
    h.Seconds(1.1f);
    EXPECT_FLOAT_EQ(a->localScale.x, 1);
    EXPECT_FLOAT_EQ(b->localScale.x, 2);
}

}  // namespace
}  // namespace stylora
