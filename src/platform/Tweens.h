#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Easing.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace stylora {

class AlphaGroup;
class Image;
class MotionFade;
class SceneObject;
class Slider;
class Text;
class Tweens;

// Refers to one tween; stays safe to use after the tween ended (does nothing).
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(Tweens* owner, uint32_t index, uint32_t generation) : owner_(owner), index_(index), generation_(generation) {}
    TweenRef& Delay(float seconds);
    TweenRef& SetEase(Ease ease);
    TweenRef& OnComplete(std::function<void()> done);
    // Runs on real time, ignoring the time scale.
    TweenRef& Realtime();
    // Ends it now; complete=true jumps to the end value and calls back.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class Tweens;
    Tweens* owner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Moves, scales, turns, fades, fills and plain values over time. A tween ends
// quietly (no callback) once its target object is destroyed, and keeps
// running while the target is inactive.
class Tweens {
public:
    TweenRef MoveWorld(SceneObject* target, Vec2 to, float duration);
    TweenRef MoveLocal(SceneObject* target, Vec2 to, float duration);
    TweenRef MoveAnchored(SceneObject* target, Vec2 to, float duration);
    TweenRef Scale(SceneObject* target, Vec2 to, float duration);
    TweenRef Scale(SceneObject* target, float to, float duration) { return Scale(target, Vec2{to, to}, duration); }
    TweenRef Rotate(SceneObject* target, float degrees, float duration);
    TweenRef Fade(AlphaGroup* target, float to, float duration);
    TweenRef Fade(Image* target, float to, float duration);
    TweenRef Fade(Text* target, float to, float duration);
    TweenRef Fill(Image* target, float to, float duration);
    TweenRef SliderValue(Slider* target, float to, float duration);
    // Shows an object from unseen to seen where it stands (through its MotionFade): with reduced
    // motion, what would have come in moving comes in this way.
    TweenRef FadeIn(SceneObject* target, float duration);
    // A value from..to handed to set every frame; ends with owner.
    TweenRef Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> set);

    // Kills every tween of this target object (and of its components).
    void Kill(SceneObject* target, bool complete = false);
    void Advance(float scaledDt, float realDt);
    int activeCount() const;

private:
    friend class TweenRef;
    enum class Kind { MoveWorld, MoveLocal, MoveAnchored, Scale, Rotate, FadeGroup, FadeImage, FadeText, Fill, SliderValue, Value };
    struct Tween {
        uint32_t generation = 1;
        bool live = false;
        Kind kind = Kind::Value;
        Handle<SceneObject> object;  // the target, or the owner of a component target
        Handle<Tracked> component;   // image, text, alpha group or slider
        Vec2 from{}, to{};
        float delay = 0, duration = 0, elapsed = 0;
        bool started = false, realtime = false;
        // With reduced motion a quick move, growth or turn fades out where it
        // starts and in where it ends instead; growth from nothing only fades
        // in, shrinking to nothing only fades out.
        enum class Fade { None, Across, In, Out } fade = Fade::None;
        bool crossed = false;   // an Across fade has put the object at its end, unseen
        Handle<Tracked> fader;  // the object's MotionFade; kept past the end until the next step lifts it
        Ease ease = kDefaultEase;
        std::function<void()> onComplete;
        std::function<void(float)> set;
    };
    TweenRef Add(Kind kind, SceneObject* object, Tracked* component, Vec2 to, float duration);
    // Reads the target's current value; false when the target is gone.
    bool Read(const Tween& t, Vec2& out) const;
    bool Apply(Tween& t, float progress);
    // At the start of a move, growth or turn: picks a fade in its place when it would be quick.
    void ChooseFade(Tween& t);
    // The fade's step at `progress`: the value shown (0 start, 1 end) and the object's alpha.
    static void FadeStep(Tween& t, float progress, float& value, float& alpha);
    // Before a step: every fade's object back at full alpha, so the fades running lower it together.
    void LiftFades();
    void End(uint32_t index, bool complete);
    Tween* At(uint32_t index, uint32_t generation);
    std::deque<Tween> tweens_;  // a deque: callbacks may add tweens while one runs
    std::vector<uint32_t> free_;
    std::vector<Vec2> cornersFrom_, cornersTo_;  // reused by ChooseFade
};

}  // namespace stylora
