#pragma once
#include "platform/Component.h"

namespace stylora {

class Image;

// A unit's test overlay (test builds only): two notices, red until the
// unit's ad records an impression or is clicked.
class VelmoraNativeAdsStatus : public Component {
    STYLORA_COMPONENT(VelmoraNativeAdsStatus)
    STYLORA_FIELDS(VelmoraNativeAdsStatus)
public:
    STYLORA_FIELD(Image*, impressionNotice) = nullptr;
    STYLORA_FIELD(Image*, ClickNotice) = nullptr;

    // Green when value is true, red when false.
    void SetImpressionNotice(bool value);
    void SetClickNotice(bool value);
};

}  // namespace stylora
