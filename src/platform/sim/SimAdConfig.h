#pragma once
#include <map>
#include <string>

namespace stylora {

// How the simulated ad networks behave, per format; changed at run time by
// `--ad FORMAT=STATE` and the script command `ad FORMAT=STATE`.
class SimAdConfig {
public:
    enum class Fill {
        Ready,        // fills at once
        Slow,         // fills after slowSeconds
        None,         // never fills: every load reports no fill
        FailDisplay,  // fills, then fails to show
    };
    static constexpr const char* kFormats[] = {"interstitial", "rewarded",  "banner", "mrec",
                                               "admob-interstitial", "app-open", "admob-banner", "native"};

    Fill StateOf(const std::string& format) const;
    // Seconds a load in that state takes to answer (filled or not).
    double LatencyOf(Fill fill) const;
    // "FORMAT=STATE"; false with a message naming what is wrong.
    bool Apply(const std::string& assignment, std::string& error);

    float slowSeconds = 2;
    float noFillSeconds = 0.5f;
    float showSeconds = 3;      // the countdown of a full-screen ad
    // A rewarded video's reward reaches the game this long after the ad has
    // closed, as a slow network reports it (0: at once, before the close).
    float lateRewardSeconds = 0;
    bool interactive = false;   // the player closes ads and answers consent (a window)
    double revenuePerImpression = 0.0042;  // US dollars

private:
    std::map<std::string, Fill> states_;
};

}  // namespace stylora
