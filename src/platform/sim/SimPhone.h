#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace stylora {

// The phone the game was made for, simulated: it has a vibrator, a share
// sheet, native preferences, a mobile network and an advertising id. What
// it does goes to the log; shares also go to the trace.
class SimPhone : public Device {
public:
    SimPhone();
    bool IsPhone() const override { return true; }
    bool HasVibrator() const override { return true; }
    void Vibrate(int milliseconds) override;
    void Vibrate(const std::vector<long long>& pattern, int repeat) override;
    void CancelVibration() override;
    void Share(const ShareIntent& intent) override;
    void RequestAdvertisingId(AdvertisingIdCallback callback) override;

    // Called after each share; the desktop window copies the text to the clipboard.
    std::function<void(const ShareIntent&)> onShared;
    std::string advertisingId;  // a fresh random id per install of the simulation
    bool limitAdTracking = false;
    int vibrations = 0;
};

}  // namespace stylora
