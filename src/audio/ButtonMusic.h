#pragma once
#include "platform/Component.h"
#include "platform/PrefKey.h"

namespace stylora {

// The on/off switch of the music or the sound effects. Its tap toggles the
// setting; the vibration switch lives in the settings popup.
class ButtonMusic : public Component {
    STYLORA_COMPONENT(ButtonMusic)
    STYLORA_FIELDS(ButtonMusic)
public:
    enum class TypeMusic { Music = 0, Sound = 1, Vibrate = 2 };
    STYLORA_FIELD(SceneObject*, On) = nullptr;
    STYLORA_FIELD(SceneObject*, Off) = nullptr;
    TypeMusic typeMusic = TypeMusic::Music;

    void OnClickSound();
    void OnClickMusic();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Show(IntKey key);
};

}  // namespace stylora
