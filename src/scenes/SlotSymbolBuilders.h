#pragma once
#include <vector>

#include "platform/Math.h"

namespace stylora {

class EffectIconSkin;
class Engine;
class IconEffectMove;
class SceneObject;

namespace actors {

// A row of the six slot symbols (hair ... face) centred at `at` on a canvas;
// isReward for the win-reward screen's row.
std::vector<EffectIconSkin*> BuildSlotSymbols(Engine& e, SceneObject* parent, Vec2 at, bool isReward);
// A hidden piece icon at `at` that flies into the given row's symbols.
IconEffectMove* BuildFlyingIcon(Engine& e, SceneObject* parent, Vec2 at, const std::vector<EffectIconSkin*>& row);

}  // namespace actors
}  // namespace stylora
