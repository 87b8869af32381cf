/*
 * Follows the skeleton runtime from a JSON document to drawn sprites, using one small document in
 * place of real art. The loader turns it into SkeletonData, a Skeleton holds the current pose, and
 * an Animation or AnimationState changes that pose; the last test runs the same chain inside a
 * screen component. Skeletons and states are built on the data, so each test creates the data
 * first and keeps it to the end. The arm's setup rotation is 90 degrees and rotation keys are
 * added to it, so expected angles are written as 90 plus the key.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/SkeletonJson.h"
#include "platform/Errors.h"
#include "platform/Sprite.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "support/Harness.h"

namespace stylora {
namespace {

using Json = nlohmann::ordered_json;

// Two bones, two slots; skins "a" and "b" share the slot "top"/"pic" key.
const char* kFixture = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90}],
  "slots": [{"name": "top", "bone": "arm", "attachment": "pic"}, {"name": "low", "bone": "root", "attachment": "pic"}],
  "skins": {
    "a": {"top": {"pic": {"sprite": "att/a/top", "width": 2, "height": 2}},
          "low": {"pic": {"sprite": "att/a/low", "width": 2, "height": 2}}},
    "b": {"top": {"pic": {"sprite": "att/b/top", "width": 4, "height": 2, "x": 1}}}
  },
  "animations": {
    "Turn": {"bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}},
    "Ease": {"curve": "smooth", "bones": {"arm": {"rotate": [[0, 0], [1, 100]]}}},
    "Step": {"duration": 3, "bones": {"arm": {"translate": [[0, 0, 0, "stepped"], [2, 5, 5]]}},
             "slots": {"low": {"attachment": [[0, "pic"], [1, null]], "color": [[0, "ffffffff"], [2, "ffffff00"]]}}}
  }
})";

std::unique_ptr<SkeletonData> Fixture() { return SkeletonJson::Read("fixture", Json::parse(kFixture)); }

float Deg(const Bone& b) { return b.rotation; }

TEST(SkeletonRuntime, SetupPoseChainsBonesToSkeletonSpace) {
    auto data = Fixture();
    Skeleton skeleton(*data);
    const Bone& arm = skeleton.bone(data->FindBone("arm"));
    // The turn takes (1, 0) to (0, 1), and the arm's position (10, 0) is then added, giving (10,
    // 1). No update call is needed after construction.
    Vec2 tip = arm.world.Apply({1, 0});  // one unit along the arm, turned 90 degrees
    EXPECT_NEAR(tip.x, 10, 1e-4);
    EXPECT_NEAR(tip.y, 1, 1e-4);
}

TEST(SkeletonRuntime, MergedSkinTakesLaterAttachmentsAndRefillsWithoutGrowing) {
    auto data = Fixture();
    SkeletonSkin merged("combined");
    // Counts distinct slot and name pairs, not attachments: the fixture has three attachments but
    // two keys, because top/pic occurs in both skins.
    merged.Reserve(data->distinctAttachmentKeys());
    const size_t capacity = merged.capacity();
    for (int round = 0; round < 3; ++round) {
        // Clearing must drop the entries but keep the storage, or the capacity check below would
        // fail on a later round.
        merged.Clear();
        merged.AddSkin(*data->FindSkin("a"));
        merged.AddSkin(*data->FindSkin("b"));
        ASSERT_EQ(merged.entries().size(), 2u);
        EXPECT_EQ(merged.capacity(), capacity) << "a refill must reuse the storage";
    }
    Skeleton skeleton(*data);
    // Each slot looks up its own attachment name, "pic" in both, in the merged skin. Slots keep
    // document order, so 0 is "top" and 1 is "low".
    skeleton.SetSkin(&merged);
    EXPECT_EQ(skeleton.slots()[0].attachment->spriteName, "att/b/top") << "b comes later and replaces a";
    EXPECT_EQ(skeleton.slots()[1].attachment->spriteName, "att/a/low") << "a slot b lacks keeps a's picture";
    // Without a skin the name "pic" leads nowhere, so the slot ends up with no attachment.
    skeleton.SetSkin(nullptr);
    EXPECT_EQ(skeleton.slots()[0].attachment, nullptr);
}

TEST(SkeletonRuntime, SamplingFollowsTheKeyCurves) {
    auto data = Fixture();
    Skeleton skeleton(*data);
    const int arm = data->FindBone("arm");
    // The eased value is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and times the key
    // of 100 it adds 15.625 degrees.
    struct Case { const char* animation; float time; bool loop; float rotation; };
    const Case cases[] = {
        {"Turn", 0.5f, false, 90 + 45},      // linear, added to the setup rotation
        {"Turn", 1.25f, true, 90 + 22.5f},   // a loop wraps into the duration
        {"Turn", 5.0f, false, 90 + 90},      // held at the end once over
        {"Ease", 0.25f, false, 90 + 15.625f} // smoothstep(0.25) = 0.15625
    };
    for (const auto& c : cases) {
        // Starts each case from the same pose, whatever the previous animation left behind.
        skeleton.SetToSetupPose();
        data->GetAnimation(c.animation).Apply(skeleton, c.time, c.loop);
        EXPECT_NEAR(Deg(skeleton.bone(arm)), c.rotation, 1e-3) << c.animation << " at " << c.time;
    }
    const Animation& step = data->GetAnimation("Step");
    EXPECT_FLOAT_EQ(step.duration(), 3) << "an explicit duration beats the last key";
    EXPECT_FLOAT_EQ(data->GetAnimation("Turn").duration(), 1) << "otherwise the last key";
    skeleton.SetToSetupPose();
    // At 1.9 s the stepped translate key still holds its offset of 0, so the arm stays at its
    // setup position. Alpha falls from 1 to 0 over 2 s, which leaves 1 - 1.9 / 2 = 0.05.
    step.Apply(skeleton, 1.9f, false);
    EXPECT_EQ(skeleton.bone(arm).position, (Vec2{10, 0})) << "stepped keys hold until the next";
    EXPECT_EQ(skeleton.slots()[1].attachment, nullptr) << "the attachment key hid the slot";
    EXPECT_NEAR(skeleton.slots()[1].color.a, 0.05f, 1e-3);
}

TEST(SkeletonRuntime, AnimationStateLoopsCompletesAndRefusesUnknownNames) {
    auto data = Fixture();
    Skeleton skeleton(*data);
    AnimationState state(data.get());
    EXPECT_EQ(state.currentName(), "");
    EXPECT_THROW(state.SetAnimation(0, "Fly", true), LookupError);
    // Track 0 is accepted and track 1 is out of range, even with a known animation name.
    EXPECT_THROW(state.SetAnimation(1, "Turn", true), std::out_of_range);

    state.SetAnimation(0, "Turn", false);
    state.Update(0.5f);
    EXPECT_FALSE(state.current()->IsComplete());
    // 0.5 + 0.6 = 1.1 s, past the one-second duration; the pose is then held at the last key, 90 +
    // 90 = 180.
    state.Update(0.6f);
    EXPECT_TRUE(state.current()->IsComplete());
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.bone(1).rotation, 180, 1e-3);

    // Setting the same animation again starts it from zero: 2.5 s gives two full loops, where time
    // carried over from before would give 3.6 s and three. A looping entry does not become
    // complete.
    state.SetAnimation(0, "Turn", true);
    EXPECT_EQ(state.currentName(), "Turn");
    state.Update(2.5f);
    EXPECT_FALSE(state.current()->IsComplete());
    EXPECT_EQ(state.current()->completedLoops(), 2);
}

TEST(SkeletonRuntime, CrossFadeStartsFromThePreviousPose) {
    auto data = Fixture();
    Skeleton skeleton(*data);
    AnimationState state(data.get());
    state.SetAnimation(0, "Turn", false);
    state.Update(1);  // arm at +90
    // Has to be set before the next SetAnimation, which is the change that is to be mixed.
    state.defaultMix = 0.5f;
    state.SetAnimation(0, "Ease", false);  // starts at +0
    // No time has passed since the change, so the old animation still counts in full: 180, not the
    // 90 at which "Ease" starts.
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.bone(1).rotation, 180, 1e-3) << "no jump on the change";
    // Uses up the whole mix of 0.5 s. "Ease" is then halfway, where the smooth curve gives 0.5, so
    // it adds 50 degrees.
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.bone(1).rotation, 90 + 50, 1e-3) << "fully the new animation once mixed";
}

TEST(SkeletonRuntime, LoaderRefusesMalformedDocuments) {
    // In order: a parent that does not exist, a second root bone, a slot on an unknown bone, a
    // colour that is not hex, rotate keys going back in time, an unknown timeline, a zero width,
    // and then attachment and colour keys going back in time.
    const char* bad[] = {
        R"({"bones": [{"name": "a", "parent": "b"}], "slots": []})",
        R"({"bones": [{"name": "a"}, {"name": "b"}], "slots": []})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
        R"({"bones": [{"name": "a"}], "slots": [], "animations": {"A": {"bones": {"a": {"rotate": [[1, 0], [0, 1]]}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [], "animations": {"A": {"bones": {"a": {"spin": [[0, 0]]}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"k": {"s": {"p": {"sprite": "x", "width": 0, "height": 1}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "animations": {"A": {"duration": 2, "slots": {"s": {"attachment": [[1, null], [0, null]]}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "animations": {"A": {"slots": {"s": {"color": [[1, "ffffffff"], [0, "ffffff00"]]}}}}})",
    };
    // Parsing happens inside the check as well, so a new entry must be valid JSON for the throw to
    // come from the reader.
    for (const char* doc : bad) EXPECT_ANY_THROW(SkeletonJson::Read("bad", Json::parse(doc))) << doc;
}

TEST(SkeletonRuntime, ScreenComponentAnimatesAndDrawsOnlyBoundSprites) {
    test::Harness h;
    auto data = Fixture();
    Sprite pic;
    pic.name = "att/a/top";
    pic.width = pic.height = 20;
    pic.pixels.assign(400, 0xffffffff);
    h.engine().sprites().Add(pic);  // "att/a/low" stays missing

    SceneObject* o = h.engine().CreateObject("Girl", nullptr, false);
    // The object is created inactive so that data, skin and animation are in place before
    // SetActive brings the component to life.
    auto* g = o->AddComponent<SkeletonGraphic>();
    g->data = data.get();
    g->initialSkin = "a";
    g->startingAnimation = "Turn";
    g->mixDuration = 0;
    o->SetActive(true);
    ASSERT_NE(g->skeleton(), nullptr);
    EXPECT_EQ(g->state().currentName(), "Turn");

    std::vector<SpriteParts::Part> parts;
    g->CollectParts(parts);
    ASSERT_EQ(parts.size(), 1u) << "a missing sprite is not drawn";
    // 20 px across 2 units makes 0.1 unit per pixel, so pixel offset (10, 0) is one unit along the
    // arm, which the turn points upwards to y = 1.
    EXPECT_NEAR(parts[0].transform.Apply({10, 0}).y, 1, 1e-4) << "20 px sprite drawn 2 units wide on the turned arm";

    h.Seconds(0.5f);
    // The arm turns 90 degrees a second, so the tolerance of 1 degree allows for about 0.011 s of
    // frame timing.
    EXPECT_NEAR(g->skeleton()->bone(1).rotation, 90 + 45, 1.0f);
    // The duration can be asked for an animation that is not playing; "Turn" is still the current
    // one.
    EXPECT_FLOAT_EQ(g->AnimationDuration("Step"), 3);
    EXPECT_THROW(g->SetSkin("nope"), LookupError);
}

}  // namespace
}  // namespace stylora
