#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace stylora {

class Engine;
class SceneObject;

// The characters of "GamePlay" (and of any preview): the girl skeleton with its
// skin combiner, the two stage actors, the home character, the hosts and the
// curtain. Skeleton units: the girl is about 10 tall with her feet at 0.
namespace actors {

// The look a character wears before anything dresses it.
std::array<std::string, 6> DefaultLook(const std::string& lookSet);

// Adds the girl skeleton (world or canvas) and her skin combiner to object,
// wearing the two base skins and the given look. Returns the object.
SceneObject* AddGirl(Engine& e, SceneObject* object, bool world, const std::array<std::string, 6>& look,
                     const char* animation = "Idle");

// Fills an actor root made by the scene: PlayerA on the root, with the five pet
// displays and the balloon; child 0 (made when missing, named "Skin") the girl,
// wearing what dlgSkin raises and reacting to picks, dances and the verdict.
void DressPlayerA(Engine& e, SceneObject* actor, bool world);
// The look set the rival wears until she dresses for the topic.
inline constexpr std::string_view kRivalFirstLook = "Party1";
// The rival: PlayerB on the root; child 0 the girl wearing what dlgSkinB raises.
void DressPlayerB(Engine& e, SceneObject* actor, bool world);
// The home character on a canvas: PlayerHome with its base; child 0 the girl in
// the player's look (or the album entry chosen as background), dancing on her own.
SceneObject* BuildPlayerHome(Engine& e, SceneObject* parent, Vec2 at, float scale);

// The pet picker of the main duel on a canvas: tap it to unlock the pet it
// offers with a rewarded video; it cycles through the five pets on its own.
SceneObject* BuildPetPicker(Engine& e, SceneObject* parent, Vec2 at, Vec2 chosenAt);

// The hosts of the dress-up stage: the cat ("New", "Idle") and the girl host
// ("Left", "Right", "Idle").
SceneObject* BuildHostCat(Engine& e, SceneObject* parent, Vec2 at, float scale);
SceneObject* BuildHostGirl(Engine& e, SceneObject* parent, Vec2 at, float scale);
// The curtain skeleton, laid out for scale 100 over the 1080 x 1920 canvas.
SceneObject* BuildCurtain(Engine& e, SceneObject* parent);

}  // namespace actors
}  // namespace stylora
