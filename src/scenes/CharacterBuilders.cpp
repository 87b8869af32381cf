#include "scenes/CharacterBuilders.h"

#include "characters/AnimRightWrong.h"
#include "characters/ChangeAnim.h"
#include "characters/CombinedSkinCustom.h"
#include "characters/DanceShow.h"
#include "characters/MixSkin.h"
#include "characters/MixSkinB.h"
#include "characters/Pet.h"
#include "characters/PetPickerCycle.h"
#include "characters/PlayerA.h"
#include "characters/PlayerB.h"
#include "characters/PlayerHome.h"
#include "art/CharacterArt.h"
#include "content/SkeletonLibrary.h"
#include "core/GameTypes.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace stylora::actors {
namespace {

SkeletonRenderer* AddSkeleton(SceneObject* object, bool world, SkeletonData& data, const char* animation) {
    SkeletonRenderer* skeleton = world ? static_cast<SkeletonRenderer*>(object->AddComponent<SkeletonAnimation>())
                                       : static_cast<SkeletonRenderer*>(object->AddComponent<SkeletonGraphic>());
    skeleton->data = &data;
    skeleton->startingAnimation = animation;
    return skeleton;
}

const Sprite* PetSprite(Engine& e, int id) { return e.sprites().Find("pet/" + std::to_string(id)); }

Image* Picture(Engine& e, const char* name, SceneObject* parent, const Sprite* sprite, Color fallback, Vec2 at,
               Vec2 size, bool active) {
    SceneObject* o = e.CreateObject(name, parent, false);
    o->localPosition = at;
    o->sizeDelta = size;
    auto* image = o->AddComponent<Image>();
    image->sprite = sprite;
    image->color = sprite ? Color::White() : fallback;
    o->SetActive(active);
    return image;
}

// Stage actors stand at scale 90 (the claimed-look show sets it again): on a
// canvas that makes the girl 900 px tall; in the world (100 px a unit) her
// skeleton child takes the hundredth back.
constexpr float kActorScale = 90;
float UnitOf(bool world) { return world ? 0.01f : 1.f; }

SceneObject* ChildZero(Engine& e, SceneObject* actor, bool world) {
    SceneObject* skin = actor->childCount() > 0 ? actor->GetChild(0) : e.CreateObject("Skin", actor);
    actor->localScale = {kActorScale, kActorScale};
    skin->localScale = {UnitOf(world), UnitOf(world)};
    return skin;
}

}  // namespace

std::array<std::string, 6> DefaultLook(const std::string& lookSet) {
    std::array<std::string, 6> look;
    for (int slot = 1; slot <= 6; ++slot)
        look[static_cast<size_t>(slot - 1)] = SlotSkinName(lookSet, static_cast<Skin>(slot));
    return look;
}

SceneObject* AddGirl(Engine& e, SceneObject* object, bool world, const std::array<std::string, 6>& look,
                     const char* animation) {
    AddSkeleton(object, world, SkeletonLibrary::Get(e).girl(), animation);
    auto* combiner = object->AddComponent<CombinedSkinCustom>();
    combiner->skinsToCombine[0] = SkeletonLibrary::kBodySkin;
    combiner->skinsToCombine[1] = SkeletonLibrary::kBaseSkin;
    for (size_t k = 0; k < look.size(); ++k) combiner->skinsToCombine[k + CombinedSkinCustom::kFirstSlotEntry] = look[k];
    return object;
}

