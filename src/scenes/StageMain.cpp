// The main duel's stage: the host pair presents each turn's items on stage
// before the buttons show them.
#include "characters/PlayerB.h"
#include "content/SkeletonLibrary.h"
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/StageBuilders.h"
#include "scenes/StageParts.h"

namespace stylora {
namespace {

// The stage world, in world units from the centre: the hosts at the edges,
// the presented items where the buttons then bring them in.
constexpr Vec2 kCatAt{-4.0f, -3.4f}, kHostGirlAt{4.3f, -3.4f};
constexpr float kCatScale = 0.6f, kHostGirlScale = 0.42f;
constexpr Vec2 kPresentedLeftAt{-2.5f, -5.2f}, kPresentedRightAt{2.5f, -5.2f};
constexpr int kHostsOrder = 5, kPresentedOrder = 10;  // in front of the actors
// The pet picker, in canvas units, clear of the girl's face; the chosen pet waits beside the girl, clear of
// her skirt.
constexpr Vec2 kPetPickerAt{-440, 430}, kPetChosenAt{-445, 170};

SceneObject* HostRoot(Engine& e, const char* name, SceneObject* world, Vec2 at, float scale) {
    SceneObject* host = e.CreateObject(name, world, false);
    host->localPosition = at;
    host->localScale = {scale, scale};
    return host;
}

SkeletonAnimation* Cat(Engine& e, SceneObject* world, Vec2 at, float scale) {
    SceneObject* cat = HostRoot(e, "HostCat", world, at, scale);
    auto* skeleton = cat->AddComponent<SkeletonAnimation>();
    skeleton->data = &SkeletonLibrary::Get(e).cat();
    skeleton->startingAnimation = "Idle";
    skeleton->sortingOrder = kHostsOrder;
    cat->SetActive(true);
    return skeleton;
}

SkeletonAnimation* HostGirl(Engine& e, SceneObject* world, Vec2 at, float scale) {
    SceneObject* girl = HostRoot(e, "HostGirl", world, at, scale);
    actors::AddGirl(e, girl, true, actors::DefaultLook("Festival1"));
    auto* skeleton = girl->GetComponent<SkeletonAnimation>();
    skeleton->sortingOrder = kHostsOrder;
    girl->SetActive(true);
    return skeleton;
}

SpriteRenderer* Presented(Engine& e, const char* name, SceneObject* world, Vec2 at) {
    SceneObject* o = e.CreateObject(name, world);
    o->localPosition = at;
    o->localScale = {0, 0};
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sortingOrder = kPresentedOrder;
    return sprite;
}

}  // namespace

UIPKCloseStage* BuildStageMain(Engine& e, SceneObject* root, SceneObject* playerA, SceneObject* playerB) {
    auto* stage = root->AddComponent<UIPKCloseStage>();
    stage->uiScreen = UIScreen::UIWearClothesMain;
    stage->playerA = playerA;
    stage->playerB = playerB->GetComponent<PlayerB>();
    // The very first game has no topic choice: its wrong items come from every other topic.
    stage->topicFail = {0, 1, 2, 3, 4, 5, 6};
    stage_parts::BuildCommon(e, root, *stage);
    stage->btnLeft->object()->localScale = {0, 0};   // the host introduction brings them in
    stage->btnRight->object()->localScale = {0, 0};

    // The hosts stand at the edges of the stage, in front of the actors, and
    // present the items where the buttons then bring them in.
    stage->catAnim = Cat(e, stage->stageWorld, kCatAt, kCatScale);
    stage->girlAnim = HostGirl(e, stage->stageWorld, kHostGirlAt, kHostGirlScale);
    stage->sprSkinL = Presented(e, "SprSkinL", stage->stageWorld, kPresentedLeftAt);
    stage->sprSkinR = Presented(e, "SprSkinR", stage->stageWorld, kPresentedRightAt);
    stage->pet = actors::BuildPetPicker(e, root, kPetPickerAt, kPetChosenAt);
    return stage;
}

}  // namespace stylora
