/*
 * Poses a skeleton for one moment by sampling keyed timelines and blending the result into the
 * pose it already has. Apply wraps the time, then handles bones before slots; each Sample finds
 * the key at or before that time and eases towards the next. Keys must be sorted by time. Bone
 * keys are relative to the setup pose, while slot colours are absolute.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Skeleton.h"

namespace stylora {
namespace {

// Maps progress between two keys to a blend weight. Stepped holds the first key until the next is
// reached; Smooth eases both ends, so 0.25 becomes 0.15625.
float Shape(Animation::Curve curve, float t) {
    switch (curve) {
        case Animation::Curve::Stepped: return 0;
        case Animation::Curve::Smooth: return t * t * (3 - 2 * t);
        case Animation::Curve::Linear: break;
    }
    return t;
}

// Index of the last key at or before time; keys must not be empty.
template <typename K>
size_t KeyBefore(const std::vector<K>& keys, float time) {
    // upper_bound finds the first key after the time, so of several keys at one time the last
    // wins. A time before the first key gives index 0.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

template <typename K>
float Progress(const std::vector<K>& keys, size_t i, float time) {
    float span = keys[i + 1].time - keys[i].time;
    // Avoids dividing by zero when two keys share a time.
    if (span <= 0) return 1;
    return Shape(keys[i].curve, std::clamp((time - keys[i].time) / span, 0.f, 1.f));
}

float LerpAngle(float from, float to, float alpha) {
    // Turns the short way round: from 350 to 10 the difference of -340 becomes 20, so halfway is
    // 360, not 180.
    float delta = std::remainder(to - from, 360.f);
    return from + delta * alpha;
}

}  // namespace

Vec2 Animation::Sample(const std::vector<Key>& keys, float time) {
    if (keys.empty()) return {};
    size_t i = KeyBefore(keys, time);
    // Outside the keyed range the nearest end key holds; this also guards the read of keys[i + 1].
    if (i + 1 >= keys.size() || time <= keys[i].time) return {keys[i].x, keys[i].y};
    float t = Progress(keys, i, time);
    return {keys[i].x + (keys[i + 1].x - keys[i].x) * t, keys[i].y + (keys[i + 1].y - keys[i].y) * t};
}

Color Animation::Sample(const std::vector<ColorKey>& keys, float time) {
    if (keys.empty()) return Color::White();
    size_t i = KeyBefore(keys, time);
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].color;
    float t = Progress(keys, i, time);
    const Color &a = keys[i].color, &b = keys[i + 1].color;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

int Animation::Sample(const std::vector<AttachmentKey>& keys, float time) {
    // -1 stands for no name, as the timeline has no keys.
    if (keys.empty()) return -1;
    return keys[KeyBefore(keys, time)].nameId;
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    // With a duration of 2, time 5 plays as 1 and time 2 starts again at 0. Without looping, a
    // late time holds the last keys.
    if (loop && duration_ > 0) time = std::fmod(time, duration_);
    alpha = std::clamp(alpha, 0.f, 1.f);
    for (const auto& timeline : bones) {
        Bone& bone = skeleton.bone(timeline.bone);
        const BoneData& setup = bone.data();
        Vec2 v = Sample(timeline.keys, time);
        switch (timeline.property) {
            case BoneTimeline::Property::Rotate:
                // Rotation uses only x, added to the setup angle; translation adds to the setup
                // position and scale multiplies the setup scale. Blending starts from the bone's
                // current value, so successive calls with partial alpha build on each other.
                bone.rotation = LerpAngle(bone.rotation, setup.rotation + v.x, alpha);
                break;
            case BoneTimeline::Property::Translate:
                bone.position = Vec2::Lerp(bone.position, setup.position + v, alpha);
                break;
            case BoneTimeline::Property::Scale:
                bone.scale = Vec2::Lerp(bone.scale, setup.scale * v, alpha);
                break;
        }
    }
    for (const auto& timeline : slots) {
        Slot& slot = skeleton.slot(timeline.slot);
        // Attachments cannot be mixed, so the sampled one takes over once alpha reaches one half;
        // below that the slot keeps what it has.
        if (!timeline.attachments.empty() && alpha >= 0.5f)
            skeleton.SetAttachment(timeline.slot, Sample(timeline.attachments, time));
        if (!timeline.colors.empty()) {
            Color c = Sample(timeline.colors, time);
            Color& s = slot.color;
            s = {s.r + (c.r - s.r) * alpha, s.g + (c.g - s.g) * alpha, s.b + (c.b - s.b) * alpha,
                 s.a + (c.a - s.a) * alpha};
        }
    }
}

}  // namespace stylora
