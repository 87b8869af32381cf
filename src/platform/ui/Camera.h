#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// The world camera: the object's position is the centre of the view and
// orthographicSize is half the view's height in world units.
class Camera : public Component {
    STYLORA_COMPONENT(Camera)
public:
    float orthographicSize = 9.6f;
    Color background = Color::Rgba(0xf6e6f0ff);
    static Camera* main();
    // World point to canvas point (1080 x 1920, y up) and back.
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    float CanvasUnitsPerWorldUnit() const { return kCanvasHeight / 2 / orthographicSize; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stylora
