#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

// The player's stage actor. Child 0 is the dressed skeleton.
class PlayerA : public Component {
    STYLORA_COMPONENT(PlayerA)
public:
    std::vector<SceneObject*> listAnims;  // one pet display per pet id
    SceneObject* balloon = nullptr;

    // Shows the pet chosen for this game, if any, with its balloon.
    void SetPet();

    void Fields(FieldList& f) override {
        f.Objects("listAnims", listAnims);
        f.Object("balloon", balloon);
    }

protected:
    void OnStart() override { SetPet(); }
};

}  // namespace stylora
