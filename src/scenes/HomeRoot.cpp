#include <string>

#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "core/GameManager.h"
#include "home/DanceVideoUnlock.h"
#include "home/ShareButton.h"
#include "home/AlbumPicturesAhead.h"
#include "home/UIHome.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapCollider.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/CollectionBuilders.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/NativeUnit.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Color kBackground = Color::Rgba(0xffd6e8ff);
constexpr Vec2 kTitleAt{0, 820}, kTitleSize{560, 130};
constexpr float kTitleFont = 96;
// The girl stands in the middle, her feet just above the mode buttons.
constexpr Vec2 kGirlAt{0, -490};
constexpr Vec2 kSettingsAt{-400, 820}, kShareAt{400, 820};
constexpr Vec2 kRoundButtonSize{150, 150}, kIconSize{90, 90};
// The side entries: the special mode and the dances on the left, album and
// shop on the right; the dance picker opens over the girl's middle.
constexpr Vec2 kNewModeAt{-380, 600}, kNewModeSize{200, 200}, kNewModeIconSize{130, 130};
constexpr Vec2 kHighlightSize{300, 300};
constexpr Vec2 kBarAt{0, -175}, kBarSize{240, 44};
constexpr Vec2 kAlbumAt{380, 600}, kShopAt{380, 330}, kDanceAt{-380, 250}, kDancePanelAt{0, -100};
constexpr Vec2 kSideButtonSize{170, 170}, kSideIconSize{100, 100};
constexpr Vec2 kSideLabelAt{0, -118}, kSideLabelSize{260, 60};
constexpr float kSideLabelFont = 40;
// The mode entries along the bottom, clear of the banner under them.
constexpr Vec2 kDuelAt{-250, -620}, kLiveAt{250, -620}, kModeButtonSize{440, 184};
constexpr float kModeFont = 72;
// The locked live button's lock at its left end and its level under the caption.
constexpr Vec2 kLockIconAt{-158, 6}, kLockIconSize{110, 110};
constexpr Vec2 kLockLevelAt{0, -56}, kLockLevelSize{300, 44};
constexpr float kLockFont = 32;
// The native mode buttons carry the "Ad" badge in their top left corner.
constexpr Vec2 kNativeBadgeAt{-kModeButtonSize.x / 2 + 50, kModeButtonSize.y / 2 - 30};
// The home's native slot: a card on the right, under the shop, clear of the
// girl's raised arm and of the mode buttons.
constexpr Vec2 kNativeAt{372, -150}, kNativeSize{290, 440};
// The tutorial hand points at its button from below, on the side towards the middle.
constexpr Vec2 kHandAt{130, -110}, kHandLeftAt{-130, -110}, kHandSize{128, 160};
constexpr Color kBarBack = Color::Rgba(0x5a2a4499), kBarFill = Color::Rgba(0xffc24bff);
constexpr Color kHighlight = Color::Rgba(0xfff2a8ff);

// Its own canvas lets the tutorial lift a button above its overlay.
void OwnSorting(SceneObject* o) { o->AddComponent<Canvas>()->overrideSorting = true; }

// The hand is made hidden, as a child of its button, so it moves, scales and sorts along with it.
// The animator is already set to bounce when the hand is shown.
SceneObject* Hand(Engine& e, SceneObject* button, Vec2 at = kHandAt) {
    SceneObject* hand = Picture(e, {.name = "Hand", .parent = button, .sprite = "hand", .color = kCream,
                                    .at = at, .size = kHandSize, .active = false})
                            ->object();
    hand->AddComponent<Animator>()->clip = "bounce";
    return hand;
}

// Returns the button without any action; the caller adds that with OnPress. The caption hangs
// below the circle, centred at -118 while the circle ends at -85.
ButtonClick* SideButton(Engine& e, SceneObject* root, const char* name, Vec2 at, const char* icon, const char* caption) {
    ButtonClick* button = PressButton(
        e, {.name = name, .parent = root, .sprite = "ui/button_round", .color = kPink, .at = at, .size = kSideButtonSize});
    Picture(e, {.name = "Icon", .parent = button->object(), .sprite = icon, .color = kCream, .size = kSideIconSize});
    Label(e, {.name = "Label", .parent = button->object(), .text = caption, .fontSize = kSideLabelFont, .color = kCream,
              .at = kSideLabelAt, .size = kSideLabelSize, .bold = true, .outline = kDeepPink});
    return button;
}

