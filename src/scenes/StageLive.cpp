// The stage of the live and special modes: items straight on the buttons,
// a comment bubble and hearts while the player dresses.
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "scenes/StageBuilders.h"
#include "scenes/StageParts.h"

namespace stylora {

UIPKCloseStage* BuildStageLive(Engine& e, SceneObject* root, SceneObject* playerA, SceneObject* playerB) {
    auto* stage = root->AddComponent<UIPKCloseStage>();
    stage->uiScreen = UIScreen::UIWearClothes;
    stage->playerA = playerA;
    stage->playerB = playerB;
    stage_parts::BuildCommon(e, root, *stage);
    stage->btnLeft->localScale = {1.2f, 1.2f};
    stage->btnRight->localScale = {1.2f, 1.2f};
    return stage;
}

}  // namespace stylora
