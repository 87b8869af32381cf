#pragma once
#include <functional>

#include "platform/Component.h"

namespace stylora {

class Animator;
class Button;

// The press every important button runs before its action: the button stops
// taking taps, the phone buzzes, the press animation plays, and after
// timeDelay the button takes taps again and the action runs.
class ButtonClick : public Component {
    STYLORA_COMPONENT(ButtonClick)
public:
    float timeDelay = 0.3f;

    // Starts the press; callback runs at its end (not at all if the button is
    // hidden first).
    void OnClick(std::function<void()> callback);
    // The press with no action.
    void ButtonScale() { OnClick({}); }
    Button* button() const { return button_; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Press(std::function<void()> callback);
    Button* button_ = nullptr;
    Animator* animator_ = nullptr;  // optional press animation
};

}  // namespace stylora
