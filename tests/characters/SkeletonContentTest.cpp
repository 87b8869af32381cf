/*
 * Holds the shipped skeleton files to what the game asks of them: skins and animations by name,
 * loops without a jump, dances that visibly move, and a curtain that covers the stage when closed
 * and clears it when open. The motion checks pose a Skeleton at chosen times and measure where its
 * bones or attachments end up. For that an animation must be applied first and the world
 * transforms updated after it, because positions are read from the world transforms.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/SkeletonLibrary.h"
#include "content/SkinAsset.h"
#include "core/GameTypes.h"
#include "platform/Resources.h"
#include "platform/skeleton/Skeleton.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// Where a bone's end sits in skeleton space at some time of an animation.
Vec2 BoneAt(const SkeletonData& data, const Animation& a, float time, int bone) {
    // A new skeleton for each call, so nothing of an earlier pose is left in bones that this
    // animation does not move.
    Skeleton s(data);
    a.Apply(s, time, true);
    s.UpdateWorldTransform();
    // The bone's own origin carried into skeleton space. Length and rotation of the bone itself do
    // not enter into it.
    return s.bone(bone).world.Apply({0, 0});
}

class ShippedSkeletons : public ::testing::Test {
protected:
    test::Harness h;
    // Bound from h's engine, so it has to stay declared after h.
    SkeletonLibrary& library = SkeletonLibrary::Get(h.engine());
};

TEST_F(ShippedSkeletons, EveryLookSetHasItsSixSlotSkinsOnTheGirl) {
    const SkeletonData& girl = library.girl();
    SkinAsset catalogue = SkinAsset::Load(h.engine().resources());
    for (const auto& topic : catalogue.topics)
        for (const auto& lookSet : topic.Skins)
            for (int slot = 1; slot <= 6; ++slot) {
                // Skins are named by look set and slot, such as "Bar1/Shirt", and the first
                // attachment of that skin must then name the sprite "att/Bar1/Shirt". The picture
                // is looked up by that text, so a mismatch would leave the piece without its
                // picture.
                std::string name = lookSet.nameTopic + "/" + std::string(SkinName(static_cast<Skin>(slot)));
                const auto* skin = girl.FindSkin(name);
                ASSERT_NE(skin, nullptr) << name;
                // Needed before entries()[0] is read on the next line.
                ASSERT_FALSE(skin->entries().empty()) << name;
                EXPECT_EQ(skin->entries()[0].attachment->spriteName,
                          "att/" + lookSet.nameTopic + "/" + std::string(SkinName(static_cast<Skin>(slot))));
            }
    EXPECT_NE(girl.FindSkin(SkeletonLibrary::kBodySkin), nullptr);
    EXPECT_NE(girl.FindSkin(SkeletonLibrary::kBaseSkin), nullptr);
    // Compares addresses: a second Get must return the same library, not an equal copy.
    EXPECT_EQ(&SkeletonLibrary::Get(h.engine()), &library) << "loaded once per run";
}

TEST_F(ShippedSkeletons, EveryAnimationTheGameNamesExists) {
    std::vector<std::string> girl = {"Idle", "Idle2", "Idle3", "Idle4", "Win", "Lose", "Left", "Right"};
    for (int i = 1; i <= 8; ++i) girl.push_back("Dance_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) girl.push_back("Right_" + std::to_string(i)), girl.push_back("Wrong_" + std::to_string(i));
    for (const auto& name : girl) {
        const Animation* a = library.girl().FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        // Existing is not enough: an animation with no length or a very short one fails as well.
        EXPECT_GT(a->duration(), 0.5f) << name;
    }
    for (const char* name : {"New", "Idle"}) EXPECT_NE(library.cat().FindAnimation(name), nullptr) << name;
    for (const char* name : {"Close", "Open_Idle"}) EXPECT_NE(library.curtain().FindAnimation(name), nullptr) << name;
}

TEST_F(ShippedSkeletons, IdlesAndDancesLoopWithoutAJumpAndDancesMoveHandsOrHead) {
    const SkeletonData& girl = library.girl();
    // The bones whose paths are measured, for idles and dances alike.
    const int ends[] = {girl.FindBone("hand_l"), girl.FindBone("hand_r"), girl.FindBone("head")};
    for (const char* idle : {"Idle", "Idle2", "Idle3", "Idle4"}) {
        const Animation& a = girl.GetAnimation(idle);
        // The last pose is taken a millisecond before the end. With looping on, the exact end may
        // wrap round to time 0, and the start would then be compared with itself.
        for (int hand : ends)
            EXPECT_LT((BoneAt(girl, a, a.duration() - 1e-3f, hand) - BoneAt(girl, a, 0, hand)).Length(), 0.05f)
                << idle << " must loop without a jump";
    }
    for (int i = 1; i <= 8; ++i) {
        const Animation& dance = girl.GetAnimation("Dance_" + std::to_string(i));
        // The greatest distance that any of the three bones gets from its own starting point, not
        // the length of its path. It is shared by all three, so one lively hand is enough for a
        // dance to pass.
        float travel = 0;
        for (int hand : ends) {
            Vec2 start = BoneAt(girl, dance, 0, hand);
            // Samples every tenth of a second, so a shorter flick between two samples can be
            // missed.
            for (float t = 0; t < dance.duration(); t += 0.1f)
                travel = std::max(travel, (BoneAt(girl, dance, t, hand) - start).Length());
            Vec2 end = BoneAt(girl, dance, dance.duration() - 1e-3f, hand);
            EXPECT_LT((end - start).Length(), 0.05f) << dance.name() << " must end where it starts";
        }
        EXPECT_GT(travel, 0.6f) << dance.name() << " hardly moves: a dance must read as a dance";
    }
}

TEST_F(ShippedSkeletons, TheCurtainClosesOverTheMiddleOfTheStage) {
    const SkeletonData& curtain = library.curtain();
    const Animation& close = curtain.GetAnimation("Close");
    Skeleton s(curtain);
    // Without looping, the full duration gives the final, closed pose.
    close.Apply(s, close.duration(), false);
    s.UpdateWorldTransform();
    for (const auto& slot : s.slots()) {
        const Attachment* a = slot.attachment;
        ASSERT_NE(a, nullptr);
        float x = s.bone(slot.data().bone).world.Apply(a->position).x;
        // The distance of the drape's centre from the middle, less half its width. A centre at 2.5
        // with a width of 6 gives -0.5, so its inner edge lies half a unit past the middle; a
        // positive result would leave a gap.
        EXPECT_LT(std::abs(x) - a->size.x / 2, 0.0f) << "a closed drape reaches past the middle";
    }
}

// Open, the drapes stand off the canvas (5.4 units each side of the middle),
// their sway included: no red edge shows at the sides of the stage or the show.
TEST_F(ShippedSkeletons, TheOpenCurtainSwaysOutOfSight) {
    const SkeletonData& curtain = library.curtain();
    const Animation& open = curtain.GetAnimation("Open");
    const Animation& idle = curtain.GetAnimation("Open_Idle");
    constexpr float kHalfCanvas = 5.4f, kHalfHeight = 9.6f;
    for (float t = 0; t <= idle.duration(); t += 0.1f) {
        // Built anew for each sample, then posed in the order the game shows it: the end of Open
        // first and the idle on top. Whatever the idle does not move stays where Open left it.
        Skeleton s(curtain);
        open.Apply(s, open.duration(), false);
        idle.Apply(s, t, true);
        s.UpdateWorldTransform();
        for (const auto& slot : s.slots()) {
            const Attachment* a = slot.attachment;
            ASSERT_NE(a, nullptr);
            const Affine2& world = s.bone(slot.data().bone).world;
            // Both ends of the canvas are tested because a drape that is tilted by its sway can
            // clear the edge at one end and show at the other.
            for (float y : {-kHalfHeight, kHalfHeight}) {
                // The drape's edge towards the middle, at the canvas's top and bottom.
                const float side = world.Apply(a->position).x < 0 ? 1.f : -1.f;
                // A point on the inner edge in the bone's own space. A drape left of the middle
                // has that edge on its right, so side is 1, and the other way round. The
                // attachment's y cancels out: position (1, 2), width 6, side -1 and y 9.6 give
                // (-2, 9.6).
                const Vec2 local = a->position + Vec2{side * a->size.x / 2, y - a->position.y};
                EXPECT_GT(std::abs(world.Apply(local).x), kHalfCanvas) << slot.data().name << " at t " << t;
            }
        }
    }
}

}  // namespace
}  // namespace stylora
