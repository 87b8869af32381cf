// The win-reward screen: the silhouette of the reward look that fills a sixth
// per visit, its six pieces, and the continue / unlock / claim controls.
#include <string>

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "characters/DanceShow.h"
#include "content/SkeletonLibrary.h"
#include "core/GameManager.h"
#include "duel/EffectIconSkin.h"
#include "duel/IconEffectMove.h"
#include "live/UIWinReward.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/LiveBuilders.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SlotSymbolBuilders.h"

namespace stylora {
namespace {

using namespace widgets;

constexpr Vec2 kFigureAt{0, 260};
constexpr float kFigureScale = 1.15f;
constexpr float kPercentY = -150;
constexpr float kSlotsY = -330;
constexpr float kButtonY = -560;
constexpr float kNoThanksY = -730;
constexpr Vec2 kPreviewFeet{0, -420};
constexpr float kPreviewScale = 85;
constexpr int kRewardFigures = 3;

SceneObject* Control(Engine& e, const char* name, SceneObject* root, const char* sprite, Color fallback,
                     const char* caption) {
    ButtonClick* press = PressButton(e, name, root, sprite, fallback, {0, kButtonY}, {520, 160});
    Caption(e, press->object(), caption, 60);
    press->object()->localScale = {0, 0};
    return press->object();
}

}  // namespace

UIWinReward* BuildWinReward(Engine& e, SceneObject* root, GameManager& game) {
    (void)game;
    auto* screen = root->AddComponent<UIWinReward>();
    screen->uiScreen = UIScreen::UIWinReward;
    Handle<UIWinReward> self(screen);

    for (int t = 0; t < 7; ++t) {
        Image* bg = Picture(e, "Background" + std::to_string(t), root, "bg/" + std::to_string(t), Color::Rgba(0xffd6e8ff),
                            {0, 0}, {0, 0});
        bg->object()->StretchToParent();
        screen->Backgrounds.push_back(bg->object());
    }
    Image* card = Picture(e, "Title", root, "ui/panel", Color::Rgba(0xffffffe8), {0, 800}, {820, 150});
    Label(e, "Text", card->object(), "New look reward!", 64, kDeepPink, {0, 8}, {780, 90})->bold = true;
    Label(e, "Hint", root, "Win duels to collect all 6 pieces", 42, Color::White(), {0, 680}, {900, 60})->outline = kInk;

    for (int i = 0; i < kRewardFigures; ++i) {
        screen->sprCharBgs.push_back(e.sprites().Find("reward/silhouette/" + std::to_string(i)));
        screen->sprCharFills.push_back(e.sprites().Find("reward/fill/" + std::to_string(i)));
    }
    screen->charBg = Picture(e, "CharBg", root, "", Color::Rgba(0xd9cfe0ff), kFigureAt, {360, 620});
    screen->charFill = Picture(e, "CharFill", screen->charBg->object(), "", kPink, {0, 0}, {360, 620});
    screen->charFill->fillMethod = Image::FillMethod::Vertical;
    screen->charFill->fillAmount = 0;
    screen->charBg->object()->localScale = {kFigureScale, kFigureScale};

    screen->txtPercent = Label(e, "TxtPercent", root, "0%", 96, Color::White(), {0, kPercentY}, {400, 120});
    screen->txtPercent->bold = true;
    screen->txtPercent->outline = kDeepPink;

    const std::vector<EffectIconSkin*> row = actors::BuildSlotSymbols(e, root, {0, kSlotsY}, true);
    screen->skins = row.front()->object()->parent();
    IconEffectMove* move = actors::BuildFlyingIcon(e, root, kFigureAt, row);
    screen->iconMove = move->object();
    screen->iconMove->SetActive(true);

    screen->btnNext = Control(e, "BtnNext", root, "ui/button_green", Color::Rgba(0x66bb6aff), "Continue");
    screen->btnStart = screen->btnNext->GetComponent<ButtonClick>();
    screen->btnNext->GetComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->OnClickBtn();
    });
    screen->btnUnlock = Control(e, "BtnUnlock", root, "ui/button", kPink, "   Unlock now");
    Picture(e, "Video", screen->btnUnlock, "ui/video", Color::White(), {-180, 0}, {90, 90});
    screen->btnUnlock->GetComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->BtnUnlockClick();
    });
    screen->btnClaim = Control(e, "BtnClaim", root, "ui/button_green", Color::Rgba(0x66bb6aff), "Claim");
    screen->btnClaim->GetComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->BtnClaimClick();
    });

    Text* noThanks = Label(e, "TxtNoThanks", root, "No, thanks", 48, Color::White(), {0, kNoThanksY}, {400, 90});
    noThanks->outline = kInk;
    screen->txtNoThanks = noThanks->object();
    screen->txtNoThanks->AddComponent<Image>()->color = Color::Clear();  // the tap area
    screen->txtNoThanks->GetComponent<Image>()->raycastTarget = true;
    screen->txtNoThanks->AddComponent<Button>()->AddListener([self] {
        if (UIWinReward* s = self.Get()) s->LoadScene();
    });
    screen->txtNoThanks->localScale = {0, 0};

    // The whole look, shown after the last piece (or the video) behind the shade.
    SceneObject* preview = e.CreateObject("Preview", root, false);
    preview->SetAnchoredPosition(kPreviewFeet);
    preview->localScale = {kPreviewScale, kPreviewScale};
    SceneObject* girl = e.CreateObject("Skin", preview, false);
    actors::AddGirl(e, girl, false, actors::DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    girl->AddComponent<DanceShow>();
    girl->SetActive(true);
    screen->playerSkins = girl->GetComponent<CombinedSkinCustom>();

    SceneObject* shade = Stretched(e, "Shadown", root);
    shade->AddComponent<Image>()->color = Color::White();
    screen->shadown = shade->AddComponent<AlphaGroup>();
    screen->shadown->alpha = 0;
    screen->shadown->blocksRaycasts = false;
    return screen;
}

}  // namespace stylora
