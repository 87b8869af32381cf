#pragma once

namespace stylora {

class Engine;
class SceneObject;
class UIPKCloseStage;

// Fill the screen roots of the two dress-up stages of "GamePlay". The actors
// are the scene's player and rival; the stage shows and places them.
UIPKCloseStage* BuildStageMain(Engine& e, SceneObject* root, SceneObject* playerA, SceneObject* playerB);
UIPKCloseStage* BuildStageLive(Engine& e, SceneObject* root, SceneObject* playerA, SceneObject* playerB);

// The templates "Popups/PopupSkinSuggest" and "Popups/PopupCharReward".
void RegisterStagePopups(Engine& e);

}  // namespace stylora
