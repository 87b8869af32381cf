#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "live/LiveFixture.h"
#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorPose.h"

namespace stylora::test {
namespace {

using ReducedMotionShow = LiveFixture;

// The fastest an animated object may move or turn with reduced motion: not at
// all; and how fast its alpha may change, per second.
constexpr float kStill = 1e-4f;
constexpr float kMostAlphaPerSecond = 0.5f;

struct Motion {
    float move = 0, alphaRate = 0;
    int animated = 0;
};

// A whole show, from the rival's arrival through the verdict's confetti,
// rays and sparkles, read frame by frame from every playing animator of the scene.
Motion PlayShowWatching(GameHarness& h) {
    Motion m;
    std::map<const Animator*, float> alphaBefore;
    const float frame = 1.f / 60;
    for (int i = 0; i < 60 * 22; ++i) {
        h.Frames(1);
        h.engine().ForEachObject([&](SceneObject& o) {
            const auto* animator = o.GetComponent<Animator>();
            if (!animator || !animator->enabled() || !o.activeInHierarchy()) return;
            const AnimatorPose pose = PoseOf(*animator);
            const Affine2& t = pose.transform;
            m.move = std::max({m.move, std::fabs(t.tx), std::fabs(t.ty), std::fabs(t.a - 1), std::fabs(t.d - 1),
                               std::fabs(t.b), std::fabs(t.c)});
            if (auto it = alphaBefore.find(animator); it != alphaBefore.end())
                m.alphaRate = std::max(m.alphaRate, std::fabs(pose.alpha - it->second) / frame);
            alphaBefore[animator] = pose.alpha;
            ++m.animated;
        });
    }
    return m;
}

TEST_F(ReducedMotionShow, NothingAnimatedMovesAndFadesStaySlow) {
    h.engine().prefs().SetInt(ComfortOptions::kReducedMotion, 1);
    OpenShow(ModePlay::MainMode, 6);
    ASSERT_TRUE(comfortOptions->reducedMotion) << "read from the store as the scene started";
    const Motion m = PlayShowWatching(h);
    EXPECT_GT(m.animated, 0);
    EXPECT_LT(m.move, kStill) << "an animator still moves, turns or scales its object";
    EXPECT_LE(m.alphaRate, kMostAlphaPerSecond);
}

TEST_F(ReducedMotionShow, WithoutItTheSameShowMoves) {
    OpenShow(ModePlay::MainMode, 6);
    const Motion m = PlayShowWatching(h);
    EXPECT_GT(m.move, 0.05f) << "the watch would see motion";
}

}  // namespace
}  // namespace stylora::test
