#pragma once
#include "platform/Component.h"

namespace stylora {

// Makes the pet picker on the same object offer its pets in turn while no pet
// is chosen: every few seconds it shrinks to the next pet and grows back.
class PetPickerCycle : public Component {
    STYLORA_COMPONENT(PetPickerCycle)
public:
    float period = 2.5f;
    float growBackAfter = 0.4f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
};

}  // namespace stylora
