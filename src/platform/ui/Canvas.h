#pragma once
#include "platform/Component.h"

namespace stylora {

// A screen-space root: its subtree is laid out on the 1080 x 1920 canvas and
// drawn above the world, canvases in order of sortingOrder. A nested canvas
// with overrideSorting starts a drawing group of its own.
class Canvas : public Component {
    STYLORA_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
};

}  // namespace stylora
