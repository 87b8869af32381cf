#pragma once
#include <vector>

namespace stylora {

class Engine;
class SceneObject;
class UIPKCloseStage;

// What the two stage builders share.
namespace stage_parts {

// Everything both stages have: the world root with the per-topic backgrounds,
// topic title, slot symbols, item buttons with badges and bursts, flying
// copies, finish and bundle buttons, comment bubble and hearts.
void BuildCommon(Engine& e, SceneObject* root, UIPKCloseStage& stage);

// The seven per-topic backgrounds in the world behind the actors, under world,
// each covering the camera's view; hidden until a screen shows its topic's.
std::vector<SceneObject*> WorldBackgrounds(Engine& e, SceneObject* world);

}  // namespace stage_parts
}  // namespace stylora
