#include "core/GameManager.h"
#include "core/SpineAction.h"
#include "platform/Engine.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/GamePlayBuilders.h"

namespace stylora::gameplay {
namespace {

// World units from the centre: the player on the left, the rival on the right.
constexpr Vec2 kPlayerAAt{-2.4f, -3.2f}, kPlayerBAt{2.4f, -3.2f};

// An actor: its root carries the animation names, child 0 ("Skin") the look.
SceneObject* Actor(Engine& e, const char* name, Vec2 at) {
    SceneObject* actor = e.CreateObject(name);
    actor->localPosition = at;
    actor->AddComponent<SpineAction>();
    e.CreateObject("Skin", actor);
    return actor;
}

}  // namespace

void BuildActors(Engine& e, GameManager& game) {
    game.playerA = Actor(e, "playerA", kPlayerAAt);
    game.playerB = Actor(e, "playerB", kPlayerBAt);
    actors::DressPlayerA(e, game.playerA, true);
    actors::DressPlayerB(e, game.playerB, true);
}

}  // namespace stylora::gameplay
