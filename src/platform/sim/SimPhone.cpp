/*
 * Stands in for the phone's hardware and system services by counting, logging and tracing what the
 * game asks for. Vibration and sharing take effect within the call, while the advertising id is
 * answered through the engine's queue.
 */
#include "platform/sim/SimPhone.h"

#include <random>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Trace.h"

namespace stylora {

SimPhone::SimPhone() {
    // The id has the shape of a version 4 UUID: groups of 8, 4, 4, 4 and 12 hex digits, with a
    // fixed 4 and a fixed a as version and variant. The masks matter because a width in the format
    // is only a minimum: 0x12345 under 04x would print five digits.
    networkCountry = "us";
    std::random_device rd;
    advertisingId = fmt::format("{:08x}-{:04x}-4{:03x}-a{:03x}-{:08x}{:04x}", rd(), rd() & 0xffff, rd() & 0xfff,
                                rd() & 0xfff, rd(), rd() & 0xffff);
}

void SimPhone::Vibrate(int milliseconds) {
    ++vibrations;
    Log::Debug("vibrate {} ms", milliseconds);
}

void SimPhone::Vibrate(const std::vector<long long>& pattern, int repeat) {
    ++vibrations;
    Log::Debug("vibrate a pattern of {} steps, repeat from {}", pattern.size(), repeat);
}

void SimPhone::CancelVibration() { Log::Debug("vibration cancelled"); }

void SimPhone::Share(const ShareIntent& intent) {
    Log::Info("share sheet \"{}\": {} ({})", intent.chooserTitle, intent.subject, intent.type);
    // A share made while no engine exists is still logged and still reaches onShared.
    if (Engine* e = Engine::TryGet(); e && e->trace().enabled()) {
        Trace::Record record = {{"action", intent.action},
                                         {"type", intent.type},
                                         {"subject", intent.subject},
                                         {"text", intent.text},
                                         {"chooser", intent.chooserTitle}};
        if (!intent.stream.empty()) record["stream"] = intent.stream;
        e->trace().Write("share", record);
    }
    if (onShared) onShared(intent);
}

void SimPhone::RequestAdvertisingId(AdvertisingIdCallback callback) {
    // Id and tracking flag are captured now, so changing the fields before the queue runs does not
    // alter this answer.
    Engine::Get().queue().Post([callback = std::move(callback), id = advertisingId, tracking = !limitAdTracking] {
        callback(id, tracking, "");
    });
}

}  // namespace stylora
