/*
 * Takes the start-up screen from a one-second pause through a timed bar fill to the game scene.
 * When the fill ends, an offline device, a level under the stored limit or a missing ad manager
 * leads straight to the scene load; otherwise an interstitial is requested and, as its fallback,
 * an app-open ad. These paths meet in LoadGame, whose flag lets just the first call load the
 * scene.
 */
#include "home/UILoading.h"

#include "ads/AdsManagerAdmob.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefManager.h"
#include "core/RemoteRanges.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"

namespace stylora {

STYLORA_FIELD_TABLE(UILoading)

void UILoading::OnStart() {
    engine().time().targetFrameRate = 60;
    StartRoutine(FillSequence());
}

Routine UILoading::FillSequence() {
    co_await Wait(1);
    StartFill();
}

void UILoading::StartFill() {
    const IntKey key = PlayerPrefManager::TimeFill;
    const int setting = engine().prefs().GetInt(key);
    // A value outside its range (stored by an older version) would keep the bar up for ever.
    if (!key.remote.Holds(setting))
        Log::Warn("\"TimeFill\" = {} is outside {} to {} s; the bar fills in {} s", setting, key.remote.min,
                  key.remote.max, kDefaultFillSeconds);
    // Zero takes the default even if the range admits it: a stored 5 within the range gives 5 s, a
    // stored 0 gives 3 s.
    timeFill = setting != 0 && key.remote.Holds(setting) ? static_cast<float>(setting) : kDefaultFillSeconds;
    Handle<UILoading> self(this);
    // Both tweens share one duration, so the pen arrives as the bar fills.
    engine().tweens().MoveLocal(pen, {kPenTargetX, pen->localPosition.y}, timeFill);
    engine().tweens().Fill(foreground, 1, timeFill).OnComplete([self] {
        if (self) self->OnFilled();
    });
}

void UILoading::OnFilled() {
    if (engine().trace().enabled()) engine().trace().Write("loading", {{"op", "filled"}, {"seconds", timeFill}});
    if (!engine().device().internetReachable) {
        LoadGame("offline");
        return;
    }
    StartUpAd();
}

void UILoading::StartUpAd() {
    const DataManager* data = DataManager::Instance();
    // The comparison below is strict: at level 1 a limit of 2 skips the ad, a limit of 1 goes on
    // to it.
    const int level = data ? data->playerData.level : 1;
    if (!data) Log::Error("UILoading: no DataManager; taking the player as level 1");
    if (level < engine().prefs().GetInt(PlayerPrefManager::ShowInterOpen)) {
        LoadGame("level");
        return;
    }
    AdsManagerAdmob* ads = AdsManagerAdmob::Instance();
    if (!ads) {
        Log::Error("UILoading: no AdsManagerAdmob; going on without a start-up ad");
        LoadGame("no_ad_manager");
        return;
    }
    Handle<UILoading> self(this);
    ads->ShowInterstitialAd(
        [self] {
            if (self) self->LoadGame("interstitial");
        },
        [self] {
            AdsManagerAdmob* ads = AdsManagerAdmob::Instance();
            if (!self || !ads) return;
            ads->ShowAdOpen(
                [self] {
                    if (self) self->LoadGame("app_open");
                },
                [self] {
                    if (self) self->LoadGame("no_ad");
                });
        });
}

void UILoading::LoadGame(const char* why) {
    // Both ad callbacks can end here, so a repeated call must not load the scene twice.
    if (loading_) return;
    loading_ = true;
    if (engine().trace().enabled()) engine().trace().Write("loading", {{"op", "startup_ad"}, {"decision", why}});
    engine().LoadScene(GameManager::kSceneName);
}

}  // namespace stylora
