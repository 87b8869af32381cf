#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace stylora {

// A sprite in the world, drawn through the camera, ordered by sortingOrder.
class SpriteRenderer : public Component {
    STYLORA_COMPONENT(SpriteRenderer)
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
};

}  // namespace stylora
