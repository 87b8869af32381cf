#pragma once
#include <string>
#include <string_view>

namespace stylora {

class Animation;
class Skeleton;
class SkeletonData;

// Plays one animation at a time on track 0, looping or once, with a short
// cross-fade from the previous one. Update and Apply do not allocate.
class AnimationState {
public:
    struct TrackEntry {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0;  // seconds since it started
        float duration() const;
        // A non-looping animation that reached its end (it holds its last pose).
        bool IsComplete() const { return !loop && time >= duration(); }
        // Times a looping animation has passed its end.
        int completedLoops() const;
    };

    explicit AnimationState(const SkeletonData* data = nullptr) : data_(data) {}
    void SetData(const SkeletonData* data);

    // Replaces the current animation. Throws LookupError for an unknown name and
    // std::out_of_range for a track other than 0.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    const TrackEntry* current() const { return current_.animation ? &current_ : nullptr; }
    // "" when nothing plays.
    const std::string& currentName() const;

    void Update(float dt);
    // Poses the skeleton (bones from the setup pose, then the animations).
    void Apply(Skeleton& skeleton);

    float timeScale = 1;
    float defaultMix = 0;  // seconds of cross-fade between animations

private:
    const SkeletonData* data_;
    TrackEntry current_;
    TrackEntry previous_;  // fading out while mixTime < mixDuration
    float mixTime_ = 0, mixDuration_ = 0;
    bool slotsDirty_ = true;
};

}  // namespace stylora
