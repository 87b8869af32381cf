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

SceneObject* Dancer(Engine& e, SceneObject* parent, const char* name, const char* lookSet, Vec2 at, const char* dance) {
    SceneObject* o = e.CreateObject(name, parent, false);
    o->localPosition = at;
    o->localScale = {62, 62};
    actors::AddGirl(e, o, false, actors::DefaultLook(lookSet), dance);
    o->SetActive(true);
    return o;
}

}  // namespace

void BuildCharacterGallery(Engine& e) {
    using namespace widgets;
    SceneObject* canvas = CanvasRoot(e, "Canvas", 0);
    Picture(e, "Background", canvas, "bg/2", Color::Rgba(0x3b1f4aff), {0, 0}, {0, 0})->object()->StretchToParent();
    Label(e, "Title", canvas, "Characters", 80, Color::White(), {0, 840}, {900, 120});
    Dancer(e, canvas, "Player", "Party6", {-250, -120}, "Dance_1");
    Dancer(e, canvas, "Rival", "Cosplay6", {250, -120}, "Dance_3");
    Dancer(e, canvas, "Host", "Festival1", {-280, -900}, "Left")->localScale = {48, 48};
    actors::BuildHostCat(e, canvas, {280, -880}, 110)->GetComponent<SkeletonRenderer>()->startingAnimation = "Idle";
    SceneObject* curtain = actors::BuildCurtain(e, canvas);
    curtain->SetActive(true);
    curtain->GetComponent<SkeletonRenderer>()->state().SetAnimation(0, "Open_Idle", true);
}

}  // namespace stylora
