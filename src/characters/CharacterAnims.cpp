/*
 * Finds an actor's skeleton, picks its idle and builds numbered animation names, keeping no state
 * between calls.
 */
#include "characters/CharacterAnims.h"

#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

SkeletonRenderer& CharacterAnims::SkeletonOf(const Component& owner) {
    auto* skeleton = owner.object()->GetComponent<SkeletonRenderer>();
    if (!skeleton) throw LookupError(owner.object()->Path() + " has no skeleton to animate");
    return *skeleton;
}

void CharacterAnims::PlayRandomIdle(SkeletonRenderer& skeleton, Random& random, bool loop) {
    static const char* const kIdles[] = {"Idle", "Idle2", "Idle3"};
    // The drawn range must match the array: indexes 0 to 2 for three names.
    skeleton.state().SetAnimation(0, kIdles[random.Int(0, 2)], loop);
}

// "Dance_" and 3 give "Dance_3", without zero padding.
std::string CharacterAnims::Numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace stylora
