/*
 * Assembles the girls, the cat, the curtain and the pet picker from skeletons, skins and pictures.
 * AddSkeleton is the base of the skeleton figures, and AddGirl adds a skin combiner filled from a
 * six-slot look. The two Dress functions finish an actor that already exists, in the world or on a
 * canvas, while the Build functions create their own object on a canvas. Several of these keep the
 * root inactive until the parts are wired together.
 */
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
#include "scenes/SceneWidgets.h"

namespace stylora::actors {
namespace {

// Uses SkeletonAnimation in the world and SkeletonGraphic on a canvas; the casts give both
// branches one type. The renderer stores the address of data, so the data must outlive it.
SkeletonRenderer* AddSkeleton(SceneObject* object, bool world, SkeletonData& data, const char* animation) {
    SkeletonRenderer* skeleton = world ? static_cast<SkeletonRenderer*>(object->AddComponent<SkeletonAnimation>())
                                       : static_cast<SkeletonRenderer*>(object->AddComponent<SkeletonGraphic>());
    skeleton->data = &data;
    skeleton->startingAnimation = animation;
    return skeleton;
}

// The player's floating pets and the picker share this name, so an id means the same picture in
// both.
std::string PetSpriteName(int id) { return "pet/" + std::to_string(id); }

// Beside the girl's head, in skeleton units (times the actor's unit).
constexpr Vec2 kBalloonAt{2.6f, 6.2f}, kBalloonSize{2.2f, 2.2f};
constexpr Vec2 kPetAt{2.6f, 6.3f}, kPetSize{1.6f, 1.6f};
constexpr Color kBalloon = Color::Rgba(0xffd6ecff);
constexpr Color kPetFallback = Color::Rgba(0xffb3d9ff);
// Under the home girl's feet, in skeleton units.
constexpr Vec2 kBodyBaseAt{0, -0.2f}, kBodyBaseSize{4.0f, 0.8f};
constexpr Color kBodyBase = Color::Rgba(0xf7c6deff);
// The pet picker, in canvas units.
constexpr Vec2 kPickerButtonSize{200, 200}, kPickerPetSize{160, 160};
constexpr Vec2 kCirclesSize{220, 220}, kPickerFxSize{300, 300};
constexpr Color kPickerButton = Color::Rgba(0xff6fb5ff);
constexpr Color kCircles = Color::Rgba(0xfff3a0ff), kPickerFx = Color::Rgba(0xffffffc0);

// Stage actors stand at scale 90 (the claimed-look show sets it again): on a
// canvas that makes the girl 900 px tall; in the world (100 px a unit) her
// skeleton child takes the hundredth back.
constexpr float kActorScale = 90;
// With the actor at 90, the skeleton ends up at 90 * 0.01 = 0.9 in the world and at 90 on a
// canvas.
float UnitOf(bool world) { return world ? 0.01f : 1.f; }

// Reuses the actor's first child if there is one, so an actor made with its "Skin" child does not
// get a second. Child 0 must therefore be the skin when an actor is dressed.
SceneObject* ChildZero(Engine& e, SceneObject* actor, bool world) {
    SceneObject* skin = actor->childCount() > 0 ? actor->GetChild(0) : e.CreateObject("Skin", actor);
    actor->localScale = {kActorScale, kActorScale};
    skin->localScale = {UnitOf(world), UnitOf(world)};
    return skin;
}

}  // namespace

// Slots count from 1 and the array from 0, so slot 1 lands in look[0] and slot 6 in look[5].
std::array<std::string, 6> DefaultLook(const std::string& lookSet) {
    std::array<std::string, 6> look;
    for (int slot = 1; slot <= 6; ++slot)
        look[static_cast<size_t>(slot - 1)] = SlotSkinName(lookSet, static_cast<Skin>(slot));
    return look;
}

// Puts the skeleton and its combiner on the object itself and returns that same object. The body
// and base skins take the first two entries, and the six pieces of the look follow from
// kFirstSlotEntry.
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
    // Comes before the pictures below, which look their sprites up by name.
    art::AddCharacterSprites(e.sprites());
    SceneObject* skin = ChildZero(e, actor, world);
    AddGirl(e, skin, world, DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    skin->AddComponent<MixSkin>();
    skin->AddComponent<ChangeAnim>()->idWin = 0;
    skin->AddComponent<AnimRightWrong>();

    auto* player = actor->AddComponent<PlayerA>();
    // The balloon and the pets float beside her head.
    const float u = UnitOf(world);
    // The balloon hangs on the actor, not on the skin child, so it misses the child's hundredth
    // and needs u. Its x of 2.6 becomes 2.6 * 0.01 * 90 = 2.34 units in the world and 234 on a
    // canvas.
    player->balloon = widgets::Picture(e, {.name = "Balloon", .parent = actor, .sprite = "bubble", .color = kBalloon,
                                           .at = kBalloonAt * u, .size = kBalloonSize * u, .active = false})
                          ->object();
    // Pushed in id order, so a pet's id is its index in listAnims.
    for (int id = 0; id < Pet::kPets; ++id)
        player->listAnims.push_back(widgets::Picture(e, {.name = "Pet" + std::to_string(id), .parent = actor,
                                                         .sprite = PetSpriteName(id), .color = kPetFallback,
                                                         .at = kPetAt * u, .size = kPetSize * u, .active = false})
                                        ->object());
}

// The rival gets her own first look, MixSkinB and idWin 1, and no balloon or pets.
void DressPlayerB(Engine& e, SceneObject* actor, bool world) {
    SceneObject* skin = ChildZero(e, actor, world);
    AddGirl(e, skin, world, DefaultLook(std::string(kRivalFirstLook)));
    skin->AddComponent<MixSkinB>();
    skin->AddComponent<ChangeAnim>()->idWin = 1;
    actor->AddComponent<PlayerB>();
}

// The root stays inactive until the player's fields are set. The scale goes on the root, so the
// base under her feet is measured in skeleton units like the girl.
SceneObject* BuildPlayerHome(Engine& e, SceneObject* parent, Vec2 at, float scale) {
    SceneObject* home = e.CreateObject("PlayerHome", parent, false);
    home->localPosition = at;
    home->localScale = {scale, scale};
    SceneObject* skin = e.CreateObject("Skin", home);
    AddGirl(e, skin, false, DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    skin->GetComponent<CombinedSkinCustom>()->isPlayerHome = true;
    skin->AddComponent<DanceShow>();
    auto* player = home->AddComponent<PlayerHome>();
    player->bodyBase = widgets::Picture(e, {.name = "BodyBase", .parent = home, .sprite = "ui/badge",
                                            .color = kBodyBase, .at = kBodyBaseAt, .size = kBodyBaseSize,
                                            .active = false})
                           ->object();
    // It was created after the skin and would be drawn over it. From here on the skin is child 1,
    // not child 0.
    player->bodyBase->SetSiblingIndex(0);  // under the girl
    home->SetActive(true);
    return home;
}

// Both at and chosenAt are given in the parent's space. The root and its parts are wired while
// inactive and switched on at the end.
SceneObject* BuildPetPicker(Engine& e, SceneObject* parent, Vec2 at, Vec2 chosenAt) {
    art::AddCharacterSprites(e.sprites());
    SceneObject* root = e.CreateObject("PetPicker", parent, false);
    root->localPosition = at;
    auto* pet = root->AddComponent<Pet>();
    for (int id = 0; id < Pet::kPets; ++id) pet->sprPets[static_cast<size_t>(id)] = e.sprites().Find(PetSpriteName(id));
    using widgets::Picture;
    // The parts are children of the root, so its position is taken off: at {300, -400} and
    // chosenAt {0, 200} give {-300, 600}.
    const Vec2 chosen = chosenAt - at;

    pet->iconPet = Picture(e, {.name = "IconPet", .parent = root, .sprite = "ui/button_round", .color = kPickerButton,
                               .size = kPickerButtonSize, .raycastTarget = true})
                       ->object();
    pet->iconPet->AddComponent<Animator>()->clip = "pulse";
    Handle<Pet> self(pet);
    // The handle yields null once the pet is gone, so a late tap does nothing.
    pet->iconPet->AddComponent<Button>()->AddListener([self] {
        if (Pet* p = self.Get()) p->UnlockPet();
    });
    // A child of the button, so it pulses along with it.
    pet->imgIcon = Picture(e, {.name = "Icon", .parent = pet->iconPet, .color = kPetFallback, .size = kPickerPetSize});
    pet->iconCircles = Picture(e, {.name = "Circles", .parent = root, .sprite = "fx/sparkle", .color = kCircles,
                                   .at = chosen, .size = kCirclesSize, .active = false});
    pet->iconPetTop = Picture(e, {.name = "IconPetTop", .parent = root, .color = kPetFallback, .at = chosen,
                                  .size = kPickerPetSize, .active = false});
    pet->imgMove1 = Picture(e, {.name = "Move1", .parent = root, .color = kPetFallback, .size = kPickerPetSize,
                                .active = false});
    pet->imgMove2 = Picture(e, {.name = "Move2", .parent = root, .color = kPetFallback, .size = kPickerPetSize,
                                .active = false});
    pet->fx = Picture(e, {.name = "Fx", .parent = root, .sprite = "fx/sparkle", .color = kPickerFx, .at = chosen,
                          .size = kPickerFxSize, .active = false})
                  ->object();
    // The animator's clock restarts when it is enabled, so switching this object on plays the
    // burst again from the start.
    pet->fx->AddComponent<Animator>()->clip = "flash";  // a burst as the pet lands, not a lasting glare
    root->AddComponent<PetPickerCycle>();
    root->SetActive(true);
    return root;
}

// The cat has a skeleton alone, with no skin combiner.
SceneObject* BuildHostCat(Engine& e, SceneObject* parent, Vec2 at, float scale) {
    art::AddCharacterSprites(e.sprites());
    SceneObject* cat = e.CreateObject("HostCat", parent);
    cat->localPosition = at;
    cat->localScale = {scale, scale};
    AddSkeleton(cat, false, SkeletonLibrary::Get(e).cat(), "Idle");
    return cat;
}

// Here the skeleton sits on the scaled object itself, with no separate skin child.
SceneObject* BuildHostGirl(Engine& e, SceneObject* parent, Vec2 at, float scale) {
    SceneObject* host = e.CreateObject("HostGirl", parent, false);
    host->localPosition = at;
    host->localScale = {scale, scale};
    AddGirl(e, host, false, DefaultLook("Festival1"));
    host->SetActive(true);
    return host;
}

// Returned still inactive, so the caller has to switch it on to show it. The scale makes one
// skeleton unit 100 units of the parent.
SceneObject* BuildCurtain(Engine& e, SceneObject* parent) {
    SceneObject* curtain = e.CreateObject("CurtainSkeleton", parent, false);
    curtain->localScale = {100, 100};
    AddSkeleton(curtain, false, SkeletonLibrary::Get(e).curtain(), "Open_Idle");
    return curtain;
}

}  // namespace stylora::actors
