/*
 * Hands the finish view over to the live show: LoadScene starts a routine that closes the curtain,
 * waits 0.8 seconds, opens it again and shows UIPKLive with both characters at the stage's show
 * scale.
 */
#include "duel/UIWearFinish.h"

#include "characters/PlayerB.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "duel/UIPKCloseStage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(UIWearFinish)

void UIWearFinish::OnStart() {
    UIScreenBase::OnStart();
    txtNameTopic->text = RequireGame().session.nameTopic;
}

void UIWearFinish::LoadScene() {
    StartRoutine(LoadUIPKLive());
    RequireGame().isMixSkinDone = true;
}

Routine UIWearFinish::LoadUIPKLive() {
    curtain->state().SetAnimation(0, GameManager::kCurtainClose, false);
    co_await Wait(0.8f);
    curtain->state().SetAnimation(0, GameManager::kCurtainOpenIdle, true);
    RequireGame().Show(UIScreen::UIPKLive);
    playerA->localScale = UIPKCloseStage::kShowScale;
    playerB->object()->localScale = UIPKCloseStage::kShowScale;
    // Only a mode with a rival on stage changes playerB's skin; the scale is set in either case.
    if (RulesOf(RequireGame().session.modeCur).rivalOnStage) playerB->SetSkinFail();
}

}  // namespace stylora