void DressPlayerA(Engine& e, SceneObject* actor, bool world) {
    art::AddCharacterSprites(e.sprites());
    SceneObject* skin = ChildZero(e, actor, world);
    AddGirl(e, skin, world, DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    skin->AddComponent<MixSkin>();
    skin->AddComponent<ChangeAnim>()->idWin = 0;
    skin->AddComponent<AnimRightWrong>();

    auto* player = actor->AddComponent<PlayerA>();
    // The balloon and the pets float beside her head.
    const float u = UnitOf(world);
    player->balloon = Picture(e, "Balloon", actor, e.sprites().Find("bubble"), Color::Rgba(0xffd6ecff),
                              Vec2{2.6f, 6.2f} * u, Vec2{2.2f, 2.2f} * u, false)->object();
    for (int id = 0; id < Pet::kPets; ++id)
        player->listAnims.push_back(Picture(e, ("Pet" + std::to_string(id)).c_str(), actor, PetSprite(e, id),
                                            Color::Rgba(0xffb3d9ff), Vec2{2.6f, 6.3f} * u, Vec2{1.6f, 1.6f} * u,
                                            false)->object());
}

void DressPlayerB(Engine& e, SceneObject* actor, bool world) {
    SceneObject* skin = ChildZero(e, actor, world);
    AddGirl(e, skin, world, DefaultLook("Party1"));
    skin->AddComponent<MixSkinB>();
    skin->AddComponent<ChangeAnim>()->idWin = 1;
    actor->AddComponent<PlayerB>();
}

SceneObject* BuildPlayerHome(Engine& e, SceneObject* parent, Vec2 at, float scale) {
    SceneObject* home = e.CreateObject("PlayerHome", parent, false);
    home->localPosition = at;
    home->localScale = {scale, scale};
    SceneObject* skin = e.CreateObject("Skin", home);
    AddGirl(e, skin, false, DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    skin->GetComponent<CombinedSkinCustom>()->isPlayerHome = true;
    skin->AddComponent<DanceShow>();
    auto* player = home->AddComponent<PlayerHome>();
    player->bodyBase = Picture(e, "BodyBase", home, e.sprites().Find("ui/badge"), Color::Rgba(0xf7c6deff),
                               {0, -0.2f}, {4.0f, 0.8f}, false)->object();
    player->bodyBase->SetSiblingIndex(0);  // under the girl
    home->SetActive(true);
    return home;
}

SceneObject* BuildPetPicker(Engine& e, SceneObject* parent, Vec2 at, Vec2 chosenAt) {
    art::AddCharacterSprites(e.sprites());
    SceneObject* root = e.CreateObject("PetPicker", parent, false);
    root->localPosition = at;
    auto* pet = root->AddComponent<Pet>();
    for (int id = 0; id < Pet::kPets; ++id) pet->sprPets[static_cast<size_t>(id)] = PetSprite(e, id);
    const Color fallback = Color::Rgba(0xffb3d9ff);
    const Vec2 size{160, 160};

    Image* button = Picture(e, "IconPet", root, e.sprites().Find("ui/button_round"), Color::Rgba(0xff6fb5ff), {0, 0},
                            {200, 200}, true);
    button->raycastTarget = true;
    pet->iconPet = button->object();
    pet->iconPet->AddComponent<Animator>()->clip = "pulse";
    Handle<Pet> self(pet);
    pet->iconPet->AddComponent<Button>()->AddListener([self] {
        if (Pet* p = self.Get()) p->UnlockPet();
    });
    pet->imgIcon = Picture(e, "Icon", pet->iconPet, nullptr, fallback, {0, 0}, size, true);
    pet->iconCircles = Picture(e, "Circles", root, e.sprites().Find("fx/sparkle"), Color::Rgba(0xfff3a0ff),
                               chosenAt - at, {220, 220}, false);
    pet->iconPetTop = Picture(e, "IconPetTop", root, nullptr, fallback, chosenAt - at, size, false);
    pet->imgMove1 = Picture(e, "Move1", root, nullptr, fallback, {0, 0}, size, false);
    pet->imgMove2 = Picture(e, "Move2", root, nullptr, fallback, {0, 0}, size, false);
    pet->fx = Picture(e, "Fx", root, e.sprites().Find("fx/sparkle"), Color::Rgba(0xffffffc0), chosenAt - at,
                      {300, 300}, false)->object();
    root->AddComponent<PetPickerCycle>();
    root->SetActive(true);
    return root;
}

SceneObject* BuildHostCat(Engine& e, SceneObject* parent, Vec2 at, float scale) {
    art::AddCharacterSprites(e.sprites());
    SceneObject* cat = e.CreateObject("HostCat", parent);
    cat->localPosition = at;
    cat->localScale = {scale, scale};
    AddSkeleton(cat, false, SkeletonLibrary::Get(e).cat(), "Idle");
    return cat;
}

SceneObject* BuildHostGirl(Engine& e, SceneObject* parent, Vec2 at, float scale) {
    SceneObject* host = e.CreateObject("HostGirl", parent, false);
    host->localPosition = at;
    host->localScale = {scale, scale};
    AddGirl(e, host, false, DefaultLook("Festival1"));
    host->SetActive(true);
    return host;
}

SceneObject* BuildCurtain(Engine& e, SceneObject* parent) {
    SceneObject* curtain = e.CreateObject("CurtainSkeleton", parent, false);
    curtain->localScale = {100, 100};
    AddSkeleton(curtain, false, SkeletonLibrary::Get(e).curtain(), "Open_Idle");
    return curtain;
}

}  // namespace stylora::actors
