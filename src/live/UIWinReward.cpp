/*
 * Plays one visit to the reward track as a chain of tweens and timed routines, in which one step's
 * completion starts the next. Saved progress is countSkinReward, the pieces collected, and
 * idRewardCur, the look set being collected; FillDone raises the first, and a claim resets it and
 * advances the second. Six pieces or a granted video lead to the preview and the claim, and both a
 * claim and a plain exit end in LoadUIPKLive. The flags previewStarted_, claimed_ and leaving_
 * keep repeated clicks from running those steps twice.
 */
#include "live/UIWinReward.h"

#include <cmath>

#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "characters/PlayerB.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/IconEffectMove.h"

namespace stylora {
namespace {

constexpr float kPop = 0.2f;
constexpr float kReloadSeconds = 0.8f;

RemoteConfigManager* Analytics() { return RemoteConfigManager::Instance(); }

void VideoEvent(int action) {
    if (auto* analytics = Analytics()) analytics->LogEventVideoPara("video_reward", action, UIWinReward::kRewardPlacement);
}

// Scales a control in (or out) with the screen's easing.
TweenRef Pop(SceneObject* o, float to, float delay = 0) {
    return Engine::Get().tweens().Scale(o, to, kPop).SetEase(Ease::InOutBack).Delay(delay);
}

}  // namespace

STYLORA_FIELD_TABLE(UIWinReward)

GameManager& UIWinReward::Game() { return RequireGame(); }
DataManager& UIWinReward::Data() { return RequireData(); }

// Follows idRewardCur, so its answer changes once SetSkinPlayerB has advanced that index. An index
// past the list, or a negative one turned huge by the cast, makes at throw.
const TopicUnlock& UIWinReward::CurrentReward() {
    const PlayerData& player = Data().playerData;
    return player.unlockRewards.at(static_cast<size_t>(player.idRewardCur));
}

void UIWinReward::LogEvent(const std::string& name) {
    if (auto* analytics = Analytics()) analytics->LogEvent(name);
}

void UIWinReward::OnStart() {
    UIScreenBase::OnStart();
    const TopicUnlock& reward = CurrentReward();
    const SkinAsset::Skin& lookSet = Data().skinAssets.At(reward.idTopic, reward.idChar);
    const int collected = Data().playerData.countSkinReward;
    if (collected >= kPieces) {
        OpenCollected();
        return;
    }
    // The number of pieces collected doubles as the index of the next one: with 2 collected, the
    // third piece flies. The return above keeps the index at 5 or less.
    const SkinPicture& piece = lookSet.sprSkins.at(static_cast<size_t>(collected));
    Image& icon = *iconMove->picture;
    icon.sprite = piece.sprite ? piece.sprite : engine().sprites().Find(PieceSpriteName(lookSet.nameTopic, piece.name));
    icon.SetNativeSize();
    EffectMove();
    LogEvent("ui_reward_open");
    SetCharImg();
}

// Every piece was collected but the game closed before the claim: no piece
// is left to fly, so the visit goes straight to the full preview and its claim.
void UIWinReward::OpenCollected() {
    iconMove->object()->SetActive(false);
    LogEvent("ui_reward_open");
    SetCharImg();
    charFill->fillAmount = 1;
    txtPercent->text = "100%";
    StartRoutine(LoadClaimFull());
}

void UIWinReward::EffectMove() {
    Handle<IconEffectMove> icon(iconMove);
    // Slots count from 1 here and FillDone has not yet booked this piece, so with 2 collected
    // Moving gets 3.
    const int slot = Data().playerData.countSkinReward + 1;
    engine().tweens().Scale(iconMove->object(), 2, 0.3f).SetEase(Ease::InOutBack).Delay(0.5f).OnComplete([icon, slot] {
        if (IconEffectMove* move = icon.Get()) move->Moving(slot);
    });
    StartRoutine(SetFillChar());
}

void UIWinReward::SetCharImg() {
    const size_t id = static_cast<size_t>(Data().playerData.idRewardCur);
    charBg->sprite = sprCharBgs.at(id);
    charFill->sprite = sprCharFills.at(id);
    charBg->SetNativeSize();
    charFill->SetNativeSize();
}

Routine UIWinReward::SetFillChar() {
    const float filled = static_cast<float>(Data().playerData.countSkinReward) / kPieces;
    charFill->fillAmount = filled;
    const int percent = static_cast<int>(std::lround(filled * 100));
    txtPercent->text = std::to_string(percent) + "%";
    co_await Wait(1.5f);
    // FillDone runs 2.8 s after this routine starts: 1.5 wait, 1 delay, 0.3 fill. The step of 0.17
    // is a little over a sixth, so from 5 of 6 the target is 1.003; the next visit starts again
    // from the count over six, so the excess does not add up.
    engine().tweens().Fill(charFill, filled + kFillStep, 0.3f).Delay(1).OnComplete([self = Handle<UIWinReward>(this), percent] {
        if (UIWinReward* screen = self.Get()) screen->FillDone(percent);
    });
}

void UIWinReward::FillDone(int percent) {
    DataManager& data = Data();
    PlayerData& player = data.playerData;
    // The piece counts from here and is saved at once. A game closed before the fill ends has not
    // booked it, so the next visit shows the same piece.
    player.countSkinReward += 1;
    data.StartRoutine(data.AddEffect(percent, kPercentStep, txtPercent));
    data.SavePlayerData();
    engine().trace().Write("reward", {{"op", "piece"}, {"countSkinReward", player.countSkinReward}});
    if (player.countSkinReward > kPieces - 1) {
        StartRoutine(LoadClaimFull());
    } else if (player.level < kLevelForUnlock) {
        txtNoThanks->object()->localScale = {0, 0};
        Pop(btnNext, 1, 0.5f);
    } else {
        Handle<SceneObject> noThanks(txtNoThanks->object());
        // txtNoThanks comes late: 0.5 s delay and 0.2 s scaling for the unlock button, then 1.5 s
        // more, so it starts to appear after 2.2 s.
        Pop(btnUnlock->object(), 1, 0.5f).OnComplete([noThanks] {
            if (SceneObject* o = noThanks.Get()) Pop(o, 1, 1.5f);
        });
    }
}

void UIWinReward::BtnUnlockClick() {
    if (previewStarted_) return;
    const int id = Data().playerData.idCharReward;
    LogEvent("ui_reward_unlock_click" + std::to_string(id));
    // Test mode grants without a video; passing false keeps the video event from being logged.
    if (Game().testMode) {
        UnlockGranted(false);
        return;
    }
    ads::OfferVideo({.placement = kRewardPlacement,
                     .owner = this,
                     .onGranted =
                         [self = Handle<UIWinReward>(this)] {
                             if (UIWinReward* screen = self.Get()) screen->UnlockGranted(true);
                         },
                     .onUnavailable = ads::ShowToast});
}

// The video (or the developer switch) opens the whole look set at once.
// The grant, "video_reward" action 3 last, follows the button's press.
void UIWinReward::UnlockGranted(bool byVideo) {
    if (previewStarted_) return;
    // Set before the button's press has called back, so a second click or grant in that time does
    // nothing.
    previewStarted_ = true;
    btnUnlock->OnClick([self = Handle<UIWinReward>(this), byVideo] {
        UIWinReward* screen = self.Get();
        if (!screen) return;
        screen->HideOffer();
        screen->LogEvent("ui_reward_unlock_show" + std::to_string(screen->Data().playerData.idCharReward));
        screen->StartRoutine(screen->LoadClaimFull());
        if (byVideo) VideoEvent(3);
    });
}

void UIWinReward::HideOffer() {
    Pop(btnUnlock->object(), 0);
    Handle<SceneObject> noThanks(txtNoThanks->object());
    Pop(txtNoThanks->object(), 0).OnComplete([noThanks] {
        if (SceneObject* o = noThanks.Get()) o->SetActive(false);
    });
}

Routine UIWinReward::LoadClaimFull() {
    // Needed for visits that get here with six pieces, which do not pass through UnlockGranted: it
    // blocks an unlock from starting a second preview.
    previewStarted_ = true;
    co_await Wait(1);
    engine().tweens().Fade(shadown, 1, 1).OnComplete([self = Handle<UIWinReward>(this)] {
        if (UIWinReward* screen = self.Get()) screen->ShowPreview();
    });
}

// Called when the cover has faded in, so the swap from silhouette to dressed figure happens behind
// it. The claim button is scaled to zero here because its pop starts after the cover has faded out
// again, 1.5 s later.
void UIWinReward::ShowPreview() {
    charBg->object()->SetActive(false);
    skins->SetActive(false);
    playerSkins->object()->parent()->SetActive(true);
    btnClaim->object()->localScale = {0, 0};
    txtNoThanks->object()->localScale = {0, 0};
    for (int id = 0; id < kPieces; ++id) SetSkins(id);
    playerSkins->MixSkin();
    Handle<SceneObject> claim(btnClaim->object());
    engine().tweens().Fade(shadown, 0, 1).Delay(0.5f).OnComplete([claim] {
        if (SceneObject* o = claim.Get()) Pop(o, 1, 0.5f);
    });
}

void UIWinReward::SetSkins(int id) {
    // Slots count from 0 but the pieces' Skin values from 1, so slot 0 takes Skin 1 and slot 5
    // takes Skin 6.
    playerSkins->SetSkinShop(SlotSkinName(CurrentReward().nameTopic, static_cast<Skin>(id + 1)), id);
}

void UIWinReward::BtnClaimClick() {
    if (claimed_) return;
    btnClaim->OnClick([self = Handle<UIWinReward>(this)] {
        if (UIWinReward* screen = self.Get()) screen->TapToClose();
    });
}

void UIWinReward::TapToClose() {
    // Tested here too because claimed_ is set just below: two quick clicks can both get past
    // BtnClaimClick before the first press calls back.
    if (claimed_) return;
    claimed_ = true;
    txtNoThanks->object()->SetActive(false);
    btnClaim->object()->localScale = {0, 0};
    DataManager& data = Data();
    PlayerData& player = data.playerData;
    DataManager::isCharUnlock = true;
    player.idCharReward -= 1;
    // Must be looked up before SetSkinPlayerB, which moves idRewardCur on; afterwards the next
    // look set would be unlocked instead. countSkinReward is also reset first, so the save in
    // there holds the reset and the new index together.
    const TopicUnlock& reward = CurrentReward();
    data.skinAssets.At(reward.idTopic, reward.idChar).isLock = false;
    player.countSkinReward = 0;
    txtNoThanks->interactable = false;
    DataManager::isClaimSkin = true;
    SetSkinPlayerB();
    data.SavePlayerData();
    StartRoutine(LoadUIPKLive());
    LogEvent((isReward ? "ui_reward_claim_video" : "ui_reward_claim_full") + std::to_string(player.idCharReward));
}

void UIWinReward::SetSkinPlayerB() {
    DataManager& data = Data();
    PlayerData& player = data.playerData;
    auto* rival = Game().playerB->GetComponent<PlayerB>();
    if (!rival) throw LookupError("GameManager.playerB has no PlayerB");
    // A fresh list: a second claim in the same run must not bring back the first rival's look.
    DataManager::skinsPlayerB->clear();
    rival->SetSkinPlayerB();
    const std::string& set = CurrentReward().nameTopic;
    for (int id = 0; id < kPieces; ++id) player.skins.at(static_cast<size_t>(id)) = SlotSkinName(set, static_cast<Skin>(id + 1));
    player.idRewardCur += 1;
    data.SavePlayerData();
}

void UIWinReward::LoadScene() {
    // A claim already loads the show itself, so leaving after it would start a second load.
    if (leaving_ || claimed_) return;
    leaving_ = true;
    ads::LeaveThrough(*this, "finish_ui_reward", [self = Handle<UIWinReward>(this)] {
        if (UIWinReward* screen = self.Get()) screen->StartRoutine(screen->LoadUIPKLive());
    });
}

Routine UIWinReward::LoadUIPKLive() {
    Data().SavePlayerData();
    Game().SetCurtainAnimation(GameManager::kCurtainClose, false);
    engine().trace().Write("curtain", {{"animation", GameManager::kCurtainClose}});
    LogEvent("ui_reward_close");
    // Leaves the curtain animation 0.8 s before the scene is replaced.
    co_await Wait(kReloadSeconds);
    engine().LoadScene(GameManager::kSceneName);
}

}  // namespace stylora