// The special-mode button: child 0 pulses once the mode is open and holds the
// highlight (its child 0); the progress bar sits under it.
void BuildNewMode(Engine& e, SceneObject* root, UIHome& home) {
    ButtonClick* button = PressButton(
        e, {.name = "NewMode", .parent = root, .sprite = "ui/button_round", .color = kPink, .at = kNewModeAt,
            .size = kNewModeSize});
    home.newMode = button->object();
    // The order of creation gives the child index here: this group has to be made before the label
    // and the bar, and the highlight before the icon, or the lookups by index would find the wrong
    // child.
    SceneObject* glow = Group(e, {.name = "Glow", .parent = home.newMode, .size = kNewModeSize});
    glow->AddComponent<Animator>()->clip = "pulse";
    // The clip is assigned but the animator is off, so the button stays still until the special
    // mode is open.
    glow->GetComponent<Animator>()->SetEnabled(false);
    Picture(e, {.name = "Highlight", .parent = glow, .sprite = "fx/sparkle", .color = kHighlight,
                .size = kHighlightSize, .active = false});
    // The icon sits inside the glow group and pulses with it, while the label and the bar,
    // children of the button, keep their size.
    Picture(e, {.name = "Icon", .parent = glow, .sprite = "ui/star", .color = kCream, .size = kNewModeIconSize});
    Label(e, {.name = "Label", .parent = home.newMode, .text = "Special", .fontSize = kSideLabelFont, .color = kCream,
              .at = {0, -128}, .size = kSideLabelSize, .bold = true, .outline = kDeepPink});
    Image* back = Picture(e, {.name = "Bar", .parent = home.newMode, .sprite = "ui/bar_back", .color = kBarBack,
                              .tint = kBarBack, .at = kBarAt, .size = kBarSize});
    home.imgFill = Picture(e, {.name = "Fill", .parent = back->object(), .sprite = "ui/bar_fill", .color = kBarFill,
                               .stretch = true});
    // The fill is stretched over the whole bar and revealed from one side by `fillAmount`: at 0.5
    // it would cover 120 of the bar's 240. It starts empty.
    home.imgFill->fillMethod = Image::FillMethod::Horizontal;
    home.imgFill->fillAmount = 0;
    // The script is held by handle and looked up at each press, here and in the other buttons, so
    // a press after the home screen is gone does nothing.
    OnPress(button, [h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->ShowPopupNewMode();
    });
}

// The live buttons' captions: outlined in ink, so the grey the locked button
// wears still reads against its dimmed green.
void InkOutlinedCaption(ButtonClick* button) {
    if (SceneObject* caption = button->object()->Find("Caption")) caption->GetComponent<Text>()->outline = kInk;
}

// While the live mode is locked its button wears a lock and the level that
// opens it, over the whole button: the disabled button takes no tap, the lock
// takes it and says why.
void BuildLiveLock(Engine& e, UIHome& home) {
    SceneObject* lock = Picture(e, {.name = "Lock", .parent = home.btnLive->object(), .color = Color::Clear(),
                                    .size = kModeButtonSize, .raycastTarget = true, .active = false})
                            ->object();
    lock->AddComponent<TapCollider>()->onTap = [h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->LockedLiveClick();
    };
    Picture(e, {.name = "Icon", .parent = lock, .sprite = "ui/lock", .color = kCream, .at = kLockIconAt,
                .size = kLockIconSize});
    Label(e, {.name = "Level", .parent = lock, .text = "Level " + std::to_string(UIHome::kLiveLevel),
              .fontSize = kLockFont, .color = kCream, .at = kLockLevelAt, .size = kLockLevelSize, .bold = true,
              .outline = kInk});
    home.lockLive = lock;
}

void BuildModeButtons(Engine& e, SceneObject* root, UIHome& home) {
    ButtonClick* duel = PressButton(e, {.name = "BtnStarts", .parent = root, .sprite = "ui/button", .color = kPink,
                                        .at = kDuelAt, .size = kModeButtonSize, .caption = "Duel",
                                        .captionSize = kModeFont});
    home.btnStart = duel;
    home.btnStarts = duel->object();
    home.btnStarts->localScale = {0, 0};  // grows in after the curtain
    OwnSorting(home.btnStarts);
    home.handPk = Hand(e, home.btnStarts);
    duel->object()->GetComponent<Button>()->AddListener([h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->OnClickBtn();
    });

    home.btnLive = PressButton(e, {.name = "BtnLive", .parent = root, .sprite = "ui/button_green", .color = kGreen,
                                   .at = kLiveAt, .size = kModeButtonSize, .caption = "Live",
                                   .captionSize = kModeFont});
    InkOutlinedCaption(home.btnLive);
    OwnSorting(home.btnLive->object());
    home.handLive = Hand(e, home.btnLive->object(), kHandLeftAt);
    home.btnLive->object()->GetComponent<Button>()->AddListener([h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->LiveModeClick();
    });
    BuildLiveLock(e, home);
}

