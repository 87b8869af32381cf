#include "characters/ChangeAnim.h"

#include "characters/CharacterAnims.h"
#include "core/DelegateManager.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

STYLORA_FIELD_TABLE(ChangeAnim)

void ChangeAnim::OnEnable() {
    DelegateManager::dlgDance.Add(this, &ChangeAnim::SetAnim);
    DelegateManager::dlgAnimWinLose.Add(this, &ChangeAnim::SetAnimWinLose);
}

void ChangeAnim::OnDisable() {
    DelegateManager::dlgDance.Remove(this, &ChangeAnim::SetAnim);
    DelegateManager::dlgAnimWinLose.Remove(this, &ChangeAnim::SetAnimWinLose);
}

void ChangeAnim::OnStart() { StartRoutine(IdleAfterAFrame()); }

Routine ChangeAnim::IdleAfterAFrame() {
    co_await NextFrame();
    CharacterAnims::PlayRandomIdle(CharacterAnims::SkeletonOf(*this), engine().random(), loop);
}

void ChangeAnim::SetAnim(int id) {
    CharacterAnims::SkeletonOf(*this).state().SetAnimation(0, CharacterAnims::Numbered("Dance_", id), loop);
}

void ChangeAnim::SetAnimWinLose(int _id) {
    CharacterAnims::SkeletonOf(*this).state().SetAnimation(0, _id == idWin ? "Win" : "Lose", loop);
}

}  // namespace stylora
