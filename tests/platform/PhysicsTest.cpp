/*
 * Lets the engine's 2D physics run for a while and checks where bodies end up. Box and Ball build
 * the scenes; the tests then change gravity, scale, colliders, bodies or activity and compare
 * positions, mostly with a tolerance that leaves room for the solver. The floor's top is at y = 0
 * and a full-size ball has radius 0.5, so a ball at rest on the floor sits at y = 0.5.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A floor and two walls around the origin, `width` units apart inside.
void Box(Engine& e, float width = 4) {
    auto wall = [&](const char* name, Vec2 at, Vec2 size) {
        SceneObject* o = e.CreateObject(name);
        o->localPosition = at;
        o->AddComponent<BoxCollider2D>()->size = size;
    };
    wall("Floor", {0, -0.5f}, {4, 1});
    // Half a wall's thickness is added so that the inner faces are `width` apart: with 1.5 the
    // centres are at -1.25 and 1.25, the faces at -0.75 and 0.75.
    wall("Left", {-width / 2 - 0.5f, 2}, {1, 6});
    wall("Right", {width / 2 + 0.5f, 2}, {1, 6});
}

SceneObject* Ball(Engine& e, Vec2 at, float scale = 1) {
    SceneObject* o = e.CreateObject("Ball");
    o->localPosition = at;
    o->localScale = {scale, scale};
    o->AddComponent<CircleCollider2D>()->radius = 0.5f;
    o->AddComponent<Rigidbody2D>();
    return o;
}

TEST(Physics, BallsFallIntoTheBoxAndSettleOnTheFloorAndEachOther) {
    test::Harness h;
    Box(h.engine(), 1.5f);  // too narrow for two balls side by side
    SceneObject* low = Ball(h.engine(), {0, 3});
    SceneObject* high = Ball(h.engine(), {0.1f, 5});
    h.Seconds(5);
    EXPECT_NEAR(low->localPosition.y, 0.5f, 0.05f) << "rests on the floor";
    // The centres can lie at most 0.5 apart sideways in this box, so the upper ball touches from
    // about 0.87 higher, near y = 1.37; 0.9 leaves slack.
    EXPECT_GT(high->localPosition.y, 0.9f) << "rests on the other ball, not inside it";
    EXPECT_LT(high->localPosition.x - low->localPosition.x, 1.01f);
    EXPECT_LT(std::abs(low->GetComponent<Rigidbody2D>()->velocity().y), 0.05f);
}

TEST(Physics, GravityScaleZeroHoldsABodyAndAJumpHomeMovesIt) {
    test::Harness h;
    Box(h.engine());
    SceneObject* ball = Ball(h.engine(), {0, 3});
    ball->GetComponent<Rigidbody2D>()->gravityScale = 0;
    h.Seconds(1);
    EXPECT_FLOAT_EQ(ball->localPosition.y, 3);
    ball->GetComponent<Rigidbody2D>()->gravityScale = 1;
    h.Seconds(2);
    EXPECT_NEAR(ball->localPosition.y, 0.5f, 0.05f);
    ball->localPosition = {1, 4};  // game code puts it back
    h.Frames(1);
    // One frame of falling moves it very little, so it is still close to 4 if the body took the
    // new position.
    EXPECT_GT(ball->localPosition.y, 3.9f);
    EXPECT_NEAR(ball->localPosition.x, 1, 0.01f);
}

TEST(Physics, AShrunkBallStillRestsOnTheFloorAndGrowsAgainstIt) {
    test::Harness h;
    Box(h.engine());
    SceneObject* ball = Ball(h.engine(), {0, 3}, 0);
    h.Seconds(2);
    // Scale 0 would give radius 0; the physics keeps the circle at kMinRadius instead, and that is
    // the height it rests at.
    EXPECT_NEAR(ball->localPosition.y, Physics2D::kMinRadius, 0.02f) << "does not fall through the floor";
    h.engine().tweens().Scale(ball, 1, 0.3f);
    h.Seconds(2);
    EXPECT_NEAR(ball->localPosition.y, 0.5f, 0.05f) << "its circle grew with its scale";
}

TEST(Physics, RemovingTheRigidBodyLeavesAStaticColliderAndAddingOneMakesItFallAgain) {
    test::Harness h;
    Box(h.engine());
    SceneObject* ball = Ball(h.engine(), {0, 3});
    h.Seconds(0.2f);
    h.engine().Destroy(ball->GetComponent<Rigidbody2D>());
    // The component goes at the end of the frame, so the height is read only after that.
    h.Frames(1);
    const float y = ball->localPosition.y;
    h.Seconds(1);
    EXPECT_FLOAT_EQ(ball->localPosition.y, y) << "no body falls";
    SceneObject* other = Ball(h.engine(), {0, 5});
    h.Seconds(2);
    EXPECT_GT(other->localPosition.y, y + 0.9f) << "the static ball still collides";
    ball->AddComponent<Rigidbody2D>();
    h.Seconds(3);
    EXPECT_LT(ball->localPosition.y, y - 0.5f);
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    h.Seconds(1);
    // The floor's underside is at y = -1, so the ball's centre has passed right through it.
    EXPECT_LT(ball->localPosition.y, -1) << "without its collider it falls through the floor";
}

TEST(Physics, HiddenAndDestroyedObjectsLeaveThePhysics) {
    test::Harness h;
    SceneObject* ball = Ball(h.engine(), {0, 3});
    EXPECT_EQ(h.engine().physics().bodyCount(), 1);
    ball->SetActive(false);
    EXPECT_EQ(h.engine().physics().bodyCount(), 0);
    ball->SetActive(true);
    EXPECT_EQ(h.engine().physics().bodyCount(), 1);
    h.engine().Destroy(ball);
    // Hiding takes effect inside the call, destroying only once a frame has run.
    h.Frames(1);
    EXPECT_EQ(h.engine().physics().bodyCount(), 0);
}

}  // namespace
}  // namespace stylora
