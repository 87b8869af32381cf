#pragma once
#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

// The home screen's character: on the first level it stands on a base.
class PlayerHome : public Component {
    STYLORA_COMPONENT(PlayerHome)
public:
    SceneObject* bodyBase = nullptr;

    // Shows bodyBase exactly when the player is on level 1.
    void SetSkin();

    void Fields(FieldList& f) override { f.Object("bodyBase", bodyBase); }

protected:
    void OnStart() override { SetSkin(); }
};

}  // namespace stylora
