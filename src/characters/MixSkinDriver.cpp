#include "characters/MixSkinDriver.h"

#include <stdexcept>

#include "characters/CombinedSkinCustom.h"
#include "platform/Errors.h"
#include "platform/Require.h"

namespace stylora {

void MixSkinDriver::SetSkin(int _order, const std::string& _name) {
    // Entries 0 and 1 are the base skins, which no slot change may touch.
    if (_order < 1 || _order > 6) throw std::out_of_range("slot value " + std::to_string(_order) + " is not 1 to 6");
    // The two base skins come first, so slot 1 lands in entry 2 and slot 6 in entry 7.
    Combiner().skinsToCombine.at(static_cast<size_t>(_order) + 1) = _name;
    StartRoutine(RebuildLater());
}

Routine MixSkinDriver::RebuildLater() {
    co_await Wait(kRebuildDelay);
    Combiner().MixSkin();
}

CombinedSkinCustom& MixSkinDriver::Combiner() const {
    return Require<CombinedSkinCustom>(object());
}

}  // namespace stylora
