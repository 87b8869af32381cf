#pragma once
#include <string>

namespace stylora {

class Component;
class Random;
class SkeletonRenderer;

// The animation helpers the actor components share.
class CharacterAnims {
public:
    CharacterAnims() = delete;
    // The skeleton on the component's own object; throws LookupError when there is none.
    static SkeletonRenderer& SkeletonOf(const Component& owner);
    // "Idle", "Idle2" or "Idle3", drawn uniformly.
    static void PlayRandomIdle(SkeletonRenderer& skeleton, Random& random, bool loop);
    static std::string Numbered(const char* prefix, int number);
};

}  // namespace stylora
