/*
 * Turns queued events into one JSON request body and, for the receiving side, checks such a body.
 * Build takes events from the front of the queue, gives each the permitted form through EventBody,
 * SafeName and SafeValue, and stops at the first one that can't join the request. Check parses a
 * received text, judges the body as a whole, then runs CheckEvent and CheckReceivedEvent on its
 * events. Both directions share ValidName and the limits of the header, so a changed rule moves
 * sender and checker together. Nothing is kept between calls.
 */
#include "platform/delivery/Measurement.h"

#include <cctype>

#include <fmt/format.h>

namespace stylora::delivery::Measurement {
namespace {

using Json = nlohmann::ordered_json;

// The casts to unsigned char matter: the ctype functions are undefined for negative char values,
// which UTF-8 bytes can be. A rfind from position 0 matches only at the start, so "my_ga_x" passes
// and "ga_x" does not.
bool ValidName(const std::string& name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength || std::isalpha(static_cast<unsigned char>(name[0])) == 0) return false;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.rfind(reserved, 0) == 0) return false;
    return true;
}

// Cuts to at most `limit` bytes without splitting a UTF-8 sequence.
std::string Cut(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // Looks at the first byte left out: while that is a continuation byte, the cut would fall
    // inside a character. With limit 100 and a two-byte letter at 99 and 100, end goes back to 99
    // and the letter is dropped whole. A split one would make a later dump() throw.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

Json SafeValue(const Json& value) {
    if (value.is_string()) return Cut(value.get<std::string>(), kMaxValueLength);
    if (value.is_number() || value.is_boolean()) return value;
    // Null, arrays and objects travel as their JSON text; once cut, that text may no longer parse.
    return Cut(value.dump(), kMaxValueLength);
}

Json EventBody(const QueuedEvent& e) {
    const std::string name = SafeName(e.name);
    Json params = Json::object();
    // The sender's own parameters go in first, so the cap can't push them out: they take three of
    // the 25 places, or four with the raw name, leaving 22 or 21 for the event's.
    params["session_id"] = e.sessionId;
    params["engagement_time_msec"] = e.engagementMsec;
    params[kSeqParam] = e.seq;
    if (name != e.name) params[kRawNameParam] = Cut(e.name, kMaxValueLength);
    for (auto& [key, value] : e.params.items()) {
        if (params.size() >= kMaxParameters) break;
        const std::string safeKey = SafeName(key);
        // The first holder of a name keeps it. An event's own "session_id" can't replace the one
        // above, and of "a b" and "a-b", both mapped to "a_b", only the first is sent.
        if (!params.contains(safeKey)) params[safeKey] = SafeValue(value);
    }
    return Json{{"name", name}, {"params", params}, {"timestamp_micros", e.timestampMicros}};
}

Json UserProperties(const Json& properties) {
    Json out = Json::object();
    // Unlike event parameters, a later property whose name maps to the same text replaces the
    // earlier one. Values all become text: true is sent as "true", while strings skip dump(),
    // which would add quotes.
    for (auto& [key, value] : properties.items())
        out[SafeName(key, kMaxUserPropertyName)] = Json{{"value", Cut(value.is_string() ? value.get<std::string>()
                                                                                         : value.dump(),
                                                                       kMaxUserPropertyValue)}};
    return out;
}

// A field a collector stores as a whole number: absent, or one.
bool WholeOrAbsent(const nlohmann::json& object, const char* key) {
    // The contains test must come first, since operator[] on a const object needs the key to
    // exist. A null that is present counts as a wrong value, not as absent.
    return !object.contains(key) || object[key].is_number_integer();
}

// What a collector keeps each received event by, beyond the event's own rules.
std::vector<std::string> CheckReceivedEvent(const nlohmann::json& event) {
    std::vector<std::string> problems;
    const auto params = event.find("params");
    // On a value that is not an object, find gives end() and contains gives false, so a malformed
    // event ends up here as a problem instead of an exception.
    if (params == event.end() || !params->contains(kSeqParam)) problems.push_back("no event_seq parameter");
    else if (!(*params)[kSeqParam].is_number_integer()) problems.push_back("event_seq is not a whole number");
    if (params != event.end() && !WholeOrAbsent(*params, "session_id"))
        problems.push_back("session_id is not a whole number");
    if (params != event.end() && params->contains(kRawNameParam) && !(*params)[kRawNameParam].is_string())
        problems.push_back("raw_name is not text");
    if (!WholeOrAbsent(event, "timestamp_micros")) problems.push_back("timestamp_micros is not a whole number");
    return problems;
}

Json Consent(bool granted) {
    const char* state = granted ? "GRANTED" : "DENIED";
    return Json{{"ad_user_data", state}, {"ad_personalization", state}};
}

}  // namespace

// Replaces each disallowed byte by an underscore, then mends the start: "3 lives" becomes
// "e_3_lives", "ga_open" becomes "x_ga_open", and an empty name "e_". Different raw names can meet
// in one result, which is why EventBody also sends the raw one.
std::string SafeName(const std::string& raw, size_t maxLength) {
    if (ValidName(raw, maxLength)) return raw;
    std::string name;
    for (char c : raw) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0])) == 0) name = "e_" + name;
    for (const char* reserved : {"firebase_", "google_", "ga_"})
        if (name.rfind(reserved, 0) == 0) name = "x_" + name;
    // Cut last, because the prefixes lengthen the name.
    return name.substr(0, maxLength);
}

