#include "platform/Device.h"

#include "platform/Log.h"

namespace stylora {

void Device::Vibrate(int milliseconds) { Log::Info("vibrate {} ms (this device has no vibrator)", milliseconds); }

void Device::ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
    Log::Info("share \"{}\" / \"{}\" via \"{}\" (this device has no share sheet)", subject, text, chooserTitle);
}

}  // namespace stylora
