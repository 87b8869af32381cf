/*
 * Keeps one fill state per ad format, set from "FORMAT=STATE" text, and turns a state into the
 * delay before a load answers. Only formats that were assigned have an entry; the rest count as
 * ready.
 */
#include "platform/sim/SimAdConfig.h"

#include <algorithm>
#include <iterator>

namespace stylora {
namespace {

struct StateName {
    const char* name;
    SimAdConfig::Fill fill;
};
constexpr StateName kStates[] = {{"ready", SimAdConfig::Fill::Ready},
                                 {"slow", SimAdConfig::Fill::Slow},
                                 {"none", SimAdConfig::Fill::None},
                                 {"fail-display", SimAdConfig::Fill::FailDisplay}};

}  // namespace

SimAdConfig::Fill SimAdConfig::StateOf(const std::string& format) const {
    auto it = states_.find(format);
    return it == states_.end() ? Fill::Ready : it->second;
}

bool SimAdConfig::Apply(const std::string& assignment, std::string& error) {
    const auto eq = assignment.find('=');
    // Without an '=' the whole text becomes the format and the state is empty, so "banner" is
    // refused for its state, not its format.
    const std::string format = assignment.substr(0, eq);
    const std::string state = eq == std::string::npos ? "" : assignment.substr(eq + 1);
    if (std::none_of(std::begin(kFormats), std::end(kFormats), [&](const char* f) { return format == f; })) {
        error = "unknown ad format \"" + format +
                "\" (interstitial, rewarded, banner, mrec, admob-interstitial, app-open, admob-banner, native)";
        return false;
    }
    for (auto& s : kStates) {
        if (state == s.name) {
            // A later assignment replaces the earlier one. Both refusals return without touching
            // the map, so a bad command leaves the old state in force.
            states_[format] = s.fill;
            return true;
        }
    }
    error = "unknown ad state \"" + state + "\" for " + format + " (ready, slow, none, fail-display)";
    return false;
}

double SimAdConfig::LatencyOf(Fill fill) const {
    if (fill == Fill::Slow) return slowSeconds;
    if (fill == Fill::None) return noFillSeconds;
    // Ready and FailDisplay both answer at once, since a display failure comes after a successful
    // fill. With the defaults, Slow waits 2 seconds and None 0.5.
    return 0.0;
}

}  // namespace stylora
