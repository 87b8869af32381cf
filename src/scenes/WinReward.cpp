// The win-reward screen: the silhouette of the reward look that fills a sixth
// per visit, its six pieces, and the continue / unlock / claim controls.
#include <string>

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "characters/DanceShow.h"
#include "content/SkeletonLibrary.h"
#include "core/GameManager.h"
#include "live/UIWinReward.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/LiveBuilders.h"
#include "scenes/NativeUnit.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SlotSymbolBuilders.h"
#include "screens/EffectIconSkin.h"
#include "screens/IconEffectMove.h"

namespace stylora {
namespace {

using namespace widgets;

constexpr int kBackgrounds = 7;  // one per topic
constexpr Vec2 kTitleAt{0, 800}, kTitleSize{820, 150}, kTitleTextAt{0, 8}, kTitleTextSize{780, 90};
constexpr float kTitleFont = 64;
constexpr Vec2 kHintAt{0, 680}, kHintSize{900, 60};
constexpr float kHintFont = 42;
constexpr Vec2 kFigureAt{0, 260}, kFigureSize{360, 620};
// Enlarges the figure to 414 by 713, so on the canvas it covers about y -97 to 617. Layout around
// the figure has to reckon with these sizes and not with kFigureSize.
constexpr float kFigureScale = 1.15f;
constexpr Vec2 kPercentAt{0, -150}, kPercentSize{400, 120};
constexpr float kPercentFont = 96;
constexpr Vec2 kSlotsAt{0, -330};
// Continue, Unlock and Claim all stand on this spot, so no more than one of them should be grown
// at a time.
constexpr Vec2 kButtonAt{0, -540}, kButtonSize{520, 150};
constexpr float kButtonFont = 60;
constexpr Vec2 kVideoSize{84, 84};
constexpr float kUnlockFont = 52;  // "Unlock now" beside its video mark
constexpr Vec2 kNoThanksAt{0, -712}, kNoThanksSize{400, 144};  // 25 below the button's tap box
constexpr float kNoThanksFont = 48;
// The native slot: a card beside the figure, clear of her and of the piece row.
constexpr Vec2 kNativeAt{-380, 300}, kNativeSize{260, 440};
constexpr Vec2 kPreviewFeet{0, -420};
// Canvas units per unit of the girl's own space: something 2 units tall in the preview shows 170
// tall on the canvas.
constexpr float kPreviewScale = 85;
constexpr int kRewardFigures = 3;
constexpr Color kBackdrop = Color::Rgba(0xffd6e8ff);
constexpr Color kTitleCard = Color::Rgba(0xffffffe8);
constexpr Color kSilhouette = Color::Rgba(0xd9cfe0ff);
constexpr Color kContinueGreen = Color::Rgba(0x66bb6aff);

// Makes one of the three main controls, which differ only in name, art, caption, mark and font. It
// returns the object, because the callers need two components from it: the ButtonClick for the
// screen's field and the Button for the listener.
SceneObject* Control(Engine& e, const char* name, SceneObject* root, const char* sprite, Color fallback,
                     const char* caption, const char* icon = "", float font = kButtonFont) {
    SceneObject* o = PressButton(e, {.name = name, .parent = root, .sprite = sprite, .color = fallback, .at = kButtonAt,
                                     .size = kButtonSize, .caption = caption, .captionSize = font, .icon = icon,
                                     .iconName = "Video", .iconSize = kVideoSize})
                         ->object();
    // The control is active from the start but has no size, so it shows only once its scale is
    // raised.
    o->localScale = {0, 0};
    return o;
}

}  // namespace

// Children made later lie over earlier ones, so the order of the blocks matters: backgrounds
// first, the preview near the end and the shade last.
UIWinReward* BuildWinReward(Engine& e, SceneObject* root) {
    auto* screen = root->AddComponent<UIWinReward>();
    screen->uiScreen = UIScreen::UIWinReward;
    Handle<UIWinReward> self(screen);

    // The position in Backgrounds is the topic id. All seven fill the screen and are left active
    // here, so until the others are hidden the last one covers them.
    for (int t = 0; t < kBackgrounds; ++t)
        screen->Backgrounds.push_back(Picture(e, {.name = "Background" + std::to_string(t), .parent = root,
                                                  .sprite = "bg/" + std::to_string(t), .color = kBackdrop,
                                                  .stretch = true})
                                          ->object());
    SceneObject* card = Picture(e, {.name = "Title", .parent = root, .sprite = "ui/panel", .color = kTitleCard,
                                    .at = kTitleAt, .size = kTitleSize})
                            ->object();
    Label(e, {.name = "Text", .parent = card, .text = "New look reward!", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleTextAt, .size = kTitleTextSize, .bold = true});
    Label(e, {.name = "Hint", .parent = root, .text = "Every duel adds a piece: collect all 6", .fontSize = kHintFont,
              .at = kHintAt, .size = kHintSize, .outline = kInk});

    for (int i = 0; i < kRewardFigures; ++i) {
        // The two lists run in step: entry i of each is the same figure, once as silhouette and
        // once in colour. A figure added to one needs its partner at the same place in the other.
        screen->sprCharBgs.push_back(e.sprites().Find("reward/silhouette/" + std::to_string(i)));
        screen->sprCharFills.push_back(e.sprites().Find("reward/fill/" + std::to_string(i)));
    }
    // The figure's pictures are chosen by the reward track at the screen's start.
    screen->charBg = Picture(e, {.name = "CharBg", .parent = root, .color = kSilhouette, .at = kFigureAt,
                                 .size = kFigureSize});
    // A child of the silhouette with the same size and no offset, so it inherits the scale and the
    // two pictures stay aligned. The fill amount then uncovers it by height: after three of six
    // pieces, 0.5 shows 310 of its 620 units.
    screen->charFill = Picture(e, {.name = "CharFill", .parent = screen->charBg->object(), .color = kPink,
                                   .size = kFigureSize});
    screen->charFill->fillMethod = Image::FillMethod::Vertical;
    screen->charFill->fillAmount = 0;
    screen->charBg->object()->localScale = {kFigureScale, kFigureScale};

    screen->txtPercent = Label(e, {.name = "TxtPercent", .parent = root, .text = "0%", .fontSize = kPercentFont,
                                   .at = kPercentAt, .size = kPercentSize, .bold = true, .outline = kDeepPink});

    const std::vector<EffectIconSkin*> row = actors::BuildSlotSymbols(e, root, kSlotsAt, true);
    // The row's holder is reached through its first symbol, so the row must not be empty. The same
    // list is passed on to the flying icon, which is why the symbols are built before it.
    screen->skins = row.front()->object()->parent();
    IconEffectMove* move = actors::BuildFlyingIcon(e, root, kFigureAt, row);
    screen->iconMove = move;
    move->object()->SetActive(true);

    // The screen keeps this control twice, as the object in btnNext and as its ButtonClick in
    // btnStart; both name the one Continue button.
    screen->btnNext = Control(e, "BtnNext", root, "ui/button_green", kContinueGreen, "Continue");
    screen->btnStart = screen->btnNext->GetComponent<ButtonClick>();
    screen->btnNext->GetComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->OnClickBtn();
    });
    SceneObject* unlock = Control(e, "BtnUnlock", root, "ui/button", kPink, "Unlock now", "ui/video", kUnlockFont);
    screen->btnUnlock = unlock->GetComponent<ButtonClick>();
    unlock->GetComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->BtnUnlockClick();
    });
    SceneObject* claim = Control(e, "BtnClaim", root, "ui/button_green", kContinueGreen, "Claim");
    screen->btnClaim = claim->GetComponent<ButtonClick>();
    claim->GetComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->BtnClaimClick();
    });

    // "No, thanks" is a text with a clear tap area of its own size.
    SceneObject* noThanks = Label(e, {.name = "TxtNoThanks", .parent = root, .text = "No, thanks",
                                      .fontSize = kNoThanksFont, .at = kNoThanksAt, .size = kNoThanksSize, .outline = kInk})
                                ->object();
    // The clear colour hides the image, while raycastTarget is what catches the tap over the
    // label's whole 400 by 144 box. Turning that off would leave the area without its tap target.
    auto* tapArea = noThanks->AddComponent<Image>();
    tapArea->color = Color::Clear();
    tapArea->raycastTarget = true;
    // A plain Button without a ButtonClick. Its press calls LoadScene directly, not OnClickBtn as
    // Continue does.
    screen->txtNoThanks = noThanks->AddComponent<Button>();
    screen->txtNoThanks->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->LoadScene();
    });
    noThanks->localScale = {0, 0};

    // The card's right edge is at -380 + 130 = -250 and the enlarged figure's left edge at -207,
    // which leaves 43 units between them.
    screen->nativeAds = NativeUnit(e, {.parent = root, .at = kNativeAt, .size = kNativeSize});

    // The whole look, shown after the last piece (or the video) behind the shade.
    SceneObject* preview = Group(e, {.name = "Preview", .parent = root, .at = kPreviewFeet, .active = false});
    preview->localScale = {kPreviewScale, kPreviewScale};
    // The girl is kept inactive while her parts and the dance are added, so nothing on her goes
    // live half built. Switching her on afterwards still shows nothing, because her parent, the
    // preview, stays inactive.
    SceneObject* girl = Group(e, {.name = "Skin", .parent = preview, .active = false});
    actors::AddGirl(e, girl, false, actors::DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    girl->AddComponent<DanceShow>();
    girl->SetActive(true);
    // Fetched only after AddGirl has put the girl together; asked for earlier, the component would
    // not be there yet.
    screen->playerSkins = girl->GetComponent<CombinedSkinCustom>();

    // A white shade over everything that fades in and out round the preview; it lets taps through.
    screen->shadown = Picture(e, {.name = "Shadown", .parent = root, .stretch = true})->object()->AddComponent<AlphaGroup>();
    // The shade is active over the whole screen from the start, so both settings matter: alpha 0
    // keeps it unseen, and without the raycast setting even an unseen shade could take the taps
    // meant for the buttons under it.
    screen->shadown->alpha = 0;
    screen->shadown->blocksRaycasts = false;
    return screen;
}

}  // namespace stylora
