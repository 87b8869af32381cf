#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/delivery/EventQueue.h"

namespace stylora::delivery {

// The collector's wire form: the measurement protocol's JSON body, built
// within its limits, and the check a collector makes of one.
namespace Measurement {

constexpr size_t kMaxEventsPerRequest = 25;
constexpr size_t kMaxBodyBytes = 130000;  // a body must stay under this
constexpr size_t kMaxNameLength = 40;
constexpr size_t kMaxParameters = 25;
constexpr size_t kMaxValueLength = 100;
constexpr size_t kMaxUserPropertyName = 24;
constexpr size_t kMaxUserPropertyValue = 36;

// Parameters every sent event carries; the last only when the name was mapped.
constexpr const char* kSeqParam = "event_seq";
constexpr const char* kRawNameParam = "raw_name";

// A name the collector accepts: letters, digits and underscores, starting
// with a letter, at most 40 characters ("start_pk_fairy tale" -> "start_pk_fairy_tale").
std::string SafeName(const std::string& raw, size_t maxLength = kMaxNameLength);

struct Batch {
    std::string body;
    std::vector<int64_t> seqs;  // in order; the last is what a 2xx lets the queue delete
};

// The longest run from the front of `oldest` that fits one request: at most
// 25 events, one consent state and one set of user properties, under 130 kB.
Batch Build(const std::string& installId, const std::vector<QueuedEvent>& oldest);

// What a collector finds in a received body, one text per problem. A problem of
// the body as a whole refuses it; an event's own (its rules above, and a whole
// `event_seq`, which the collector keeps it once by) set only that event aside.
struct Findings {
    nlohmann::json body;  // as parsed; discarded when the text is not JSON
    std::vector<std::string> refusal;
    std::vector<std::vector<std::string>> events;  // one list per event of body["events"], in order
    bool refused() const { return !refusal.empty(); }
    std::vector<std::string> All() const;  // the body's problems first, then the events' in order
};
Findings Check(const std::string& text);
// The problems of one event of a body.
std::vector<std::string> CheckEvent(const nlohmann::json& event);

}  // namespace Measurement
}  // namespace stylora::delivery
