#pragma once
#include <string>
#include <string_view>

namespace stylora {
class Engine;
class SceneObject;
}  // namespace stylora

namespace stylora::app {

// Taps an object the way a finger would and writes the `tap` trace record;
// false with the reason when it is not shown or the tap hit nothing.
bool TapTraced(Engine& engine, SceneObject* target, std::string_view label, std::string& error);

}  // namespace stylora::app
