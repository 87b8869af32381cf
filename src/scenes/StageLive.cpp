// The stage of the live and special modes: items straight on the buttons,
// a comment bubble and hearts while the player dresses.
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "scenes/StageBuilders.h"
#include "scenes/StageParts.h"

namespace stylora {
namespace {

constexpr float kItemButtonScale = 1.2f;  // the items sit straight on the buttons, larger

}  // namespace

UIPKCloseStage* BuildStageLive(Engine& e, SceneObject* root, SceneObject* playerA, SceneObject* playerB) {
    auto* stage = root->AddComponent<UIPKCloseStage>();
    stage->uiScreen = UIScreen::UIWearClothes;
    stage->playerA = playerA;
    stage->playerB = playerB;
    stage_parts::BuildCommon(e, root, *stage);
    stage->btnLeft->localScale = {kItemButtonScale, kItemButtonScale};
    stage->btnRight->localScale = {kItemButtonScale, kItemButtonScale};
    return stage;
}

}  // namespace stylora
