#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace stylora {

class Skeleton;

// Keyframed changes of bones and slots over time. Bone values are relative to
// the setup pose: rotation and translation are added to it, scale multiplies it.
class Animation {
public:
    enum class Curve { Linear, Stepped, Smooth };  // how a key eases into the next
    struct Key {
        float time = 0;
        float x = 0, y = 0;  // rotation uses x only
        Curve curve = Curve::Linear;
    };
    struct BoneTimeline {
        enum class Property { Rotate, Translate, Scale };
        int bone = -1;
        Property property = Property::Rotate;
        std::vector<Key> keys;  // by time
    };
    struct AttachmentKey {
        float time = 0;
        int nameId = -1;  // -1 hides the slot's attachment
    };
    struct ColorKey {
        float time = 0;
        Color color = Color::White();
        Curve curve = Curve::Linear;
    };
    struct SlotTimeline {
        int slot = -1;
        std::vector<AttachmentKey> attachments;  // by time
        std::vector<ColorKey> colors;            // by time
    };

    Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}
    const std::string& name() const { return name_; }
    float duration() const { return duration_; }

    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses the skeleton at `time` (wrapped into the duration when looping),
    // blending alpha (0..1) of the way from its current pose. No allocation.
    void Apply(Skeleton& skeleton, float time, bool loop, float alpha = 1) const;

    // The value of a timeline at `time` (held before the first and after the last key).
    static Vec2 Sample(const std::vector<Key>& keys, float time);
    static Color Sample(const std::vector<ColorKey>& keys, float time);
    static int Sample(const std::vector<AttachmentKey>& keys, float time);

private:
    std::string name_;
    float duration_ = 0;
};

}  // namespace stylora
