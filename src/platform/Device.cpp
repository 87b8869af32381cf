/*
 * Gives the desktop's answers to device requests: vibration and sharing become log lines, and
 * preferences live in an in-memory map.
 */
#include "platform/Device.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void Device::Vibrate(int milliseconds) { Log::Info("vibrate {} ms: this device has no vibrator", milliseconds); }

void Device::Vibrate(const std::vector<long long>& pattern, int repeat) {
    Log::Info("vibrate a pattern of {} steps (repeat {}): this device has no vibrator", pattern.size(), repeat);
}

void Device::CancelVibration() { Log::Info("cancel vibration: this device has no vibrator"); }

void Device::Share(const ShareIntent& intent) {
    Log::Info("share \"{}\" ({}): this device has no share sheet", intent.subject, intent.type);
}

// Uses find rather than operator[], which would insert the key and make HasNative true for a key
// nobody set.
std::string Device::NativeString(const std::string& key) const {
    auto it = native_.find(key);
    return it == native_.end() ? std::string() : it->second;
}

void Device::SetNativeString(const std::string& key, const std::string& value) { native_[key] = value; }

// Posts the answer, with the callback moved into the task, so it arrives when Engine::Step drains
// the queue.
void Device::RequestAdvertisingId(AdvertisingIdCallback callback) {
    Engine::Get().queue().Post([callback = std::move(callback)] {
        callback("", false, "this device has no advertising id");
    });
}

}  // namespace stylora
