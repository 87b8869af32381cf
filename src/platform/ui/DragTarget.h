#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// A rectangle that follows a held pointer: down, drag steps, up. Taps on
// buttons inside it still work while the pointer does not wander.
class DragTarget : public Component {
public:
    virtual void OnPointerDown(Vec2 /*canvas*/) {}
    virtual void OnDrag(Vec2 /*canvas*/, Vec2 /*delta*/) {}
    virtual void OnPointerUp(Vec2 /*canvas*/) {}
};

}  // namespace stylora
