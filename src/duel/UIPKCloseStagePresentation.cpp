// How the stage shows each turn: item pictures, the host pair of the main
// duel, the voice cue, button effects with their flying copies, the slot
// symbols, the comment effect, the look-set suggestion and the bundle button.
#include <algorithm>

#include "ads/RemoteConfigManager.h"
#include "audio/AudioManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PopupManager.h"
#include "duel/PopupSkinSuggest.h"
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Tweens.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "screens/EffectIconSkin.h"
#include "screens/IconEffectMove.h"

namespace stylora {
namespace {

// Only "Idle" loops; another animation plays once on track 0. The string_view compares the text,
// not the pointers.
void Play(SkeletonAnimation* host, const char* animation) {
    host->state().SetAnimation(0, animation, std::string_view(animation) == "Idle");
}

// A picture shows untinted; without one the image keeps its plain colour.
void ShowPicture(Image* image, const Sprite* sprite) {
    // The sprite is set before SetNativeSize, which takes the size from it.
    image->sprite = sprite;
    if (sprite) image->color = Color::White();
    image->SetNativeSize();
}

}  // namespace

PopupManager& UIPKCloseStage::Popups() { return RequirePopups(); }

// Callers name the clip by its member, such as &AudioManager::left; without an AudioManager the
// cue is silent.
void UIPKCloseStage::PlayClip(std::string AudioManager::*clip) {
    if (auto* audio = AudioManager::Instance()) audio->Play(audio->*clip);
}

// count picks the slot within both looks, so it must still point at an existing piece: at() throws
// when it is past the end.
void UIPKCloseStage::SetIcon(int _topic, int _topicFail, int _ran, int ranF) {
    const SkinAsset& assets = Data().skinAssets;
    const auto slot = static_cast<size_t>(count);
    const Sprite* left = assets.At(_topic, _ran).sprSkins.at(slot).sprite;
    const Sprite* right = assets.At(_topicFail, ranF).sprSkins.at(slot).sprite;
    ShowPicture(imgIconLeft, left);
    ShowPicture(imgIconRight, right);
    if (Rules().hostPair) {
        sprSkinL->sprite = left;
        sprSkinR->sprite = right;
    }
    // The flying copies get the same sprites as the buttons, so the picture that flies off matches
    // the one picked.
    ShowPicture(iconEffectLeft->picture, left);
    ShowPicture(iconEffectRight->picture, right);
    for (Component* c : std::initializer_list<Component*>{imgIconLeft, imgIconRight, iconEffectLeft, iconEffectRight})
        c->object()->localScale = sizeIconChoose;
}

// The left cue plays after the given time and the right one half a second later.
Routine UIPKCloseStage::SetAudioLeftRight(float time) {
    co_await Wait(time);
    PlayClip(&AudioManager::left);
    co_await Wait(0.5f);
    PlayClip(&AudioManager::right);
}

// Opening turn of the host pair: "New" starts at 1 second, the items appear at 1.5, and at 3 they
// vanish while the buttons grow in.
Routine UIPKCloseStage::HandleAnimLeftRightChar() {
    co_await Wait(1);
    Play(catAnim, "New");
    co_await Wait(0.5f);
    sprSkinL->object()->localScale = sizeSprSkin;
    sprSkinR->object()->localScale = sizeSprSkin;
    UpdateSkinImgRight(0);
    co_await Wait(1.5f);
    Play(catAnim, "Idle");
    Play(girlAnim, "Idle");
    sprSkinL->object()->localScale = {0, 0};
    sprSkinR->object()->localScale = {0, 0};
    for (AlphaGroup* button : {btnLeft, btnRight}) engine().tweens().Scale(button->object(), 1.2f, 0.3f).SetEase(Ease::OutBack);
}

// A pick with the host pair: the buttons react after 1 second and the girl idles after 2. With a
// piece left, the next pair is shown and the resets start at about 5.1 seconds; otherwise they
// start at 3.
Routine UIPKCloseStage::AnimLeftRight(Side side) {
    Play(girlAnim, side == Side::Left ? "Left" : "Right");
    co_await Wait(1);
    EffectBtnLeftRight(side);
    co_await Wait(1);
    Play(girlAnim, "Idle");
    co_await Wait(1);
    // At count 6 there is no next pair to show, so control goes straight to the resets, which call
    // FinishAction.
    if (count <= 5) {
        Play(catAnim, "New");
        Play(girlAnim, "Idle");
        co_await Wait(0.5f);
        sprSkinR->object()->localScale = sizeSprSkin;
        sprSkinL->object()->localScale = sizeSprSkin;
        UpdateSkinImgRight(0);
        co_await Wait(1.6f);
    }
    StartRoutine(ResetLeft());
    StartRoutine(ResetRight());
    Play(girlAnim, "Idle");
    Play(catAnim, "Idle");
    sprSkinR->object()->localScale = {0, 0};
    sprSkinL->object()->localScale = {0, 0};
}

// The callback runs when the 0.2 second fade has ended, not when the press begins.
void UIPKCloseStage::ButtonEffect(AlphaGroup* button, std::function<void()> faded) {
    Tweens& tweens = engine().tweens();
    tweens.Scale(button->object(), 0.7f, 0.2f);
    tweens.Fade(button, 0, 0.2f).OnComplete(std::move(faded));
}

void UIPKCloseStage::PlayBurst(SceneObject* burst) {
    burst->SetActive(true);
    // One puff: it grows and fades out; the after-pick reset hides it.
    if (auto* group = burst->GetComponent<AlphaGroup>()) {
        // Size and opacity go back to their start values first, since an earlier burst ended at
        // scale 1.3 and alpha 0.
        burst->localScale = {0.6f, 0.6f};
        group->alpha = 1;
        engine().tweens().Scale(burst, 1.3f, 0.6f);
        engine().tweens().Fade(group, 0, 0.6f);
    }
}

void UIPKCloseStage::EffectBtnLeftRight(Side side) {
    // Both copies are hidden first; the picked side's copy comes back only once its button has
    // faded.
    iconEffectLeft->object()->SetActive(false);
    iconEffectRight->object()->SetActive(false);
    // The tween can finish after the stage is destroyed, so the callback checks a handle instead
    // of keeping this.
    Handle<UIPKCloseStage> self = this;
    ButtonEffect(ButtonOn(side), [self, side] {
        UIPKCloseStage* s = self.Get();
        if (!s) return;
        IconEffectMove* copy = side == Side::Left ? s->iconEffectLeft : s->iconEffectRight;
        copy->object()->SetActive(true);
        // count is read when the fade ends, so it is the value at that moment and not the one at
        // the tap.
        copy->Moving(s->count);
        s->PlayBurst(s->BurstOn(side));
        s->PlayClip(&AudioManager::breakBubble);
    });
    StartRoutine(EffectScaleBtn(Other(side)));
}

// The other button shrinks away with its own burst.
Routine UIPKCloseStage::EffectScaleBtn(Side side) {
    co_await Wait(0);
    Handle<UIPKCloseStage> self = this;
    ButtonEffect(ButtonOn(side), [self, side] {
        if (UIPKCloseStage* s = self.Get()) s->PlayBurst(s->BurstOn(side));
    });
}

Routine UIPKCloseStage::ResetLeft() { return ResetButton(btnLeft, true); }

Routine UIPKCloseStage::ResetRight() { return ResetButton(btnRight, false); }

// Brings one button back after a pick. A host pair gets its button back at once; without one, the
// button bounces and fades in. Only the left button passes true for setsUpNextTurn, so the next
// pictures are set once for the two.
Routine UIPKCloseStage::ResetButton(AlphaGroup* group, bool setsUpNextTurn) {
    const bool hostPair = Rules().hostPair;
    // With a host pair no wait is needed, as AnimLeftRight starts the resets after its own pauses.
    co_await Wait(hostPair ? 0.f : 2.f);
    SceneObject* button = group->object();
    // Both reset routines make this test; the first to arrive at count 6 finishes the stage and
    // the second finds finishRan_ set.
    if (count == 6 && !finishRan_) FinishAction();
    parBtnLeft->SetActive(false);
    parBtnRight->SetActive(false);
    if (hostPair) {
        button->localScale = {1.2f, 1.2f};
        group->alpha = 1;
        // Cleared at once here, while the animated path below clears it only when its fade is
        // complete.
        isChoose = false;
        co_return;
    }
    if (setsUpNextTurn) UpdateSkinImgRight(0);
    Tweens& tweens = engine().tweens();
    tweens.Scale(button, 1.2f, 0.2f).SetEase(Ease::OutBounce);
    Handle<UIPKCloseStage> self = this;
    // The button's group gets its own handle because it is a separate object from the stage.
    Handle<AlphaGroup> fade = group;
    // The fade runs towards 1.2 like the scale; opacity stops at 1.
    tweens.Value(button, group->alpha, 1.2f, 0.2f, [fade](float v) {
            if (auto* g = fade.Get()) g->alpha = std::min(v, 1.f);
        }).OnComplete([self] {
        if (auto* s = self.Get()) s->isChoose = false;
    });
}

// The comment appears after 2 seconds and the heart effect after 4.
Routine UIPKCloseStage::SetComment() {
    co_await Wait(2);
    comment->SetActive(true);
    co_await Wait(2);
    fxHeart->SetActive(true);
}

void UIPKCloseStage::SetSkinSymbol() {
    // Counts 0 to 5 each pick a symbol; at 6 the stage has no slot left, and returning keeps that
    // index away from at().
    if (count > 5) return;
    skinSymsbols.at(static_cast<size_t>(count))->SetStateCur();
}

Routine UIPKCloseStage::ShowPopupSugesst() {
    GameManager& gm = Game();
    if (Dealer().PastUnlocked(gm.session.idTopic)) co_return;  // every unlocked look set was offered
    // NoClick is active only for the 1.5 seconds before the popup; the early return above leaves
    // it untouched.
    gm.NoClick->SetActive(true);
    co_await Wait(1.5f);
    gm.NoClick->SetActive(false);
    Popups().SpawnPopup(PopupType::PopupSkinSuggest);
    // Read after SpawnPopup, since the popup's instance is expected to come from that call.
    PopupSkinSuggest* suggestion = PopupSkinSuggest::Instance();
    if (!suggestion) throw LookupError("the suggestion template has no PopupSkinSuggest");
    // The progress is stepped only once the popup is found, so a failed lookup does not use up a
    // look set.
    suggestion->SetData(StepLookSetProgress(gm.session.idTopic));
}

void UIPKCloseStage::ViewBundleOnClick() {
    // Logging is optional: without the manager the popup still opens.
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent("special_bundle_click");
    Popups().SpawnPopup(PopupType::PopupCharReward);
}

}  // namespace stylora
