#pragma once
#include "characters/MixSkinDriver.h"
#include "platform/Subscription.h"

namespace stylora {

// The rival's stage character: wears each piece raised through dlgSkinB.
class MixSkinB : public MixSkinDriver {
    STYLORA_COMPONENT(MixSkinB)
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription skin_;
};

}  // namespace stylora
