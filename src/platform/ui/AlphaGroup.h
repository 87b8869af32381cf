#pragma once
#include "platform/Component.h"

namespace stylora {

// Multiplies the alpha of everything below it; can make the subtree ignore taps.
class AlphaGroup : public Component {
    STYLORA_COMPONENT(AlphaGroup)
public:
    float alpha = 1;
    bool interactable = true;   // false: buttons below do not react
    bool blocksRaycasts = true; // false: taps pass through the subtree
};

}  // namespace stylora
