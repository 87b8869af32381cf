#include "scenes/LoadingScene.h"

#include "art/Art.h"
#include "audio/AudioManager.h"
#include "content/SkeletonLibrary.h"
#include "core/GameTypes.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/LoadingServices.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

constexpr Color kBackground = Color::Rgba(0xffd6e8ff);
constexpr Vec2 kLogoAt{0, 300}, kLogoSize{760, 420};
constexpr Vec2 kLoadingAt{0, -500}, kLoadingSize{800, 90};
constexpr float kLoadingFont = 56;

void BuildDataManager(Engine& e) {
    SceneObject* o = e.CreateObject("DataManager", nullptr, false);
    auto* data = o->AddComponent<DataManager>();
    // The sprites are bound to the entries just loaded, so loading has to come first.
    data->skinAssets = SkinAsset::Load(e.resources());
    data->skinAssets.BindSprites(e.sprites());
    data->playerData.skins.assign(6, "");  // no look stored yet
    o->SetActive(true);
}

void BuildAudioManager(Engine& e) {
    SceneObject* o = e.CreateObject("AudioManager", nullptr, false);
    auto* audio = o->AddComponent<AudioManager>();
    // Two sources on one object, so a looping sound and a single one can play at the same time.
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
    // All three sad fields share the clip "sad", while the happy ones have three different cheers.
    audio->sad1 = "sad";
    audio->sad2 = "sad";
    audio->musicBgDefault = "music/home";
    o->SetActive(true);
}

void BuildLoadingScreen(Engine& e) {
    using namespace widgets;
    SceneObject* canvas = CanvasRoot(e, "LoadingCanvas", 0);
    // Off until the bar is attached below, since its loading component gets its fill and pen only
    // after it has been added.
    canvas->SetActive(false);
    Picture(e, {.name = "Background", .parent = canvas, .sprite = "bg/0", .color = kBackground, .stretch = true});
    Picture(e, {.name = "Logo", .parent = canvas, .sprite = "logo", .color = kPink, .at = kLogoAt, .size = kLogoSize,
                .preserveAspect = true});
    Label(e, {.name = "Loading", .parent = canvas, .text = "Loading...", .fontSize = kLoadingFont, .at = kLoadingAt,
              .size = kLoadingSize});
    BuildLoadingServices(e, canvas);
    canvas->SetActive(true);
}

// The pictures of the girls' parts as the stage first shows them: the body,
// the base, the player's plain look and the rival's first look.
std::vector<std::string> StagePartNames(Engine& e) {
    const SkeletonData& girl = SkeletonLibrary::Get(e).girl();
    std::vector<std::string> skins{std::string(SkeletonLibrary::kBodySkin), std::string(SkeletonLibrary::kBaseSkin)};
    for (std::string_view look : {SkeletonLibrary::kPlainLook, actors::kRivalFirstLook})
        for (int slot = 1; slot <= 6; ++slot) skins.push_back(SlotSkinName(look, static_cast<Skin>(slot)));
    std::vector<std::string> names;
    for (const std::string& name : skins)
        if (const SkeletonSkin* skin = girl.FindSkin(name))
            for (const SkeletonSkin::Entry& entry : skin->entries())
                if (entry.attachment && !entry.attachment->spriteName.empty()) names.push_back(entry.attachment->spriteName);
    return names;
}

}  // namespace

void BuildLoadingScene(Engine& e) {
    BuildDataManager(e);
    BuildAudioManager(e);
    BuildLoadingScreen(e);
    // While the bar fills, a worker paints the screens' fixed pictures (and
    // fills the disk cache), so the first frames of the stage need not.
    std::vector<std::string> names = art::FixedSpriteNames();
    for (std::string& name : StagePartNames(e)) names.push_back(std::move(name));
    e.sprites().Prepare(names);
}

}  // namespace stylora
