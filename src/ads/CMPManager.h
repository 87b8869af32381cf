#pragma once
#include "platform/Component.h"

namespace stylora {

// Diagnostic: logs the additional-consent text the settings store holds.
class CMPManager : public Component {
    STYLORA_COMPONENT(CMPManager)
protected:
    void OnStart() override;
};

}  // namespace stylora
