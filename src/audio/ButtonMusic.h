#pragma once
#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

// The on/off switch of the music or the sound effects. Its tap toggles the
// setting; the vibration switch lives in the settings popup.
class ButtonMusic : public Component {
    STYLORA_COMPONENT(ButtonMusic)
public:
    enum class TypeMusic { Music = 0, Sound = 1, Vibrate = 2 };
    SceneObject* On = nullptr;
    SceneObject* Off = nullptr;
    TypeMusic typeMusic = TypeMusic::Music;

    void Fields(FieldList& f) override {
        f.Object("On", On);
        f.Object("Off", Off);
    }

    void OnClickSound();
    void OnClickMusic();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Show(const char* key);
};

}  // namespace stylora
