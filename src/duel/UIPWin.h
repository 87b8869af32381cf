#pragma once
#include "screens/UIScreenBase.h"

namespace stylora {

// A plain win screen root: it keeps the backgrounds its scene gives it and
// adds nothing to the common screen behaviour.
class UIPWin : public UIScreenBase {
    STYLORA_COMPONENT(UIPWin)

protected:
    void OnStart() override {}
    void OnUpdate(float) override {}
};

}  // namespace stylora