Batch Build(const std::string& installId, const std::vector<QueuedEvent>& oldest) {
    Batch batch;
    if (oldest.empty()) return batch;
    const QueuedEvent& first = oldest.front();
    Json body{{"app_instance_id", installId},
              {"timestamp_micros", first.timestampMicros},
              {"consent", Consent(first.consentGranted)},
              {"user_properties", UserProperties(first.userProperties)},
              {"events", Json::array()}};
    // Measured with an empty events array, so the total can be kept by adding each event's size
    // instead of writing out the whole body again every time.
    const size_t frame = body.dump().size();
    size_t eventsBytes = 0;
    for (const QueuedEvent& e : oldest) {
        if (batch.seqs.size() == kMaxEventsPerRequest) break;
        // Consent and user properties stand once in the body, taken from the first event, so an
        // event that differs has to wait for another request. Each limit ends the loop rather than
        // skipping an event: seqs must stay an unbroken run from the front, as the queue deletes
        // up to its last entry.
        if (e.consentGranted != first.consentGranted || e.userProperties != first.userProperties) break;
        Json event = EventBody(e);
        const size_t bytes = event.dump().size() + 1;  // and its comma
        // Counts one comma too many, which errs on the small side: a frame of 300 and two events
        // of 200 count as 702 for a body of 701.
        if (frame + eventsBytes + bytes >= kMaxBodyBytes) break;
        eventsBytes += bytes;
        body["events"].push_back(std::move(event));
        batch.seqs.push_back(e.seq);
    }
    // Body and seqs are filled together or both stay empty.
    if (!batch.seqs.empty()) batch.body = body.dump();
    return batch;
}

std::vector<std::string> CheckEvent(const nlohmann::json& event) {
    std::vector<std::string> problems;
    // Later messages quote the name, and the const operator[] needs the key, so nothing else is
    // examined without it.
    if (!event.is_object() || !event.contains("name") || !event["name"].is_string()) return {"an event without a name"};
    const std::string name = event["name"];
    if (!ValidName(name, kMaxNameLength)) problems.push_back(fmt::format("event name \"{}\" is not allowed", Cut(name, 60)));
    if (event.contains("params")) {
        const auto& params = event["params"];
        if (!params.is_object()) return {fmt::format("event \"{}\": params is not an object", name)};
        if (params.size() > kMaxParameters)
            problems.push_back(fmt::format("event \"{}\": {} parameters, at most {}", name, params.size(), kMaxParameters));
        for (auto& [key, value] : params.items()) {
            if (!ValidName(key, kMaxNameLength))
                problems.push_back(fmt::format("event \"{}\": parameter name \"{}\" is not allowed", name, Cut(key, 60)));
            if (value.is_string() && value.get<std::string>().size() > kMaxValueLength)
                problems.push_back(fmt::format("event \"{}\": parameter \"{}\" is over {} characters", name, key,
                                               kMaxValueLength));
        }
    }
    return problems;
}

std::vector<std::string> Findings::All() const {
    std::vector<std::string> all = refusal;
    for (const auto& problems : events) all.insert(all.end(), problems.begin(), problems.end());
    return all;
}

// Gathers as many problems as it can and returns early only when there is nothing further to read.
// After an early return the events list is empty, whatever the body held.
Findings Check(const std::string& text) {
    Findings found;
    auto& refusal = found.refusal;
    if (text.size() >= kMaxBodyBytes)
        refusal.push_back(fmt::format("the body is {} bytes, not under {}", text.size(), kMaxBodyBytes));
    // With exceptions switched off, bad JSON comes back as a discarded value, tested below.
    found.body = nlohmann::json::parse(text, nullptr, false);
    const auto& body = found.body;
    if (body.is_discarded() || !body.is_object()) {
        refusal.push_back(body.is_discarded() ? "the body is not JSON" : "the body is not a JSON object");
        return found;
    }
    const auto id = body.find("app_instance_id");
    // The type test guards get_ref, which throws on anything but a string. Capital hex digits are
    // refused.
    if (id == body.end() || !id->is_string() || id->get_ref<const std::string&>().size() != 32 ||
        id->get_ref<const std::string&>().find_first_not_of("0123456789abcdef") != std::string::npos)
        refusal.push_back("app_instance_id is not 32 hex digits");
    const auto events = body.find("events");
    if (events == body.end() || !events->is_array() || events->empty()) {
        refusal.push_back("no events");
        return found;
    }
    if (events->size() > kMaxEventsPerRequest)
        refusal.push_back(fmt::format("{} events, at most {}", events->size(), kMaxEventsPerRequest));
    if (!WholeOrAbsent(body, "timestamp_micros")) refusal.push_back("timestamp_micros is not a whole number");
    for (const auto& event : *events) {
        auto problems = CheckEvent(event);
        for (auto& p : CheckReceivedEvent(event)) problems.push_back(std::move(p));
        // Pushed even when empty, so that index i here stays the event at index i of the body.
        found.events.push_back(std::move(problems));
    }
    return found;
}

}  // namespace stylora::delivery::Measurement
