/*
 * Puts every character on one canvas, back to front in creation order: background and title first,
 * then three girls, the cat and finally the curtain. Dancer does the setup the girls share and
 * hands back the object, so the builder can adjust a single girl afterwards.
 */
#include "scenes/CharacterGallery.h"

#include "characters/CombinedSkinCustom.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

constexpr Color kBackground = Color::Rgba(0x3b1f4aff);
constexpr Vec2 kTitleAt{0, 840}, kTitleSize{900, 120};
constexpr float kTitleFont = 80;
constexpr float kDancerScale = 62, kHostScale = 48, kCatScale = 110;
constexpr Vec2 kPlayerAt{-250, -120}, kRivalAt{250, -120}, kHostAt{-280, -900}, kCatAt{280, -880};

// The object starts inactive and is switched on only after its place, scale and look are set, so
// it never runs half dressed. `lookSet` picks the clothes, `dance` the animation.
SceneObject* Dancer(Engine& e, SceneObject* parent, const char* name, const char* lookSet, Vec2 at, const char* dance) {
    SceneObject* o = e.CreateObject(name, parent, false);
    o->localPosition = at;
    o->localScale = {kDancerScale, kDancerScale};
    actors::AddGirl(e, o, false, actors::DefaultLook(lookSet), dance);
    o->SetActive(true);
    return o;
}

}  // namespace

void BuildCharacterGallery(Engine& e) {
    using namespace widgets;
    SceneObject* canvas = CanvasRoot(e, "Canvas", 0);
    Picture(e, {.name = "Background", .parent = canvas, .sprite = "bg/2", .color = kBackground, .stretch = true});
    Label(e, {.name = "Title", .parent = canvas, .text = "Characters", .fontSize = kTitleFont, .at = kTitleAt,
              .size = kTitleSize});
    Dancer(e, canvas, "Player", "Party6", kPlayerAt, "Dance_1");
    Dancer(e, canvas, "Rival", "Cosplay6", kRivalAt, "Dance_3");
    // Dancer has already applied scale 62; the returned object is overwritten with 48 for this
    // smaller figure.
    Dancer(e, canvas, "Host", "Festival1", kHostAt, "Left")->localScale = {kHostScale, kHostScale};
    actors::BuildHostCat(e, canvas, kCatAt, kCatScale)->GetComponent<SkeletonRenderer>()->startingAnimation = "Idle";
    SceneObject* curtain = actors::BuildCurtain(e, canvas);
    curtain->SetActive(true);
    // Loops the open pose on track 0.
    curtain->GetComponent<SkeletonRenderer>()->state().SetAnimation(0, "Open_Idle", true);
}

}  // namespace stylora
