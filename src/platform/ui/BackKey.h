#pragma once
#include "platform/Component.h"

namespace stylora {

// Marks the button a phone's back key (Escape on a desktop) presses while it
// shows: a popup's close button, a stage's exit button. The top-most one that
// a person could see and tap is pressed (Input::Back).
class BackKey : public Component {
    STYLORA_COMPONENT(BackKey)
};

}  // namespace stylora