// The native-ad versions of the mode buttons: the same entries, marked as an
// ad. The home's native slot is a banner unit that registers them with its ad,
// so a tap on one also counts as a tap on the ad. The native check shows them.
void BuildNativeAds(Engine& e, SceneObject* root, UIHome& home) {
    ButtonClick* duel = PressButton(e, {.name = "BtnNativePk", .parent = root, .sprite = "ui/button", .color = kPink,
                                        .at = kDuelAt, .size = kModeButtonSize, .caption = "Duel",
                                        .captionSize = kModeFont});
    AdBadge(e, duel->object(), kNativeBadgeAt);
    OnPress(duel, [h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->LoadScene();
    });
    ButtonClick* live = PressButton(e, {.name = "BtnNativeLive", .parent = root, .sprite = "ui/button_green",
                                        .color = kGreen, .at = kLiveAt, .size = kModeButtonSize, .caption = "Live",
                                        .captionSize = kModeFont});
    AdBadge(e, live->object(), kNativeBadgeAt);
    InkOutlinedCaption(live);
    live->object()->GetComponent<Button>()->AddListener([h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->LiveModeClick();
    });
    for (ButtonClick* button : {duel, live}) {
        OwnSorting(button->object());
        button->object()->SetActive(false);
    }
    home.btnNativePk = duel->object();
    home.btnNativeLive = live;
    home.nativeAds = NativeUnit(e, {.parent = root, .kind = NativeUnitKind::Banner, .at = kNativeAt,
                                    .size = kNativeSize, .btnPk = home.btnNativePk, .btnLive = live->object()});
}

void BuildSideButtons(Engine& e, SceneObject* root, UIHome& home) {
    OnPress(SideButton(e, root, "BtnAlbum", kAlbumAt, "ui/heart", "Album"), [h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->ShowPopupAlbum();
    });
    // The shop button borrows the logo sprite as its icon.
    OnPress(SideButton(e, root, "BtnShop", kShopAt, "logo", "Shop"), [h = Handle<UIHome>(&home)] {
        if (UIHome* target = h.Get()) target->PopupShopChar();
    });
}

// The dance picker: its toggle is the dance button. The whole picker has its
// own canvas, so the dance tutorial lifts the panel with the button.
void BuildDances(Engine& e, SceneObject* root, UIHome& home) {
    DanceVideoUnlock* dances = BuildDancePanel(e, root, kDanceAt, kDancePanelAt);
    home.dancePanel = dances->object();
    // The canvas has to be added before the next line, which fetches it for `btnDance2`.
    OwnSorting(home.dancePanel);
    home.btnDance2 = home.dancePanel->GetComponent<Canvas>();
    // The toggle is looked up by the name BuildDancePanel gives it, and both the hand and the
    // hiding below depend on finding it.
    home.iconDance = home.dancePanel->Find("BtnDance");
    home.handDance = Hand(e, home.iconDance);
    // Only the toggle is hidden. The picker's root stays active, so its script is there before the
    // button is shown.
    home.iconDance->SetActive(false);
    // The picker knows nothing of UIHome and asks through this callback. The answer is false when
    // the home screen is gone, otherwise whatever FinishDanceTutorial returns.
    dances->finishDanceTutorial = [h = Handle<UIHome>(&home)] {
        UIHome* target = h.Get();
        return target && target->FinishDanceTutorial();
    };
}

void BuildCornerButtons(Engine& e, SceneObject* root) {
    ButtonClick* settings = PressButton(e, {.name = "BtnSetting", .parent = root, .sprite = "ui/button_round",
                                            .color = kPink, .at = kSettingsAt, .size = kRoundButtonSize});
    Picture(e, {.name = "Icon", .parent = settings->object(), .sprite = "ui/icon_settings", .size = kIconSize});
    // Settings belong to the game manager, not to this screen, so it is looked up when pressed,
    // and the press is ignored if there is none.
    OnPress(settings, [] {
        if (GameManager* game = GameManager::Instance()) game->PopupSetting();
    });

    ButtonClick* share = PressButton(e, {.name = "BtnShare", .parent = root, .sprite = "ui/button_round",
                                         .color = kPink, .at = kShareAt, .size = kRoundButtonSize});
    Picture(e, {.name = "Icon", .parent = share->object(), .sprite = "ui/icon_share", .size = kIconSize});
    // No press handler is added here: the ShareButton component gets the Button on its own object
    // and works from that.
    share->object()->AddComponent<ShareButton>()->shareButton = share->object()->GetComponent<Button>();
}

}  // namespace

SceneObject* BuildHomeRoot(Engine& e, SceneObject* canvas) {
    SceneObject* root = Group(e, {.name = "UIHome", .parent = canvas, .stretch = true, .active = false});
    auto* home = root->AddComponent<UIHome>();
    home->uiScreen = UIScreen::UIHome;
    root->AddComponent<AlbumPicturesAhead>();
    Picture(e, {.name = "Background", .parent = root, .sprite = "bg/0", .color = kBackground, .stretch = true});
    Label(e, {.name = "Title", .parent = root, .text = "Stylora", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true, .outline = kCream});
    home->player = actors::BuildPlayerHome(e, root, kGirlAt, 100);
    BuildCornerButtons(e, root);
    BuildNewMode(e, root, *home);
    BuildSideButtons(e, root, *home);
    BuildDances(e, root, *home);
    BuildNativeAds(e, root, *home);

    // The tutorial overlay dims the screen and holds every tap but the lifted button's.
    home->tutPk = Panel(e, {.name = "TutPk", .parent = root, .color = kShade, .active = false})->object();
    OwnSorting(home->tutPk);
    home->tutPk->GetComponent<Canvas>()->sortingOrder = UIHome::kTutOrder;
    BuildModeButtons(e, root, *home);
    return root;
}

}  // namespace stylora::gameplay
