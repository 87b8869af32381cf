#include "scenes/GamePlayScene.h"

#include "audio/EffectMouse.h"
#include "audio/Music.h"
#include "characters/ClaimedLook.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "platform/Engine.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

// The source plays on enabling, so its object stays off until the clip, the loop flag and the
// track list are set.
AudioSource* BuildMusic(Engine& e) {
    SceneObject* o = e.CreateObject("Music", nullptr, false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = "music/home";
    source->loop = true;
    source->playOnEnable = true;
    o->AddComponent<Music>()->ListBgMusic = {"music/stage", "music/live", "music/reward", "music/home"};
    o->SetActive(true);
    return source;
}

}  // namespace

void BuildGamePlayScene(Engine& e, bool testMode) {
    using namespace widgets;
    e.CreateObject("Main Camera")->AddComponent<Camera>();

    SceneObject* managerObject = e.CreateObject("GameManager", nullptr, false);
    auto* game = managerObject->AddComponent<GameManager>();
    game->testMode = testMode;
    game->session.namePlayer = "Mia";  // the rival of the very first game, before any topic choice names one
    game->claimedLooks = &ClaimedLook::Shared();
    game->audioMusic = BuildMusic(e);
    gameplay::BuildActors(e, *game);
    gameplay::BuildCurtain(e, *game);

    SceneObject* screens = CanvasRoot(e, "Canvas", 0);
    game->UIHome = gameplay::BuildHomeRoot(e, screens);
    gameplay::BuildPlayRoots(e, screens, *game);

    SceneObject* popups = CanvasRoot(e, "PopupCanvas", 10);
    Group(e, {.name = "PopupManager", .parent = popups, .stretch = true})->AddComponent<PopupManager>();

    SceneObject* overlays = CanvasRoot(e, "OverlayCanvas", 20);
    gameplay::BuildOverlays(e, overlays, *game);

    SceneObject* touches = CanvasRoot(e, "TouchCanvas", 30);
    Group(e, {.name = "EffectMouse", .parent = touches, .stretch = true})->AddComponent<EffectMouse>();

    managerObject->SetActive(true);
}

}  // namespace stylora
