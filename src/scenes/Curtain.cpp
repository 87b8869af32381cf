/*
 * Creates the stage curtain as a parentless world object, gives it the shared skeleton data and
 * stores it in the game manager, leaving it inactive for later use.
 */
#include "content/SkeletonLibrary.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "scenes/GamePlayBuilders.h"

namespace stylora::gameplay {

void BuildCurtain(Engine& e, GameManager& game) {
    SceneObject* o = e.CreateObject("Curtain", nullptr, false);
    game.curtain = o->AddComponent<SkeletonAnimation>();
    game.curtain->data = &SkeletonLibrary::Get(e).curtain();
    game.curtain->sortingOrder = 100;  // in front of the actors
}

}  // namespace stylora::gameplay
