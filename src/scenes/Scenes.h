#pragma once
#include <span>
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

// A scene a run can start in (`--scene NAME`).
struct StartScene {
    std::string_view name;
    std::string_view about;
    // It needs the persistent managers the first scene makes, so a start in
    // it goes through the first scene, which moves on to it when done.
    bool throughFirstScene = false;
};
std::span<const StartScene> StartScenes();
// The listed scene of that name; null when there is none.
const StartScene* FindStartScene(std::string_view name);

}  // namespace stylora
