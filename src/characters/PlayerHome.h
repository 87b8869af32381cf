#pragma once
#include "platform/Component.h"

namespace stylora {

// The home screen's character: on the first level it stands on a base.
class PlayerHome : public Component {
    STYLORA_COMPONENT(PlayerHome)
    STYLORA_FIELDS(PlayerHome)
public:
    STYLORA_FIELD(SceneObject*, bodyBase) = nullptr;

    // Shows bodyBase exactly when the player is on level 1.
    void SetSkin();

protected:
    void OnStart() override { SetSkin(); }
};

}  // namespace stylora
