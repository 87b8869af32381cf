#include "audio/ButtonClick.h"
#include "core/GameManager.h"
#include "home/ShareButton.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {

// The home screen's place: its title, the settings button and the share
// button, until the full home screen lives here.
SceneObject* BuildHomeRoot(Engine& e, SceneObject* canvas) {
    using namespace widgets;
    SceneObject* root = Stretched(e, "UIHome", canvas, false);
    Picture(e, "Background", root, "bg/0", Color::Rgba(0xffd6e8ff), {0, 0}, {0, 0})->object()->StretchToParent();
    Picture(e, "Logo", root, "logo", kPink, {0, 560}, {760, 420})->preserveAspect = true;
    Label(e, "Title", root, "Stylora", 110, kDeepPink, {0, 250}, {900, 150})->bold = true;
    Label(e, "Subtitle", root, "Dress up. Duel. Shine.", 52, kCream, {0, 140}, {900, 80});
    actors::BuildPlayerHome(e, root, {0, -900}, 75);

    ButtonClick* settings = PressButton(e, "BtnSetting", root, "ui/button_round", kPink, {-400, 820}, {150, 150});
    Picture(e, "Icon", settings->object(), "ui/icon_settings", Color::White(), {0, 0}, {90, 90});
    OnPress(settings, [] {
        if (GameManager* game = GameManager::Instance()) game->PopupSetting();
    });

    ButtonClick* share = PressButton(e, "BtnShare", root, "ui/button_round", kPink, {400, 820}, {150, 150});
    Picture(e, "Icon", share->object(), "ui/icon_share", Color::White(), {0, 0}, {90, 90});
    share->object()->AddComponent<ShareButton>()->shareButton = share->object()->GetComponent<Button>();
    return root;
}

}  // namespace stylora::gameplay
