/*
 * Turns each logged event into a stored row and nudges the sender thread. Event stamps the time,
 * works out session and engagement, copies the current user properties and appends to the queue;
 * TellSender then passes on settings and reachability. The sender gets only the file's path, so
 * the two sides share the rows through the file.
 */
#include "platform/delivery/AnalyticsOutbox.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/OutsideServices.h"

namespace stylora::delivery {

AnalyticsOutbox::AnalyticsOutbox(Engine& engine, const std::filesystem::path& dataDir, int64_t bound)
    : engine_(engine), queue_(dataDir / EventQueue::kFileName, bound), installId_(queue_.InstallId()) {
    // Jitter is the one thing here that must differ between players: not the game's seeded source.
    sender_ = std::make_unique<EventSender>(dataDir / EventQueue::kFileName, std::random_device{}());
    TellSender();
}

int64_t AnalyticsOutbox::NowMicros() const {
    return static_cast<int64_t>(std::llround((engine_.services().epochAtStart + engine_.time().realtime) * 1e6));
}

int64_t AnalyticsOutbox::Event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    QueuedEvent e;
    e.timestampMicros = NowMicros();
    // Moving lastMicros_ up to now keeps the pause out of the engagement time: an event after 40
    // idle minutes reports 1 ms, while one 2.5 s after its predecessor reports 2500.
    if (sessionId_ == 0 || e.timestampMicros - lastMicros_ > kSessionGapMicros) {
        sessionId_ = e.timestampMicros / 1000000;
        sessionNumber_ = queue_.NextSessionNumber();
        lastMicros_ = e.timestampMicros;
    }
    e.sessionId = sessionId_;
    e.sessionNumber = sessionNumber_;
    e.engagementMsec = std::max<int64_t>(1, (e.timestampMicros - lastMicros_) / 1000);
    lastMicros_ = e.timestampMicros;
    e.consentGranted = engine_.prefs().GetInt("CMPConsent") == 1;
    e.name = name;
    // A parameter name given twice keeps its last value.
    for (auto& p : parameters) std::visit([&](const auto& v) { e.params[p.name] = v; }, p.value);
    e.userProperties = userProperties_;
    int64_t seq = 0;
    try {
        seq = queue_.Append(e);
    } catch (const DbError& error) {
        Log::Warn("analytics: event \"{}\" could not be queued ({})", name, error.what());
        return 0;
    }
    TellSender();
    return seq;
}

void AnalyticsOutbox::UserProperty(const std::string& name, const std::string& value) { userProperties_[name] = value; }

// Runs for each stored event, so changed settings or connectivity reach the sender with the next
// one; Configure and SetOnline ignore unchanged values.
void AnalyticsOutbox::TellSender() {
    auto& prefs = engine_.prefs();
    sender_->Configure({prefs.GetString(Analytics::kCollectorUrlKey), prefs.GetString(Analytics::kCollectorAppIdKey),
                        prefs.GetString(Analytics::kCollectorSecretKey)});
    sender_->SetOnline(engine_.device().internetReachable);
    sender_->Wake();
}

}  // namespace stylora::delivery
