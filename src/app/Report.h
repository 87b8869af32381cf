#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ReportInput.h"

namespace stylora::app {

// `stylora report FILE [--chart FILE.png] [--min-gap S]`: the operator's
// session-by-session view of a trace, the event queue or a collector's store.
struct ReportOptions {
    std::filesystem::path input;
    std::filesystem::path chart;  // empty: no chart
    double minAdGapSeconds = 60;  // the lint's least gap between forced full-screen ads
};

// One session's figures.
struct SessionFigures {
    std::string install;
    int64_t session = 0;
    int ordinal = 0;  // 1 for the install's first session in the file, ...
    int64_t startMicros = 0;
    bool adAtLaunch = false;  // a full-screen ad before any screen of the game
    double seconds = 0;
    int levels = 0;            // duels and shows finished
    int interstitials = 0;
    int appOpens = 0;
    std::vector<double> forcedAdsAt;  // seconds into the session of interstitials and app-open ads
    int rewardedTapped = 0, rewardedShown = 0, rewardedGranted = 0;
    std::string lastEvent;
    std::string level;  // the level_player user property, when the events carry it
};

struct RevenueLine {
    std::string network, placement;
    int impressions = 0;
    double value = 0;
};

struct ReportFigures {
    std::vector<SessionFigures> sessions;
    std::vector<RevenueLine> revenue;
    std::vector<std::pair<std::string, int>> wouldReject;  // problem, events
    std::vector<std::string> lint;
};

ReportFigures Figure(const ReportInput& in, double minAdGapSeconds);
void PrintReport(const ReportInput& in, const ReportFigures& figures, std::ostream& out);
// A picture of forced and rewarded ads over each session's play time.
bool WriteAdChart(const ReportFigures& figures, const ReportInput& in, const std::filesystem::path& png,
                  std::string& error);

int RunReport(const ReportOptions& options);

}  // namespace stylora::app
