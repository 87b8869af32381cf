#pragma once
#include <filesystem>
#include <memory>

#include "platform/delivery/EventQueue.h"
#include "platform/delivery/EventSender.h"
#include "platform/services/Analytics.h"

namespace stylora {
class Engine;
}

namespace stylora::delivery {

// The game's side of delivery, on the main thread: each event is stored in
// the queue in the frame it is logged, with the install, the session, the
// wall-clock time and the consent state, and the sender is told. The
// collector comes from the settings "AnalyticsUrl", "AnalyticsAppId" and
// "AnalyticsSecret"; without them the events stay on the device.
class AnalyticsOutbox : public AnalyticsSink {
public:
    static constexpr int64_t kSessionGapMicros = 30LL * 60 * 1000000;  // a pause this long starts a new session

    // Throws DbError when the queue cannot be opened.
    AnalyticsOutbox(Engine& engine, const std::filesystem::path& dataDir, int64_t bound = EventQueue::kDefaultBound);

    int64_t Event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void UserProperty(const std::string& name, const std::string& value) override;

    const std::string& installId() const { return installId_; }
    EventSender& sender() { return *sender_; }

private:
    int64_t NowMicros() const;
    void TellSender();

    Engine& engine_;
    EventQueue queue_;
    std::string installId_;
    nlohmann::ordered_json userProperties_ = nlohmann::ordered_json::object();
    int64_t sessionId_ = 0;
    int64_t sessionNumber_ = 0;
    int64_t lastMicros_ = 0;
    std::unique_ptr<EventSender> sender_;
};

}  // namespace stylora::delivery
