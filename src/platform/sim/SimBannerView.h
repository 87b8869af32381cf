#pragma once
#include <string>

namespace stylora {

class Engine;
class SceneObject;

// A simulated banner drawn at the bottom centre over the game, on its own
// top canvas that survives scene loads. Shown and hidden with SetActive.
SceneObject* CreateSimBannerView(Engine& engine, const std::string& label, bool mediumRectangle);

}  // namespace stylora
