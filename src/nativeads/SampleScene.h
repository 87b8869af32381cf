#pragma once
#include "platform/Component.h"

namespace stylora {

class NativeAdsUnitBase;

// The native-ads demonstration: two units, hidden at first, shown and
// hidden by the scene's buttons.
class SampleScene : public Component {
    STYLORA_COMPONENT(SampleScene)
    STYLORA_FIELDS(SampleScene)
public:
    STYLORA_FIELD(NativeAdsUnitBase*, nativeAdsUnitN1) = nullptr;
    STYLORA_FIELD(NativeAdsUnitBase*, nativeAdsUnitN2) = nullptr;

    void ShowN1();
    void ShowN2();
    void HideN1();
    void HideN2();

protected:
    void OnStart() override;
};

}  // namespace stylora
