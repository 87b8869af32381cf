#pragma once

namespace stylora {

class Engine;
class GameManager;
class SceneObject;

// The parts of "GamePlay", one file each. Screen roots are built inactive;
// the game manager decides which one shows first.
namespace gameplay {

SceneObject* BuildHomeRoot(Engine& e, SceneObject* canvas);
// The other six roots, wired into the game manager.
void BuildPlayRoots(Engine& e, SceneObject* canvas, GameManager& game);
// The topic choice on its root (UIPK), with its bubbles in the world.
void BuildTopicChoice(Engine& e, SceneObject* root, GameManager& game);
// The two stage actors (world objects).
void BuildActors(Engine& e, GameManager& game);
// The stage curtain (a world skeleton in front of the actors).
void BuildCurtain(Engine& e, GameManager& game);
// Input blocker, loading cover, toast and the character highlight.
void BuildOverlays(Engine& e, SceneObject* canvas, GameManager& game);

// Templates made on demand: "Popups/PopupSetting", "Popups/PopupExit",
// "Popups/PopupNewMode", "Popups/PopupCharReward", "FXTouch".
void RegisterPopupSetting(Engine& e);
void RegisterPopupExit(Engine& e);
void RegisterPopupNewMode(Engine& e);
void RegisterPopupCharReward(Engine& e);
void RegisterTouchFx(Engine& e);
void RegisterPopupTopic(Engine& e);

}  // namespace gameplay
}  // namespace stylora
