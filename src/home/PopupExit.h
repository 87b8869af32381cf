#pragma once
#include "platform/Component.h"

namespace stylora {

// Leaves the game in progress: the curtain closes and "GamePlay" starts again.
class PopupExit : public Component {
    STYLORA_COMPONENT(PopupExit)
public:
    static constexpr float kCurtainSeconds = 1;
    void Exit();

private:
    Routine ExitRoutine();
};

}  // namespace stylora
