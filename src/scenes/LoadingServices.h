#pragma once

namespace stylora {

class Engine;
class SceneObject;

// The loading scene's part of the outside services: the persistent ad and
// remote-value managers, and the loading bar with its pen on the given
// canvas, which moves on to "GamePlay" when done.
void BuildLoadingServices(Engine& engine, SceneObject* loadingCanvas);
// The persistent native-ads manager (a later one destroys itself).
void BuildNativeAdsManager(Engine& engine);

}  // namespace stylora
