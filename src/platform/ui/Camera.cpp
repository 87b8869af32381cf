#include "platform/ui/Camera.h"

#include <vector>

#include "platform/RunState.h"

namespace stylora {
namespace {
// The enabled cameras of this run, the last enabled one the main camera.
RunState<std::vector<Camera*>> enabledCameras;
std::vector<Camera*>& Enabled() { return enabledCameras.get(); }
}  // namespace

Camera* Camera::main() { return Enabled().empty() ? nullptr : Enabled().back(); }
void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    Vec2 c = object()->WorldPosition();
    return (world - c) * CanvasUnitsPerWorldUnit() + Vec2{kCanvasWidth / 2, kCanvasHeight / 2};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    return (canvas - Vec2{kCanvasWidth / 2, kCanvasHeight / 2}) * (1 / CanvasUnitsPerWorldUnit()) + object()->WorldPosition();
}

}  // namespace stylora
