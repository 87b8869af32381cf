/*
 * Loops an idle and a randomly numbered dance in turn, from a coroutine started on enable.
 */
#include "characters/DanceShow.h"

#include "characters/CharacterAnims.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

void DanceShow::OnEnable() { StartRoutine(Show()); }

Routine DanceShow::Show() {
    co_await NextFrame();
    SkeletonRenderer& skeleton = CharacterAnims::SkeletonOf(*this);
    for (;;) {
        CharacterAnims::PlayRandomIdle(skeleton, engine().random(), true);
        co_await Wait(kIdleSeconds);
        std::string dance = CharacterAnims::Numbered("Dance_", engine().random().Int(1, 8));
        skeleton.state().SetAnimation(0, dance, true);
        // Waiting the clip's own length lets the looping dance play through once before the next
        // idle.
        co_await Wait(skeleton.AnimationDuration(dance));
    }
}

}  // namespace stylora
