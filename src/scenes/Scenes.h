#pragma once
#include <string_view>

namespace stylora {

class Engine;

// What the command line sets in the scenes' editor values.
struct SceneOptions {
    bool testMode = false;  // GameManager.testMode of every "GamePlay" load
};

// Registers every scene the game can load by name.
void RegisterScenes(Engine& engine, const SceneOptions& options = {});
// The scene a normal start begins with.
constexpr std::string_view kFirstScene = "Loading";

}  // namespace stylora
