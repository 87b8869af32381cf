// The stage of the live and special modes: items straight on the buttons,
// a comment bubble and hearts while the player dresses.
#include "characters/PlayerB.h"
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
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
    stage->playerB = playerB->GetComponent<PlayerB>();
    stage_parts::BuildCommon(e, root, *stage);
    stage->btnLeft->object()->localScale = {kItemButtonScale, kItemButtonScale};
    stage->btnRight->object()->localScale = {kItemButtonScale, kItemButtonScale};
    return stage;
}

}  // namespace stylora
