#pragma once
#include "platform/Component.h"

namespace stylora {

// Swallows every tap on its rectangle while active (a full-screen one stops all input).
class InputBlocker : public Component {
    STYLORA_COMPONENT(InputBlocker)
};

}  // namespace stylora
