#pragma once
#include <string_view>

namespace stylora {

class Engine;

// Registers every scene the game can load by name.
void RegisterScenes(Engine& engine);
// The scene a normal start begins with.
constexpr std::string_view kFirstScene = "Loading";

}  // namespace stylora
