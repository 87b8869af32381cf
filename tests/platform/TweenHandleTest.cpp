/*
 * Ends a first tween in one of four ways, starts a second on another object, then uses the first
 * tween's handle in every way the test knows and checks that the second runs undisturbed. A table
 * drives the four endings, each with a fresh harness and the number of completions the first tween
 * should have reported.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// However tween A ended, its handle stays A's: once tween B has taken A's
// place, everything done through A's handle leaves B alone.
TEST(TweenHandles, AnEndedTweensHandleNeverReachesTheTweenThatReusedItsPlace) {
    enum class End { Completed, Killed, KilledComplete, TargetDestroyed };
    struct Case {
        End end;
        const char* name;
        int aCompletions;
    } cases[] = {
        {End::Completed, "ran to its end", 1},
        {End::Killed, "was killed", 0},
        {End::KilledComplete, "was killed with completion", 1},
        {End::TargetDestroyed, "lost its target", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tween A ") + c.name);
        // A harness for each case keeps tweens and counters from carrying over to the next ending.
        test::Harness h;
        Tweens& tweens = h.engine().tweens();
        SceneObject* cardA = h.engine().CreateObject("CardA");
        SceneObject* cardB = h.engine().CreateObject("CardB");
        int aDone = 0, bDone = 0, lateDone = 0;
        TweenRef a = tweens.Scale(cardA, 2, 0.2f).OnComplete([&] { ++aDone; });
        switch (c.end) {
            case End::Completed: h.Seconds(0.3f); break;
            case End::Killed: a.Kill(); break;
            case End::KilledComplete: a.Kill(true); break;
            case End::TargetDestroyed:
                h.engine().Destroy(cardA);
                // Frames are run after Destroy so that the tween manager gets to notice the lost
                // target before the count is checked.
                h.Frames(2);
                break;
        }
        // This is an ASSERT because the rest means nothing unless the first tween has already
        // given up its place.
        ASSERT_EQ(tweens.activeCount(), 0);
        EXPECT_FALSE(a.IsActive());

        TweenRef b = tweens.Scale(cardB, 3, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++bDone; });
        EXPECT_TRUE(b.IsActive());
        EXPECT_FALSE(a.IsActive()) << "A's handle does not come back to life with B";
        // Each setter would show if it reached B: a 5 s delay would hold B at scale 1, and the
        // callback would raise lateDone.
        a.Delay(5).SetEase(Ease::OutBounce).Realtime().OnComplete([&] { ++lateDone; });
        a.Kill();
        a.Kill(true);
        EXPECT_TRUE(b.IsActive()) << "killing A's handle killed B";
        EXPECT_EQ(cardB->localScale, (Vec2{1, 1})) << "B did not jump to its end";
        EXPECT_EQ(bDone, 0);

        // Linear from 1 to 3 over 1 s gives 1 + 2 * 0.5 = 2 at the halfway point. The next step
        // reaches 1.05 s, just past the end.
        h.Seconds(0.5f);
        EXPECT_NEAR(cardB->localScale.x, 2, 0.05f) << "B keeps its own delay, ease and clock";
        h.Seconds(0.55f);
        EXPECT_FLOAT_EQ(cardB->localScale.x, 3);
        EXPECT_EQ(bDone, 1);
        EXPECT_EQ(lateDone, 0) << "a completion set through A's handle never runs";
        EXPECT_EQ(aDone, c.aCompletions);
        EXPECT_FALSE(b.IsActive());
    }
}

}  // namespace
}  // namespace stylora
