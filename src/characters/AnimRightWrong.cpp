#include "characters/AnimRightWrong.h"

#include <algorithm>

#include "characters/CharacterAnims.h"
#include "core/DelegateManager.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

STYLORA_FIELD_TABLE(AnimRightWrong)

void AnimRightWrong::OnEnable() { reaction_ = DelegateManager::dlgAnimRightWrong.Add(this, &AnimRightWrong::SetAnim); }

void AnimRightWrong::OnDisable() {
    reaction_.Reset();
    // The reaction's sequence ended with the object: a later enable must not stay locked.
    isClick = false;
}

void AnimRightWrong::SetAnim(bool state, int id) {
    if (isClick) return;
    // Played before the lock is taken, so a reaction the skeleton lacks does not
    // leave every later reaction locked out.
    CharacterAnims::SkeletonOf(*this).state().SetAnimation(
        0, CharacterAnims::Numbered(state ? "Right_" : "Wrong_", std::min(id, 3)), loop);
    isClick = true;
    StartRoutine(BackToIdle());
}

Routine AnimRightWrong::BackToIdle() {
    co_await Wait(kReactionSeconds);
    CharacterAnims::PlayRandomIdle(CharacterAnims::SkeletonOf(*this), engine().random(), loop);
    isClick = false;
}

}  // namespace stylora
