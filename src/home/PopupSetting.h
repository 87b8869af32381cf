#pragma once
#include "audio/ButtonClick.h"
#include "platform/Component.h"

namespace stylora {

// The settings popup: the vibration switch here, the music and sound
// switches (ButtonMusic) beside it, and the close button.
class PopupSetting : public Component {
    STYLORA_COMPONENT(PopupSetting)
    STYLORA_FIELDS(PopupSetting)
public:
    STYLORA_FIELD(SceneObject*, On) = nullptr;   // vibration on
    STYLORA_FIELD(SceneObject*, Off) = nullptr;  // vibration off
    STYLORA_FIELD(ButtonClick*, btnX) = nullptr;

    void VibraClick();
    // The close button: its press, then the closing animation.
    void ExitDialog();

protected:
    void OnEnable() override;
    void OnStart() override { ShowVibration(); }

private:
    void ShowVibration();
};

}  // namespace stylora
