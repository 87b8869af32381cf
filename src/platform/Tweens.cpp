/*
 * Moves, scales, fades and fills scene objects over time, from a pool of slots that are reused.
 * Add takes a slot and returns a TweenRef holding index and generation, through which the caller
 * tunes or kills the tween. Advance drives it: once the delay is over the start value is read,
 * ChooseFade may swap motion for a fade, Apply sets the value and End frees the slot. Tweens of
 * one object share its MotionFade, so LiftFades resets the alpha before they apply theirs.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/Comfort.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MotionFade.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

// The fade a tween under reduced motion shows its object through, added on first need.
MotionFade* FaderOf(SceneObject& o) {
    auto* fader = o.GetComponent<MotionFade>();
    return fader ? fader : o.AddComponent<MotionFade>();
}

}  // namespace

// Null once the tween has ended, even if its slot serves another: a ref holding generation 3 stops
// matching when End raises the slot to 4. The TweenRef methods rely on this to do nothing on a
// finished tween.
Tweens::Tween* Tweens::At(uint32_t index, uint32_t generation) {
    if (index >= tweens_.size()) return nullptr;
    Tween& t = tweens_[index];
    return t.live && t.generation == generation ? &t : nullptr;
}

TweenRef& TweenRef::Delay(float seconds) {
    if (auto* t = owner_ ? owner_->At(index_, generation_) : nullptr) t->delay = std::max(0.f, seconds);
    return *this;
}

// ChooseFade reads the curve once, when the tween starts, so a later change of ease does not alter
// the choice between moving and fading.
TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto* t = owner_ ? owner_->At(index_, generation_) : nullptr) t->ease = ease;
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> done) {
    if (auto* t = owner_ ? owner_->At(index_, generation_) : nullptr) t->onComplete = std::move(done);
    return *this;
}

TweenRef& TweenRef::Realtime() {
    if (auto* t = owner_ ? owner_->At(index_, generation_) : nullptr) t->realtime = true;
    return *this;
}

void TweenRef::Kill(bool complete) {
    if (owner_ && owner_->At(index_, generation_)) owner_->End(index_, complete);
}

bool TweenRef::IsActive() const { return owner_ && owner_->At(index_, generation_); }

TweenRef Tweens::Add(Kind kind, SceneObject* object, Tracked* component, Vec2 to, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(tweens_.size());
        tweens_.emplace_back();
    }
    Tween& t = tweens_[index];
    // End leaves the fader handle in the slot for LiftFades to clear. If the slot is reused before
    // that, the reset below would drop the handle and leave the object dimmed, so the alpha is
    // restored first.
    if (auto* fader = static_cast<MotionFade*>(t.fader.Get())) fader->alpha = 1;  // a fade killed halfway
    // The generation outlives the reset; starting it over could make an old ref match the new
    // tween.
    uint32_t generation = t.generation;
    t = Tween{};
    t.generation = generation;
    t.live = true;
    t.kind = kind;
    t.object = object;
    t.component = component;
    t.to = to;
    t.duration = std::max(0.f, duration);
    return {this, index, generation};
}

TweenRef Tweens::MoveWorld(SceneObject* o, Vec2 to, float d) { return Add(Kind::MoveWorld, o, nullptr, to, d); }
TweenRef Tweens::MoveLocal(SceneObject* o, Vec2 to, float d) { return Add(Kind::MoveLocal, o, nullptr, to, d); }
TweenRef Tweens::MoveAnchored(SceneObject* o, Vec2 to, float d) { return Add(Kind::MoveAnchored, o, nullptr, to, d); }
TweenRef Tweens::Scale(SceneObject* o, Vec2 to, float d) { return Add(Kind::Scale, o, nullptr, to, d); }
TweenRef Tweens::Rotate(SceneObject* o, float deg, float d) { return Add(Kind::Rotate, o, nullptr, {deg, 0}, d); }
// Single numbers travel in x with y at 0. The component is dereferenced here, so it must not be
// null, and the kind must fit its type because Read and Apply cast by kind alone.
TweenRef Tweens::Fade(AlphaGroup* c, float to, float d) { return Add(Kind::FadeGroup, c->object(), c, {to, 0}, d); }
TweenRef Tweens::Fade(Image* c, float to, float d) { return Add(Kind::FadeImage, c->object(), c, {to, 0}, d); }
TweenRef Tweens::Fade(Text* c, float to, float d) { return Add(Kind::FadeText, c->object(), c, {to, 0}, d); }
TweenRef Tweens::Fill(Image* c, float to, float d) { return Add(Kind::Fill, c->object(), c, {to, 0}, d); }
TweenRef Tweens::SliderValue(Slider* c, float to, float d) { return Add(Kind::SliderValue, c->object(), c, {to, 0}, d); }

TweenRef Tweens::Value(SceneObject* owner, float from, float to, float d, std::function<void(float)> set) {
    TweenRef ref = Add(Kind::Value, owner, nullptr, {to, 0}, d);
    Tween& t = *At(ref.index_, ref.generation_);
    t.from = {from, 0};
    t.started = true;  // the start value is given, not read
    t.set = std::move(set);
    return ref;
}

TweenRef Tweens::FadeIn(SceneObject* o, float d) {
    TweenRef ref = Add(Kind::Value, o, nullptr, {1, 0}, d);
    // A Value tween without a setter: Apply changes nothing but the fader, whose alpha follows
    // progress.
    Tween& t = *At(ref.index_, ref.generation_);
    t.started = true;
    t.fade = Tween::Fade::In;
    MotionFade* fader = FaderOf(*o);
    fader->alpha = 0;  // unseen from this frame on
    t.fader = fader;
    return ref;
}

// Fetches the current value as a start point; false means the object, or the component the kind
// needs, is gone. The comma expressions assign out and then yield true.
bool Tweens::Read(const Tween& t, Vec2& out) const {
    SceneObject* o = t.object.Get();
    if (!o) return false;
    Tracked* c = t.component.Get();
    switch (t.kind) {
        case Kind::MoveWorld: out = o->WorldPosition(); return true;
        case Kind::MoveLocal: out = o->localPosition; return true;
        case Kind::MoveAnchored: out = o->anchoredPosition(); return true;
        case Kind::Scale: out = o->localScale; return true;
        case Kind::Rotate: out = {o->localRotation, 0}; return true;
        case Kind::FadeGroup: return c && (out = {static_cast<AlphaGroup*>(c)->alpha, 0}, true);
        case Kind::FadeImage: return c && (out = {static_cast<Image*>(c)->color.a, 0}, true);
        case Kind::FadeText: return c && (out = {static_cast<Text*>(c)->color.a, 0}, true);
        case Kind::Fill: return c && (out = {static_cast<Image*>(c)->fillAmount, 0}, true);
        case Kind::SliderValue: return c && (out = {static_cast<Slider*>(c)->value(), 0}, true);
        case Kind::Value: out = t.from; return true;
    }
    return false;
}

namespace {

// Where the rectangles of the object and everything shown below it have their corners on the canvas.
void CanvasCorners(const SceneObject& o, const Affine2& toCanvas, std::vector<Vec2>& out) {
    const Vec2 size = o.RectSize();
    // Corners are relative to the pivot: size 100 by 40 with pivot 0.5, 0.5 gives lo -50, -20 and
    // hi 50, 20.
    const Vec2 lo = (Vec2{0, 0} - o.pivot) * size, hi = lo + size;
    for (Vec2 p : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) out.push_back(toCanvas.Apply(p));
    for (const auto& child : o.children())
        if (child->activeSelf()) CanvasCorners(*child, toCanvas * child->LocalMatrix(), out);
}

void CanvasCorners(const SceneObject& o, std::vector<Vec2>& out) { CanvasCorners(o, DrawList::ToCanvas(o), out); }

// The steepest the curve climbs, as a multiple of a straight line's.
float SteepestOf(Ease ease) {
    // Samples 64 equal steps and scales each rise by 64: a straight line gives 1, while t*t peaks
    // in its last step at about 1.98. Falling stretches count too, through fabs.
    constexpr int kSteps = 64;
    float steepest = 0, before = Evaluate(ease, 0);
    for (int i = 1; i <= kSteps; ++i) {
        const float now = Evaluate(ease, static_cast<float>(i) / kSteps);
        steepest = std::max(steepest, std::fabs(now - before) * kSteps);
        before = now;
    }
    return steepest;
}

}  // namespace

void Tweens::ChooseFade(Tween& t) {
    const ComfortOptions* options = comfortOptions.find();
    SceneObject* o = t.object.Get();
    const bool moves = t.kind == Kind::MoveWorld || t.kind == Kind::MoveLocal || t.kind == Kind::MoveAnchored ||
                       t.kind == Kind::Scale || t.kind == Kind::Rotate;
    if (!options || !options->reducedMotion || !o || !moves) return;
    // How far the corners of the object and its children travel on the canvas, from start to end.
    const Vec2 position = o->localPosition, scale = o->localScale;
    const float rotation = o->localRotation;
    // The tween is tried out at both ends to measure it. No fade or fader is set yet, so Apply
    // moves the object plainly, and the saved transform is put back before anything else happens.
    cornersFrom_.clear(), cornersTo_.clear();
    Apply(t, 0);
    CanvasCorners(*o, cornersFrom_);
    Apply(t, 1);
    CanvasCorners(*o, cornersTo_);
    o->localPosition = position, o->localScale = scale, o->localRotation = rotation;
    float farthest = 0;
    // Both passes walk the same tree in the same order, so equal indexes are the same corner.
    for (size_t i = 0; i < cornersFrom_.size() && i < cornersTo_.size(); ++i)
        farthest = std::max(farthest, (cornersTo_[i] - cornersFrom_[i]).Length());
    // Peak speed in canvas units per second: 600 units in 0.5 seconds on a straight line is 1200.
    // With no duration, the large factor makes practically any visible jump count as too fast.
    const float fastest = t.duration <= 0 ? farthest * 1e6f : farthest * SteepestOf(t.ease) / t.duration;
    if (fastest <= ComfortOptions::kMostSpeed) return;
    t.fade = Tween::Fade::Across;
    // A scale whose x times y is near zero is as good as invisible, such as 0.03 by 0.03. Growing
    // from that fades in at full size, shrinking to it fades out at the starting size; if both
    // ends are that small, Out wins.
    if (t.kind == Kind::Scale && std::fabs(t.from.x * t.from.y) < 1e-3f) t.fade = Tween::Fade::In;
    if (t.kind == Kind::Scale && std::fabs(t.to.x * t.to.y) < 1e-3f) t.fade = Tween::Fade::Out;
    t.fader = FaderOf(*o);
}

// Gives the share of the way to the target and the alpha to show it with. Across stays at the
// start while fading out, then jumps and fades in: progress 0.25 gives value 0 and alpha 0.5,
// progress 0.75 gives value 1 and alpha 0.5. The jump frame has alpha 0 even when a long frame
// skips past the middle. Out returns to alpha 1 at the end, when the object has reached its tiny
// scale.
void Tweens::FadeStep(Tween& t, float progress, float& value, float& alpha) {
    switch (t.fade) {
        case Tween::Fade::None: value = Evaluate(t.ease, progress), alpha = 1; return;
        case Tween::Fade::In: value = 1, alpha = progress; return;
        case Tween::Fade::Out: value = progress >= 1 ? 1 : 0, alpha = progress >= 1 ? 1 : 1 - progress; return;
        case Tween::Fade::Across:
            if (progress < 0.5f) {
                value = 0, alpha = 1 - 2 * progress;
            } else if (!t.crossed) {  // it changes place in the one frame it is not seen
                t.crossed = true;
                value = 1, alpha = 0;
            } else {
                value = 1, alpha = std::min(1.f, 2 * progress - 1);
            }
            return;
    }
}

void Tweens::LiftFades() {
    for (Tween& t : tweens_) {
        // Ended tweens are included, so the last alpha they set lasts until the next Advance; then
        // the handle is dropped, or the slot would keep resetting a fader it no longer drives.
        if (!t.fader) continue;
        if (auto* fader = static_cast<MotionFade*>(t.fader.Get())) fader->alpha = 1;
        if (!t.live) t.fader = {};
    }
}

bool Tweens::Apply(Tween& t, float progress) {
    SceneObject* o = t.object.Get();
    if (!o) return false;
    Tracked* c = t.component.Get();
    float e, alpha;
    FadeStep(t, progress, e, alpha);
    // The lowest alpha wins when several tweens share a fader: 0.8 and 0.3 show as 0.3. This needs
    // the reset to 1 at the start of the frame.
    if (auto* fader = static_cast<MotionFade*>(t.fader.Get())) fader->alpha = std::min(fader->alpha, alpha);
    Vec2 v = t.from + (t.to - t.from) * e;
    switch (t.kind) {
        case Kind::MoveWorld: o->SetWorldPosition(v); return true;
        case Kind::MoveLocal: o->localPosition = v; return true;
        case Kind::MoveAnchored: o->SetAnchoredPosition(v); return true;
        case Kind::Scale: o->localScale = v; return true;
        case Kind::Rotate: o->localRotation = v.x; return true;
        case Kind::FadeGroup: return c && (static_cast<AlphaGroup*>(c)->alpha = v.x, true);
        case Kind::FadeImage: return c && (static_cast<Image*>(c)->color.a = v.x, true);
        case Kind::FadeText: return c && (static_cast<Text*>(c)->color.a = v.x, true);
        case Kind::Fill: return c && (static_cast<Image*>(c)->fillAmount = v.x, true);
        case Kind::SliderValue: return c && (static_cast<Slider*>(c)->SetValue(v.x), true);
        case Kind::Value:
            if (t.set) {
                auto& set = t.set;
                Engine::GuardFast(o->name(), [&] { set(v.x); });
            }
            return true;
    }
    return false;
}

void Tweens::End(uint32_t index, bool complete) {
    Tween& t = tweens_[index];
    std::function<void()> done;
    if (complete) {
        Vec2 ignored;
        // A tween completed during its delay has not read its start yet, so that happens now.
        if (!t.started && Read(t, ignored)) t.from = ignored, t.started = true;
        // onComplete is taken only if the target could still be set, so a vanished object or
        // component ends without the callback.
        if (Apply(tweens_[index], 1.f)) done = std::move(tweens_[index].onComplete);
    }
    // The slot is freed before the callback runs, so the callback can start a new tween in it and
    // finds its own ref already inactive. The name is copied beforehand, as the callback may
    // destroy the object.
    Tween& dead = tweens_[index];
    std::string who = dead.object ? dead.object->name() : std::string();
    dead.live = false;
    dead.onComplete = nullptr;
    dead.set = nullptr;
    // Ends the validity of existing refs; 0 is skipped when the counter wraps.
    if (++dead.generation == 0) dead.generation = 1;
    free_.push_back(index);
    if (done) Engine::GuardFast(who, done);
}

// With complete set, each match jumps to its end value and runs its callback; otherwise the value
// stays where it was.
void Tweens::Kill(SceneObject* target, bool complete) {
    Handle<SceneObject> h(target);
    for (uint32_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i].live && tweens_[i].object == h) End(i, complete);
}

void Tweens::Advance(float scaledDt, float realDt) {
    LiftFades();
    const uint32_t n = static_cast<uint32_t>(tweens_.size());  // tweens added meanwhile start next frame
    for (uint32_t i = 0; i < n; ++i) {
        if (!tweens_[i].live) continue;
        Tween& t = tweens_[i];
        if (!t.object) {  // the target is gone: end quietly
            t.onComplete = nullptr;
            End(i, false);
            continue;
        }
        t.elapsed += t.realtime ? realDt : scaledDt;
        if (t.elapsed < t.delay) continue;
        // The start is read when the delay is over, not when the tween is added, so it begins from
        // wherever the object is by then. ChooseFade needs that start and therefore comes after
        // it.
        if (!t.started) {
            Vec2 from;
            if (!Read(t, from)) {
                End(i, false);
                continue;
            }
            t.from = from;
            t.started = true;
            ChooseFade(t);
        }
        // elapsed includes the delay: 1.5 seconds with a delay of 0.5 and a duration of 2 is
        // progress 0.5. A zero duration counts as finished, which avoids the division.
        float progress = t.duration <= 0 ? 1.f : (t.elapsed - t.delay) / t.duration;
        // End applies progress 1 itself, so an overshooting frame still lands on the target value.
        if (progress >= 1.f) {
            End(i, true);
            continue;
        }
        if (!Apply(tweens_[i], progress)) End(i, false);
    }
}

// Tweens still waiting out their delay count as active.
int Tweens::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.live; }));
}

}  // namespace stylora
