#pragma once
#include <cstdint>
#include <vector>

namespace stylora {

// The device's vibrator. `Vibrate` always buzzes; `VibrateIfOn` first checks
// the player's "VibrationSave" switch (0 = on), as the game's feedback does.
class VibrationManager {
public:
    VibrationManager() = delete;
    static void Vibrate(int64_t milliseconds);
    static void VibrateIfOn(int64_t milliseconds);
    // Android pattern semantics: repeat -1 plays once.
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void Cancel();
    // The game treats every device as able to vibrate; the device itself
    // says in the log when it cannot.
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};

}  // namespace stylora
