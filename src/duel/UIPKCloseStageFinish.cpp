// The end of the stage: after the sixth piece, an interstitial (or the Finish
// button), the curtain, and the hand-over to the live show.

#include "ads/FullScreenRequest.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "characters/PlayerB.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/ModeRules.h"
#include "core/PlayerPrefManager.h"
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "screens/IconEffectMove.h"

namespace stylora {

// finishRan_ limits this to one run, because ResetLeft and ResetRight can both get here once count
// is 6.
void UIPKCloseStage::FinishAction() {
    if (finishRan_) return;
    finishRan_ = true;
    engine().trace().Write("stage", {{"op", "finish"}, {"amountRight", amountRight}});
    btnLeft->object()->SetActive(false);
    btnRight->object()->SetActive(false);
    iconEffectLeft->object()->SetActive(false);
    iconEffectRight->object()->SetActive(false);
    engine().tweens().Fade(skins, 0, 0.3f);
    if (viewBundle) viewBundle->SetActive(false);
    if (pet) pet->SetActive(false);

    // A non-zero setting stops here and leaves the exit to the Finish button; zero goes on by
    // itself, through a loaded interstitial or straight to Load.
    if (engine().prefs().GetInt(PlayerPrefManager::InterFinishPlace) != 0) {
        btnFinish->object()->SetActive(true);
        engine().tweens().Scale(btnFinish->object(), 1, 0.3f);
        return;
    }
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (ads && ads->IsLoaded()) LeaveThroughInterstitial();
    else Load();
}

void UIPKCloseStage::LoadScene() {
    // One press leaves; a second tap while the ad is prepared does nothing.
    if (leaving_) return;
    // Set before the branch, so it covers the direct exit as well as the one through the ad.
    leaving_ = true;
    AdsManagerMax* ads = AdsManagerMax::Instance();
    // The value 2 shows the Finish button in FinishAction but skips the ad here even when one is
    // loaded.
    if (Game().testMode || engine().prefs().GetInt(PlayerPrefManager::InterFinishPlace) == 2 ||
        !ads || !ads->IsLoaded()) {
        Load();
        return;
    }
    LeaveThroughInterstitial();
}

void UIPKCloseStage::LeaveThroughInterstitial() {
    // The callback may run after the stage is gone, so it holds a handle and skips Load when that
    // is empty.
    ads::CoverThenInterstitial(*this, std::string(Rules().finishPlacement), [self = Handle<UIPKCloseStage>(this)] {
        if (auto* s = self.Get()) s->Load();
    });
}

void UIPKCloseStage::Load() {
    btnFinish->interactable = false;
    engine().tweens().Scale(btnFinish->object(), 0, 0.3f);
    // The curtain runs over later frames; the flag and the event below do not wait for it.
    StartRoutine(LoadUIPKLive());
    Game().isMixSkinDone = true;
    if (const std::string_view complete = Rules().completeEvent; !complete.empty())
        if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent(std::string(complete));
}

Routine UIPKCloseStage::LoadUIPKLive() {
    Game().SetCurtainAnimation(GameManager::kCurtainClose, false);
    engine().trace().Write("curtain", {{"animation", GameManager::kCurtainClose}});
    // Called before the wait, so the closing curtain's 1.1 seconds also serve the preparation.
    PrepareScreenAhead(Game(), Rules().showScreen);
    co_await Wait(1.1f);
    Game().SetCurtainAnimation(GameManager::kCurtainOpenIdle, true);
    engine().trace().Write("curtain", {{"animation", GameManager::kCurtainOpenIdle}});
    const ModeRules& rules = Rules();
    Game().Show(rules.showScreen);
    if (rules.rivalOnStage) {
        playerB->SetSkinFail();
    }
    playerA->localScale = kShowScale;
    // The stage hides only after the live screen is shown.
    object()->SetActive(false);
}

}  // namespace stylora
