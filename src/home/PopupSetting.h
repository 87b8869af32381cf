#pragma once
#include "audio/ButtonClick.h"
#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

// The settings popup: the vibration switch here, the music and sound
// switches (ButtonMusic) beside it, and the close button.
class PopupSetting : public Component {
    STYLORA_COMPONENT(PopupSetting)
public:
    SceneObject* On = nullptr;   // vibration on
    SceneObject* Off = nullptr;  // vibration off
    ButtonClick* btnX = nullptr;

    void Fields(FieldList& f) override {
        f.Object("On", On);
        f.Object("Off", Off);
        f.Component("btnX", btnX);
    }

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
