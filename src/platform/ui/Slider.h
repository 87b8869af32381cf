#pragma once
#include "platform/Component.h"

namespace stylora {

class SceneObject;

// A bar whose fill child stretches from the left to value.
class Slider : public Component {
    STYLORA_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    SceneObject* fill = nullptr;  // stretched horizontally to the value
    SceneObject* pattern = nullptr;  // optional: a sibling of the fill laid over it, stretched alike
    float value() const { return value_; }
    void SetValue(float v);
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

private:
    float value_ = 0;
};

}  // namespace stylora
