#pragma once
#include "platform/Component.h"
#include "platform/PrefKey.h"

namespace stylora {

// A comfort option's switch in the settings popup: a tap stores the option
// and puts it in force from the next frame on.
class ComfortSwitch : public Component {
    STYLORA_COMPONENT(ComfortSwitch)
    STYLORA_FIELDS(ComfortSwitch)
public:
    STYLORA_FIELD(SceneObject*, On) = nullptr;
    STYLORA_FIELD(SceneObject*, Off) = nullptr;
    IntKey option;  // one of ComfortOptions' keys

    void Toggle();

protected:
    void OnStart() override { Show(); }

private:
    void Show();
};

}  // namespace stylora
