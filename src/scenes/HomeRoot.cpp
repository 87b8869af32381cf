#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupManager.h"
#include "home/ShareButton.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/CollectionBuilders.h"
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
constexpr Vec2 kAlbumAt{-400, -560}, kShopAt{-400, -780}, kDanceAt{400, -780}, kDancePanelAt{0, -330};
constexpr Vec2 kCaptionAt{0, -95}, kCaptionSize{220, 50};
constexpr float kCaptionFont = 38;

// A round button with its icon and a caption under it that spawns a popup.
void PopupButton(Engine& e, SceneObject* root, const char* name, const char* icon, const char* caption, Vec2 at,
                 PopupType type) {
    using namespace widgets;
    ButtonClick* button = PressButton(e, {.name = name, .parent = root, .sprite = "ui/button_round", .color = kPink,
                                          .at = at, .size = kRoundButtonSize});
    Picture(e, {.name = "Icon", .parent = button->object(), .sprite = icon, .size = kIconSize});
    Label(e, {.name = "Caption", .parent = button->object(), .text = caption, .fontSize = kCaptionFont, .color = kCream,
              .at = kCaptionAt, .size = kCaptionSize, .bold = true, .outline = kDeepPink});
    OnPress(button, [type] {
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(type);
    });
}
constexpr Vec2 kDuelAt{330, -330}, kDuelSize{330, 140};
constexpr Vec2 kLiveAt{330, -520};
constexpr int kLiveLevel = 4;  // live mode opens at this level
constexpr Color kLocked = Color::Rgba(0x8c8c8cff);
constexpr int kTopics = 7;

// Live mode on a topic drawn from all seven, straight into its dress-up stage.
void StartLiveMode(SceneObject* home) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    Engine& e = Engine::Get();
    game->idTopic = e.random().Int(0, kTopics - 1);
    game->nameTopic = DataManager::GetNameTopic(game->idTopic);
    game->modeCur = ModePlay::LiveMode;
    home->SetActive(false);
    DelegateManager::DlgUIScreen(UIScreen::UIWearClothes);
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent("start_game_live");
    e.prefs().SetInt(PlayerPrefManager::TutBubble, 1);
}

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

    // The duel entry's place until the home screen is built: straight to the topic choice.
    PressButton(e, {.name = "BtnPK", .parent = root, .sprite = "ui/button", .color = kPink, .at = kDuelAt,
                    .size = kDuelSize, .caption = "Duel", .captionSize = 64, .onPress = [root] {
                        GameManager* game = GameManager::Instance();
                        if (!game) return;
                        game->modeCur = ModePlay::MainMode;
                        root->SetActive(false);
                        DelegateManager::DlgUIScreen(UIScreen::UIPK);
                    }});

    // The live entry's place beside it; grey and shut below level 4.
    ButtonClick* live = PressButton(e, {.name = "BtnLive", .parent = root, .sprite = "ui/button", .color = kPink,
                                        .at = kLiveAt, .size = kDuelSize, .caption = "Live", .captionSize = 64,
                                        .onPress = [root] { StartLiveMode(root); }});
    DataManager* data = DataManager::Instance();
    if (!data || data->playerData.level < kLiveLevel) {
        live->object()->GetComponent<Button>()->SetEnabled(false);
        live->object()->GetComponent<Image>()->color = kLocked;
        live->object()->GetComponentInChildren<Text>()->color = kLocked;
    }

    PopupButton(e, root, "BtnAlbum", "ui/pen", "Album", kAlbumAt, PopupType::PopupAlbum);
    PopupButton(e, root, "BtnShop", "ui/star", "Shop", kShopAt, PopupType::PopupShopChar);
    BuildDancePanel(e, root, kDanceAt, kDancePanelAt);
    return root;
}

}  // namespace stylora::gameplay
