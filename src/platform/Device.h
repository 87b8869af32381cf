#pragma once
#include <string>

namespace stylora {

// What the game asks of the device it runs on. The desktop answers honestly
// (it logs what a phone would do) and its answers can be set from the
// command line and scripts; the simulated phone lives with the other
// outside-service simulations.
class Device {
public:
    virtual ~Device() = default;
    bool internetReachable = true;
    std::string packageId = "com.pellworth.stylora";
    virtual bool IsPhone() const { return false; }
    virtual void Vibrate(int milliseconds);
    // Opens the share sheet with a text; the desktop logs it.
    virtual void ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle);
};

}  // namespace stylora
