#pragma once
#include "core/GameTypes.h"

namespace stylora {

class Engine;
class GameManager;
class SceneObject;
class UIPKLive;
class UIWinReward;

// The live show on one of its two roots (UIPKLiveMain for the duel with the
// rival, UIPKLive for the special and live modes) and the win-reward screen.
UIPKLive* BuildLiveShow(Engine& e, SceneObject* root, GameManager& game, UIScreen screen);
UIWinReward* BuildWinReward(Engine& e, SceneObject* root);

}  // namespace stylora
