#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace stylora {

// Something drawn as several sprites placed in its object's space, such as a
// skeleton's attachments. A component that also derives from this is asked
// for its parts each frame it is drawn.
class SpriteParts {
public:
    struct Part {
        const Sprite* sprite = nullptr;
        // The sprite's pixels (origin at the sprite's centre, y up) to the object's space.
        Affine2 transform;
        Color color = Color::White();
    };
    virtual ~SpriteParts() = default;
    // Appends this frame's parts, back to front.
    virtual void CollectParts(std::vector<Part>& out) const = 0;
};

}  // namespace stylora
