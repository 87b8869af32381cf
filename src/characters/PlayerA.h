#pragma once
#include <vector>

#include "platform/Component.h"

namespace stylora {

// The player's stage actor. Child 0 is the dressed skeleton.
class PlayerA : public Component {
    STYLORA_COMPONENT(PlayerA)
    STYLORA_FIELDS(PlayerA)
public:
    STYLORA_FIELD(std::vector<SceneObject*>, listAnims);  // one pet display per pet id
    STYLORA_FIELD(SceneObject*, balloon) = nullptr;

    // Shows the pet chosen for this game, if any, with its balloon.
    void SetPet();

protected:
    void OnStart() override { SetPet(); }
};

}  // namespace stylora
