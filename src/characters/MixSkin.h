#pragma once
#include "characters/MixSkinDriver.h"

namespace stylora {

// The player's stage character: wears each piece raised through dlgSkin.
class MixSkin : public MixSkinDriver {
    STYLORA_COMPONENT(MixSkin)
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stylora
