#pragma once
#include <string>

#include "platform/Math.h"

namespace stylora {

class Engine;
class PopupInit;
class SceneObject;

namespace gameplay {

// The part every popup template shares: an inactive root with its PopupInit,
// a dimming backdrop that swallows taps, and a panel of the given size.
PopupInit* PopupFrame(Engine& e, SceneObject* parent, const std::string& name, Vec2 panelSize);

}  // namespace gameplay
}  // namespace stylora
