#pragma once
#include "nativeads/NativeAdsUnitBase.h"

namespace stylora {

// A slot-0 unit that reports no revenue of its own.
class NativeAdsUnitStandar : public NativeAdsUnitBase {
    STYLORA_COMPONENT(NativeAdsUnitStandar)
public:
    void UpdateUI_NativeAds() override;

protected:
    void OnStart() override { Fetch(0); }
};

}  // namespace stylora
