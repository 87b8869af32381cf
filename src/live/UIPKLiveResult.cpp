// The end of the show: the verdict, the step after it by mode, the album
// entry, leaving (with its interstitial), the reload and the special-mode pass.
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "audio/AudioManager.h"
#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefManager.h"
#include "duel/UIPKCloseStage.h"
#include "live/Carried.h"
#include "live/UIPKLive.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

constexpr int kSpecialTopic = 4;    // Fairy Tale
constexpr int kSpecialLookSet = 3;  // its reward look set
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kVerdictSeconds = 0.5f;
constexpr const char* kPassPlacement = "video_passed_special";
constexpr const char* kSoloLoss = "Not this time";

RemoteConfigManager* Analytics() { return RemoteConfigManager::Instance(); }

void PlayClip(std::string AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->*clip);
}

}  // namespace

int UIPKLive::Threshold(ModePlay mode) { return mode == ModePlay::NewMode ? 6 : 3; }

Routine UIPKLive::Result() {
    select->SetActive(false);
    btnTap->object()->SetActive(false);
    SetAnimators(false);
    GameManager& gm = Game();
    const int threshold = Threshold(Mode());
    if (DataManager::isClaimSkin) gm.amountRight = 6;
    engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    ShowVerdict(gm.amountRight >= threshold);
    for (SceneObject* effect : {effectWin, effectWin1, effectDrop}) effect->SetActive(true);
    co_await Wait(kAfterResultSeconds);
    co_await AfterResult();
}

void UIPKLive::ShowVerdict(bool playerWon) {
    GameManager& gm = Game();
    Tweens& tweens = engine().tweens();
    SceneObject* winner = playerWon ? playerA : playerB;
    SceneObject* loser = playerWon ? playerB : playerA;
    DelegateManager::DlgAnimWinLose(playerWon ? 0 : 1);
    tweens.MoveLocal(winner, kWinnerAt * (1 / kPixelsPerUnit), kVerdictSeconds);
    tweens.Scale(winner, kWinnerScale, kVerdictSeconds);
    tweens.Scale(loser, kLoserScale, kVerdictSeconds);
    SetLayerPlayer(playerWon);
    const bool duel = Mode() == ModePlay::MainMode;
    // Alone on stage a loss names nobody: the rival it would name is not there.
    txtPlayerWin->text = playerWon ? "You Win" : duel ? gm.namePlayer + " Win" : kSoloLoss;
    if (playerWon) LogEvent(duel ? "player_win" : "special_mode_win");
    else LogEvent(duel ? "player_lose" : "special_mode_lose");
    PlayClip(playerWon ? &AudioManager::win : &AudioManager::sad);
    (playerWon ? uiWin : uiLose)->SetActive(true);
    winlose = playerWon ? 1 : 2;
    engine().trace().Write("live", {{"op", "verdict"}, {"winlose", winlose}, {"pointA", pointASum}, {"pointB", pointBSum}});
}

Routine UIPKLive::AfterResult() {
    GameManager& gm = Game();
    switch (Mode()) {
        case ModePlay::NewMode:
            if (gm.amountRight < Threshold(ModePlay::NewMode)) {
                Pulse(btnPassed);
                LockSpecialReward(true);
                co_await Wait(1);
            } else {
                EarnSpecialMode();
            }
            Pulse(btnHome);
            LogFlow("game_special_details");
            break;
        case ModePlay::MainMode:
            Pulse(btnHome);
            LogFlow("game_pk_details");
            break;
        case ModePlay::LiveMode: {
            // The result line goes with its ribbon.
            for (SceneObject* o : {uiLose, uiWin, comment, txtPlayerWin->object()}) o->SetActive(false);
            // The photo step calls ShowBtnHome once the framed photo is shown.
            UITakePicture->object()->SetActive(true);
            engine().tweens().Fade(UITakePicture, 1, kPulseSeconds);
            LogFlow("game_live_details");
            break;
        }
    }
    if (!DataManager::isClaimSkin && !DataManager::isUnlockCharFirst) StoreAlbumEntry();
    Data().SavePlayerData();
}

void UIPKLive::StoreAlbumEntry() {
    UIPKCloseStage* stage = UIPKCloseStage::Instance();
    if (!stage) throw LookupError("no dress-up stage holds the look of this show");
    std::vector<std::string>& skins = Data().playerData.skins;
    playerSkin = PlayerSkins{};
    for (size_t i = 0; i < skins.size(); ++i) {
        skins[i] = stage->skinsTemp.at(i);
        playerSkin.skins.push_back(skins[i]);
    }
    playerSkin.idDance = Game().danceId;
    Data().playerData.ListPlayerSkins.push_back(playerSkin);
}

void UIPKLive::Pulse(SceneObject* button) {
    live::Carried<Animator>(button).SetEnabled(true);
    Handle<SceneObject> target(button);
    engine().tweens().Scale(button, kPulseScale, kPulseSeconds).SetEase(Ease::InBack).OnComplete([target] {
        SceneObject* o = target.Get();
        if (!o) return;
        o->localScale = {1, 1};
        live::Carried<Animator>(o).SetEnabled(false);
    });
}

void UIPKLive::ShowBtnHome() { Pulse(btnHome); }

void UIPKLive::LogFlow(const char* name) {
    GameManager& gm = Game();
    if (auto* analytics = Analytics()) analytics->LogEventFlowGame(name, winlose, gm.nameTopic, gm.idChar1, gm.danceId);
}

