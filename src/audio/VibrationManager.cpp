#include "audio/VibrationManager.h"

#include <algorithm>
#include <limits>

#include "platform/Device.h"
#include "platform/Engine.h"

namespace stylora {

void VibrationManager::Vibrate(int64_t milliseconds) {
    const int64_t ms = std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<int>::max());
    Engine::Get().device().Vibrate(static_cast<int>(ms));
}

void VibrationManager::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Engine::Get().device().Vibrate(std::vector<long long>(pattern.begin(), pattern.end()), repeat);
}

void VibrationManager::Cancel() { Engine::Get().device().CancelVibration(); }

}  // namespace stylora
