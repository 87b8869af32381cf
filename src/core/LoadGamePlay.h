#pragma once
#include "platform/Component.h"

namespace stylora {

// The loading scene's first step: once the persistent services are up,
// moves on to "GamePlay".
class LoadGamePlay : public Component {
    STYLORA_COMPONENT(LoadGamePlay)

protected:
    void OnStart() override;
};

}  // namespace stylora