void UIPKLive::LockSpecialReward(bool locked) { Data().skinAssets.At(kSpecialTopic, kSpecialLookSet).isLock = locked; }

void UIPKLive::EarnSpecialMode() {
    Prefs& prefs = Engine::Get().prefs();
    if (prefs.GetInt(PlayerPrefManager::UnlockSkin) <= 0) prefs.SetInt(PlayerPrefManager::UnlockSkin, 1);
}

void UIPKLive::LoadScene() {
    // One press leaves; a second tap while the ad is prepared does nothing.
    if (leaving_) return;
    leaving_ = true;
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (Game().testMode || !ads || !ads->IsLoaded()) {
        LoadData();
        return;
    }
    Game().LoadingAds(true);
    StartRoutine(LoadAds());
}

Routine UIPKLive::LoadAds() {
    co_await Wait(1);
    Handle<UIPKLive> self(this);
    auto done = [self] {
        if (UIPKLive* show = self.Get()) show->LoadData();
    };
    auto fail = [self] {
        if (GameManager* gm = GameManager::Instance()) gm->LoadingAds(false);
        if (UIPKLive* show = self.Get()) show->LoadData();
    };
    auto shown = [] {
        if (GameManager* gm = GameManager::Instance()) {
            gm->LoadingAds(false);
            AdsManagerMax::SetEvent3Mode(gm->modeCur, "win_pk", "win_live", "win_special");
        }
    };
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (!ads) {
        fail();
        co_return;
    }
    ads->ShowInterstitialAd(done, fail, shown);
}

void UIPKLive::LoadData() {
    GameManager& gm = Game();
    DataManager& data = Data();
    PlayerData& player = data.playerData;
    RemoteConfigManager* analytics = Analytics();
    live::Carried<Button>(btnHome).interactable = false;
    gm.isMixSkinDone = false;
    switch (Mode()) {
        case ModePlay::LiveMode:
            if (analytics) analytics->SetUserLevelLive(player.level_live);
            if (player.level_live <= 20) LogEvent("level_live_" + std::to_string(player.level_live));
            player.level_live += 1;
            data.SavePlayerData();
            StartRoutine(LoadUIPKLive());
            break;
        case ModePlay::NewMode:
            StartRoutine(LoadUIPKLive());
            LogEvent("back_home_special_mode");
            GameManager::isWin = true;
            return;
        case ModePlay::MainMode:
            if (analytics) analytics->SetUserLevel(player.level);
            if (player.level <= 20) LogEvent("level_" + std::to_string(player.level));
            player.level += 1;
            player.fillNewMode += 1;
            LogEvent("back_home");
            data.SavePlayerData();
            if (player.idRewardCur > 2 || DataManager::isClaimSkin || DataManager::isUnlockCharFirst) {
                StartRoutine(LoadUIPKLive());
            } else {
                // Leaves the show first, so nothing of it runs on behind the reward screen.
                object()->SetActive(false);
                DelegateManager::DlgUIScreen(UIScreen::UIWinReward);
            }
            break;
    }
    Prefs& prefs = engine().prefs();
    if (prefs.GetInt(PlayerPrefManager::UnlockSkin) >= 1) prefs.SetInt(PlayerPrefManager::UnlockSkin, 2);
    GameManager::isWin = true;
}

void UIPKLive::SaveNewMode() { StartRoutine(LoadUIPKLive()); }

Routine UIPKLive::LoadUIPKLive() {
    if (DataManager::isClaimSkin) {
        DataManager::skinsPlayerB->clear();
        DataManager::isClaimSkin = false;
    }
    if (DataManager::isUnlockCharFirst) {
        DataManager::skinsPlayerB->clear();
        DataManager::isUnlockCharFirst = false;
        DataManager::isLoseSexyGirl = false;
    }
    Game().SetCurtainAnimation(GameManager::kCurtainClose, false);
    engine().trace().Write("curtain", {{"animation", GameManager::kCurtainClose}});
    co_await Wait(kReloadSeconds);
    engine().LoadScene(GameManager::kSceneName);
}

void UIPKLive::PassedOnClick() {
    const bool special = Mode() == ModePlay::NewMode;
    if (special) LogEvent("ads_reward_pass_special_mode_click");
    live::Carried<ButtonClick>(btnPassed).OnClick([self = Handle<UIPKLive>(this), special] {
        UIPKLive* show = self.Get();
        if (!show) return;
        if (show->Game().testMode) {
            // The developer switch grants at once, without a video.
            show->StartRoutine(show->LoadUIPKLive());
            EarnSpecialMode();
            return;
        }
        if (auto* analytics = Analytics()) analytics->LogEventVideoPara("video_reward", 1, kPassPlacement);
        AdsManagerMax* ads = AdsManagerMax::Instance();
        if (!ads) return;
        ads->ShowRewardedAd(
            [self, special] {
                UIPKLive* s = self.Get();
                if (!s) return;
                s->StartRoutine(s->LoadUIPKLive());
                EarnSpecialMode();
                if (special) {
                    s->LogEvent("ads_reward_pass_special_mode_show");
                    if (auto* analytics = Analytics()) analytics->LogEventVideoPara("video_reward", 3, kPassPlacement);
                }
                s->LockSpecialReward(false);
            },
            [] {
                if (GameManager* gm = GameManager::Instance()) gm->toast->SetActive(true);
            },
            [] {
                AdsManagerMax::type_reward = kPassPlacement;
                if (auto* analytics = Analytics()) analytics->LogEventVideoPara("video_reward", 2, kPassPlacement);
            });
    });
}

}  // namespace stylora
