/*
 * Collects every broken limit as readable text instead of stopping at the first, so one call can
 * report several faults of the same event. Both public checks run the shared name check with their
 * own length limit, then test the values. Nothing is changed or shortened here; an empty result
 * means that no limit was broken.
 */
#include "platform/services/AnalyticsLimits.h"

#include <cctype>

namespace stylora::AnalyticsLimits {
namespace {

constexpr size_t kMaxEventName = 40;
constexpr size_t kMaxParameters = 25;
constexpr size_t kMaxTextValue = 100;
constexpr size_t kMaxPropertyName = 24;
constexpr size_t kMaxPropertyValue = 36;

// Letters, digits and underscores, starting with a letter, no reserved prefix.
void CheckName(const std::string& what, const std::string& name, size_t maxLength, std::vector<std::string>& out) {
    // An empty name yields this one problem only: the first-letter test is guarded, and the later
    // loops find nothing in it.
    if (name.empty() || name.size() > maxLength)
        out.push_back(what + " \"" + name + "\" must be 1 to " + std::to_string(maxLength) + " characters");
    // The cast matters: isalpha is undefined for a negative char, which a non-ASCII byte can be. A
    // name such as "9 lives" is reported twice, here for the digit and below for the space.
    if (!name.empty() && !std::isalpha(static_cast<unsigned char>(name[0])))
        out.push_back(what + " \"" + name + "\" must start with a letter");
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            out.push_back(what + " \"" + name + "\" may hold only letters, digits and underscores");
            // One report per name is enough, however many bad characters it holds.
            break;
        }
    }
    for (const char* prefix : {"firebase_", "google_", "ga_"}) {
        // Searching backwards from position 0 matches only at the very start, so "ga_level" is
        // reported and "mega_level" is not.
        if (name.rfind(prefix, 0) == 0) out.push_back(what + " \"" + name + "\" uses the reserved prefix " + prefix);
    }
}

}  // namespace

std::vector<std::string> CheckEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> out;
    CheckName("event name", name, kMaxEventName, out);
    if (parameters.size() > kMaxParameters)
        out.push_back(std::to_string(parameters.size()) + " parameters, more than " + std::to_string(kMaxParameters));
    for (auto& p : parameters) {
        // Parameter names share the 40-character limit of event names.
        CheckName("parameter name", p.name, kMaxEventName, out);
        // Only text has a length limit; numbers pass. The size is in bytes, so 60 two-byte letters
        // count as 120 and are reported.
        if (auto* text = std::get_if<std::string>(&p.value); text && text->size() > kMaxTextValue)
            out.push_back("parameter \"" + p.name + "\" has " + std::to_string(text->size()) +
                          " characters, more than " + std::to_string(kMaxTextValue));
    }
    return out;
}

std::vector<std::string> CheckUserProperty(const std::string& name, const std::string& value) {
    std::vector<std::string> out;
    CheckName("user property name", name, kMaxPropertyName, out);
    if (value.size() > kMaxPropertyValue)
        out.push_back("value has " + std::to_string(value.size()) + " characters, more than " +
                      std::to_string(kMaxPropertyValue));
    return out;
}

}  // namespace stylora::AnalyticsLimits
