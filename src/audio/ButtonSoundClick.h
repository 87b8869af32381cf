#pragma once
#include "platform/Component.h"

namespace stylora {

// Plays the click sound when its world object (tap collider) or button is tapped.
class ButtonSoundClick : public Component {
    STYLORA_COMPONENT(ButtonSoundClick)

protected:
    void OnCreate() override;

private:
    void PlayClick();
};

}  // namespace stylora
