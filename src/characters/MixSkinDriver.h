#pragma once
#include <string>

#include "platform/Component.h"

namespace stylora {

class CombinedSkinCustom;

// Shared by MixSkin and MixSkinB: writes one slot of the combiner on the same
// object and rebuilds 0.2 s later. Each change schedules its own rebuild, so
// the last one shows every change made before it.
class MixSkinDriver : public Component {
public:
    static constexpr float kRebuildDelay = 0.2f;
    // _order: slot value 1 (Hair) to 6 (Face); any other value is refused (throws).
    void SetSkin(int _order, const std::string& _name);

private:
    Routine RebuildLater();
    CombinedSkinCustom& Combiner() const;
};

}  // namespace stylora
