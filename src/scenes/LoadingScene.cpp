#include "scenes/LoadingScene.h"

#include "art/Art.h"
#include "audio/AudioManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/LoadingServices.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

void BuildDataManager(Engine& e) {
    SceneObject* o = e.CreateObject("DataManager", nullptr, false);
    auto* data = o->AddComponent<DataManager>();
    data->skinAssets = SkinAsset::Load(e.resources());
    data->skinAssets.BindSprites(e.sprites());
    data->playerData.skins.assign(6, "");  // no look stored yet
    o->SetActive(true);
}

void BuildAudioManager(Engine& e) {
    SceneObject* o = e.CreateObject("AudioManager", nullptr, false);
    auto* audio = o->AddComponent<AudioManager>();
    audio->audioSource = o->AddComponent<AudioSource>();
    audio->audioLoop = o->AddComponent<AudioSource>();
    audio->btn_Click = "click";
    audio->PopupOpen = "popup";
    audio->left = "left";
    audio->right = "right";
    audio->itemPick = "pick";
    audio->breakBubble = "pop";
    audio->win = "fanfare";
    audio->sad = "sad";
    audio->happy = "cheer1";
    audio->happ1 = "cheer2";
    audio->happ2 = "cheer3";
    audio->sad1 = "sad";
    audio->sad2 = "sad";
    audio->musicBgDefault = "music/home";
    o->SetActive(true);
}

void BuildLoadingScreen(Engine& e) {
    using namespace widgets;
    SceneObject* canvas = CanvasRoot(e, "LoadingCanvas", 0);
    canvas->SetActive(false);
    Image* background = Picture(e, "Background", canvas, "bg/0", Color::Rgba(0xffd6e8ff), {0, 0}, {0, 0});
    background->object()->StretchToParent();
    Picture(e, "Logo", canvas, "logo", kPink, {0, 300}, {760, 420})->preserveAspect = true;
    Label(e, "Loading", canvas, "Loading...", 56, Color::White(), {0, -500}, {800, 90});
    BuildLoadingServices(e, canvas);
    canvas->SetActive(true);
}

}  // namespace

void BuildLoadingScene(Engine& e) {
    BuildDataManager(e);
    BuildAudioManager(e);
    BuildLoadingScreen(e);
    // While the bar fills, a worker paints the screens' fixed pictures (and
    // fills the disk cache), so the first frames of the stage need not.
    e.sprites().Prepare(art::FixedSpriteNames());
}

}  // namespace stylora
