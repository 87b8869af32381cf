#pragma once
#include "screens/UIScreenBase.h"

namespace stylora {

// A plain wear screen root: it keeps the backgrounds its scene gives it and
// adds nothing to the common screen behaviour.
class UIWearClothes : public UIScreenBase {
    STYLORA_COMPONENT(UIWearClothes)

protected:
    void OnStart() override {}
    void OnUpdate(float) override {}
};

}  // namespace stylora
