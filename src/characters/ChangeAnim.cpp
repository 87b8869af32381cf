/*
 * Sets the looping or single animation on track 0 from two events, listening only while enabled.
 * The skeleton is looked up at each call, so an object without one throws when an animation is
 * due, not at creation.
 */
#include "characters/ChangeAnim.h"

#include "characters/CharacterAnims.h"
#include "core/DelegateManager.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

STYLORA_FIELD_TABLE(ChangeAnim)

void ChangeAnim::OnEnable() {
    dance_ = DelegateManager::dlgDance.Add(this, &ChangeAnim::SetAnim);
    winLose_ = DelegateManager::dlgAnimWinLose.Add(this, &ChangeAnim::SetAnimWinLose);
}

void ChangeAnim::OnDisable() {
    dance_.Reset();
    winLose_.Reset();
}

void ChangeAnim::OnStart() { StartRoutine(IdleAfterAFrame()); }

Routine ChangeAnim::IdleAfterAFrame() {
    // The idle starts a frame after OnStart and replaces whatever was put on track 0 in the
    // meantime.
    co_await NextFrame();
    CharacterAnims::PlayRandomIdle(CharacterAnims::SkeletonOf(*this), engine().random(), loop);
}

void ChangeAnim::SetAnim(int id) {
    CharacterAnims::SkeletonOf(*this).state().SetAnimation(0, CharacterAnims::Numbered("Dance_", id), loop);
}

void ChangeAnim::SetAnimWinLose(int _id) {
    // With idWin 1, a verdict of 1 plays "Win" and any other value plays "Lose".
    CharacterAnims::SkeletonOf(*this).state().SetAnimation(0, _id == idWin ? "Win" : "Lose", loop);
}

}  // namespace stylora
