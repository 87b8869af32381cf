/*
 * Checks queued analytics events against the collector. Settings come from the store and the
 * command line overrides them; the oldest events are then built into batches and posted in
 * checking mode, and the messages in each answer are printed and counted. The first answer other
 * than 200 ends the run. The exit code separates unusable settings from a failed post or reported
 * messages, and both from success.
 */
#include "app/AnalyticsValidate.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "platform/Prefs.h"
#include "platform/delivery/EventQueue.h"
#include "platform/delivery/EventSender.h"
#include "platform/delivery/Measurement.h"
#include "platform/services/Analytics.h"

namespace stylora::app {
namespace {

constexpr int kMostBatches = 20;

}  // namespace

int ValidateQueuedEvents(const RunOptions& o) {
    const std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    delivery::CollectorConfig config;
    try {
        Prefs store(SqlitePrefsBackend::OpenForReading(dataDir));
        // config is assigned only after all three reads, so an error on the way leaves it wholly
        // empty rather than half filled.
        config = {store.GetString(Analytics::kCollectorUrlKey), store.GetString(Analytics::kCollectorAppIdKey),
                  store.GetString(Analytics::kCollectorSecretKey)};
    } catch (const PrefsError&) {
        // No settings yet: the command line may still name the collector.
    }
    // Runs after the store has been read so that the command line wins.
    for (auto& [key, value] : o.setStrings) {
        if (key == Analytics::kCollectorUrlKey.name) config.url = value;
        if (key == Analytics::kCollectorAppIdKey.name) config.appId = value;
        if (key == Analytics::kCollectorSecretKey.name) config.secret = value;
    }
    if (const std::string problem = config.Problem(); !problem.empty()) {
        std::cerr << "stylora: cannot validate: " << problem << "\n";
        return kExitUsage;
    }
    const std::filesystem::path file = dataDir / delivery::EventQueue::kFileName;
    std::error_code ec;
    // The error_code form makes a path that cannot be examined count as no queued events instead
    // of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::cout << "no queued events in " << dataDir.string() << "\n";
        return kExitOk;
    }
    delivery::EventQueue queue(file);
    const std::string installId = queue.InstallId();
    // At most 20 * 25 = 500 events are read; what is queued beyond them is not checked in this
    // run.
    std::vector<delivery::QueuedEvent> pending = queue.Oldest(static_cast<size_t>(kMostBatches) * 25);
    if (pending.empty()) {
        std::cout << "no queued events in " << dataDir.string() << "\n";
        return kExitOk;
    }
    int messages = 0, batches = 0;
    while (!pending.empty() && batches < kMostBatches) {
        const auto batch = delivery::Measurement::Build(installId, pending);
        // Relies on Build taking its events from the front of pending: the number of seqs is the
        // number of events to drop before the next batch.
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(batch.seqs.size()));
        const auto r = delivery::PostBatch(config, batch.body, true);
        ++batches;
        if (r.status != 200) {
            std::cerr << "stylora: the checking path answered " << r.status << "\n";
            return kExitFailure;
        }
        // With exceptions off, malformed text parses to a discarded value, which is not an object
        // and so yields an empty list.
        const auto answer = nlohmann::json::parse(r.body, nullptr, false);
        const auto list = answer.is_object() ? answer.value("validationMessages", nlohmann::json::array())
                                             : nlohmann::json::array();
        std::cout << "batch " << batches << " (events " << batch.seqs.front() << " to " << batch.seqs.back()
                  << "): " << list.size() << " validation messages\n";
        for (auto& m : list) std::cout << "  " << m.dump() << "\n";
        messages += static_cast<int>(list.size());
    }
    return messages == 0 ? kExitOk : kExitFailure;
}

}  // namespace stylora::app
