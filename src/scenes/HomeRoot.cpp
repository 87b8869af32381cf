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
namespace {

constexpr Color kBackground = Color::Rgba(0xffd6e8ff);
constexpr Vec2 kLogoAt{0, 560}, kLogoSize{760, 420};
constexpr Vec2 kTitleAt{0, 250}, kTitleSize{900, 150};
constexpr Vec2 kSubtitleAt{0, 140}, kSubtitleSize{900, 80};
constexpr float kTitleFont = 110, kSubtitleFont = 52;
constexpr Vec2 kGirlAt{0, -900};
constexpr float kGirlScale = 75;
constexpr Vec2 kSettingsAt{-400, 820}, kShareAt{400, 820};
constexpr Vec2 kRoundButtonSize{150, 150}, kIconSize{90, 90};

}  // namespace

// The home screen's place: its title, the settings button and the share
// button, until the full home screen lives here.
SceneObject* BuildHomeRoot(Engine& e, SceneObject* canvas) {
    using namespace widgets;
    SceneObject* root = Group(e, {.name = "UIHome", .parent = canvas, .stretch = true, .active = false});
    Picture(e, {.name = "Background", .parent = root, .sprite = "bg/0", .color = kBackground, .stretch = true});
    Picture(e, {.name = "Logo", .parent = root, .sprite = "logo", .color = kPink, .at = kLogoAt, .size = kLogoSize,
                .preserveAspect = true});
    Label(e, {.name = "Title", .parent = root, .text = "Stylora", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true});
    Label(e, {.name = "Subtitle", .parent = root, .text = "Dress up. Duel. Shine.", .fontSize = kSubtitleFont,
              .color = kCream, .at = kSubtitleAt, .size = kSubtitleSize});
    actors::BuildPlayerHome(e, root, kGirlAt, kGirlScale);

    ButtonClick* settings = PressButton(e, {.name = "BtnSetting", .parent = root, .sprite = "ui/button_round",
                                            .color = kPink, .at = kSettingsAt, .size = kRoundButtonSize});
    Picture(e, {.name = "Icon", .parent = settings->object(), .sprite = "ui/icon_settings", .size = kIconSize});
    OnPress(settings, [] {
        if (GameManager* game = GameManager::Instance()) game->PopupSetting();
    });

    ButtonClick* share = PressButton(e, {.name = "BtnShare", .parent = root, .sprite = "ui/button_round",
                                         .color = kPink, .at = kShareAt, .size = kRoundButtonSize});
    Picture(e, {.name = "Icon", .parent = share->object(), .sprite = "ui/icon_share", .size = kIconSize});
    share->object()->AddComponent<ShareButton>()->shareButton = share->object()->GetComponent<Button>();
    return root;
}

}  // namespace stylora::gameplay
