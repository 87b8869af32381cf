#pragma once
#include "characters/MixSkinDriver.h"
#include "platform/Subscription.h"

namespace stylora {

// The player's stage character: wears each piece raised through dlgSkin.
class MixSkin : public MixSkinDriver {
    STYLORA_COMPONENT(MixSkin)
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription skin_;
};

}  // namespace stylora
