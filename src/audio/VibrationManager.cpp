/*
 * Passes vibration requests to the device, converting each to the integer types it takes.
 */
#include "audio/VibrationManager.h"

#include <algorithm>
#include <limits>

#include "core/PlayerPrefManager.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace stylora {

void VibrationManager::Vibrate(int64_t milliseconds) {
    // Clamping comes before the narrowing cast: -5 becomes 0, and a value above the int maximum is
    // capped instead of wrapping.
    const int64_t ms = std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<int>::max());
    Engine::Get().device().Vibrate(static_cast<int>(ms));
}

void VibrationManager::VibrateIfOn(int64_t milliseconds) {
    if (Engine::Get().prefs().GetInt(PlayerPrefManager::VibrationSave) == 0) Vibrate(milliseconds);
}

void VibrationManager::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    // The elements are copied because int64_t may be a different type from long long, and vectors
    // of the two don't convert.
    Engine::Get().device().Vibrate(std::vector<long long>(pattern.begin(), pattern.end()), repeat);
}

void VibrationManager::Cancel() { Engine::Get().device().CancelVibration(); }

}  // namespace stylora
