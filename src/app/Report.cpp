/*
 * Turns a list of logged events into per-session figures, revenue totals and ad-policy findings,
 * and prints them as Markdown tables. RunReport reads the input, Figure does the counting in one
 * pass over the events and a second over the finished sessions, and PrintReport formats the
 * result, adding the per-day return table itself. Figure relies on the order of the input: a
 * session is a run of neighbouring events with the same install and session number, and times are
 * measured from the first event of that run.
 */
#include "app/Report.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iostream>
#include <map>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "app/Runner.h"
#include "platform/delivery/Measurement.h"

namespace stylora::app {
namespace {

std::string Str(const nlohmann::json& params, const char* key) {
    // The contains test has to come first: operator[] on a const json object must not be given a
    // missing key. A value of another type reads as empty, as a missing one does.
    return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : "";
}

double Num(const nlohmann::json& params, const char* key) {
    return params.contains(key) && params[key].is_number() ? params[key].get<double>() : 0;
}

// Events the start-up sends by itself, before the player sees a screen of the game.
bool IsStartUpOwn(const std::string& name) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    return name == "ad_impression" || name == "inter_from" || name == "reward_from" || name.rfind("consent", 0) == 0;
}

bool IsLevelEnd(const ReportEvent& e) {
    const bool details = e.name == "game_pk_details" || e.name == "game_live_details" || e.name == "game_special_details";
    // A missing or non-numeric status reads as 0, so such an event does not count as an end.
    return details && Num(e.params, "status") != 0;
}

std::string Day(int64_t micros) {
    const std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm tm{};
    // UTC, so that the printed date agrees with DayNumber, which cuts days at UTC midnight.
    gmtime_r(&seconds, &tm);
    return fmt::format("{:04}-{:02}-{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

int DayNumber(int64_t micros) { return static_cast<int>(micros / 1000000 / 86400); }

std::string Clock(double seconds) {
    // Rounds to whole seconds before splitting, so 59.6 gives 1:00 and not 0:60.
    const int s = static_cast<int>(seconds + 0.5);
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

void AddRevenue(std::vector<RevenueLine>& lines, const std::string& network, const std::string& placement, double value) {
    // A linear search keeps the lines in the order in which each network and placement pair first
    // appeared.
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const RevenueLine& l) { return l.network == network && l.placement == placement; });
    if (it == lines.end()) it = lines.insert(lines.end(), RevenueLine{network, placement});
    ++it->impressions;
    it->value += value;
}

}  // namespace

ReportFigures Figure(const ReportInput& in, double minAdGapSeconds) {
    ReportFigures f;
    std::map<std::string, int> problems;
    for (size_t i = 0; i < in.events.size();) {
        const ReportEvent& first = in.events[i];
        SessionFigures s;
        s.install = first.install;
        s.session = first.session;
        s.startMicros = first.micros;
        // Counts on an install's sessions standing next to each other: the number goes up while
        // the install stays the same and restarts at 1 when it changes.
        s.ordinal = f.sessions.empty() || f.sessions.back().install != s.install ? 1 : f.sessions.back().ordinal + 1;
        bool screenSeen = false;
        int64_t lastLevelEnd = -1;
        size_t j = i;
        // The inner loop takes at least the event at i, so j ends past i and the outer loop moves
        // on; no session is without events.
        for (; j < in.events.size() && in.events[j].install == first.install && in.events[j].session == first.session; ++j) {
            const ReportEvent& e = in.events[j];
            const double at = static_cast<double>(e.micros - first.micros) / 1e6;
            // Overwritten by each event, so what remains is the session's length and last event. A
            // session of one event has length 0.
            s.seconds = at;
            s.lastEvent = e.name;
            // The special mode logs its own details and the duel's at the same moment: one game.
            if (IsLevelEnd(e) && e.micros != lastLevelEnd) {
                ++s.levels;
                lastLevelEnd = e.micros;
            }
            // Once an event outside the start-up set is seen, screenSeen stays true for the rest
            // of the session, so later ads are not at launch.
            const bool atLaunch = !screenSeen;
            screenSeen = screenSeen || !IsStartUpOwn(e.name);
            const std::string placement = Str(e.params, "placement");
            if (e.name == "inter_from" || (e.name == "ad_impression" && placement == "admob_interstitial")) {
                ++s.interstitials;
                s.forcedAdsAt.push_back(at);
                if (atLaunch) s.adAtLaunch = true;
            } else if (e.name == "ad_impression" && placement == "app_open") {
                ++s.appOpens;
                s.forcedAdsAt.push_back(at);
                if (atLaunch) s.adAtLaunch = true;
            } else if (e.name == "video_reward") {
                const double action = Num(e.params, "action");
                // Each comparison adds 1 or 0. A missing action reads as 0 and raises none of the
                // three counts.
                s.rewardedTapped += action == 1;
                s.rewardedShown += action == 2;
                s.rewardedGranted += action == 3;
            }
            if (e.name == "ad_impression") {
                const std::string platform = Str(e.params, "ad_platform");
                // Revenue is summed over the whole input, not per session. An impression without a
                // placement is listed under its ad format.
                AddRevenue(f.revenue, platform == "AppLovin" ? "mediation" : "admob",
                           placement.empty() ? Str(e.params, "ad_format") : placement, Num(e.params, "value"));
            }
            nlohmann::json sent = e.params;
            // Counted per problem: an event with two different problems adds to both counts.
            for (auto& p : delivery::Measurement::CheckEvent({{"name", e.name}, {"params", sent}})) ++problems[p];
        }
        f.sessions.push_back(std::move(s));
        i = j;
    }
    for (auto& [problem, count] : problems) f.wouldReject.emplace_back(problem, count);
    for (const SessionFigures& s : f.sessions) {
        const std::string who = fmt::format("{} session {}", s.install.substr(0, 8), s.ordinal);
        // The flag is set only after a time is pushed, so front() exists. It is also the launch
        // ad's time, since any earlier forced ad would have been at launch too.
        if (s.adAtLaunch)
            f.lint.push_back(fmt::format("{}: a full-screen ad at {:.1f} s, at app launch before the first screen", who,
                                         s.forcedAdsAt.front()));
        // Only a gap strictly below the minimum is reported. With a minimum of 60 and ads at 10,
        // 50 and 130 s, the gaps are 40 and 80, which gives one finding, at 0:50.
        for (size_t k = 1; k < s.forcedAdsAt.size(); ++k)
            if (s.forcedAdsAt[k] - s.forcedAdsAt[k - 1] < minAdGapSeconds)
                f.lint.push_back(fmt::format("{}: full-screen ads {:.1f} s apart at {} (the least gap is {:.0f} s)", who,
                                             s.forcedAdsAt[k] - s.forcedAdsAt[k - 1], Clock(s.forcedAdsAt[k]),
                                             minAdGapSeconds));
    }
    return f;
}

void PrintReport(const ReportInput& in, const ReportFigures& f, std::ostream& out) {
    std::set<std::string> installs;
    for (auto& s : f.sessions) installs.insert(s.install);
    out << fmt::format("Stylora report: {} events, {} sessions, {} installs ({})\n\n", in.events.size(),
                       f.sessions.size(), installs.size(), in.kind);
    if (in.wallClock) {
        // Installs by the day of their first session; a return is any session on that later day.
        std::map<std::string, int> firstDay;
        std::map<std::string, std::set<int>> daysOf;
        for (auto& s : f.sessions) {
            const int d = DayNumber(s.startMicros);
            // Takes the earliest day whatever order the sessions come in.
            if (!firstDay.count(s.install) || d < firstDay[s.install]) firstDay[s.install] = d;
            daysOf[s.install].insert(d);
        }
        std::map<int, std::array<int, 4>> byDay;  // installs, sessions, day-1, day-7
        for (auto& s : f.sessions) ++byDay[DayNumber(s.startMicros)][1];
        // Returns are booked on the install's first day, not on the day of the return. An install
        // seen on days 100, 101 and 107 gives row 100 one install and 1/1 for both returns; rows
        // 101 and 107 gain only sessions, and show "-" if nobody installed then.
        for (auto& [install, d] : firstDay) {
            ++byDay[d][0];
            byDay[d][2] += daysOf[install].count(d + 1) ? 1 : 0;
            byDay[d][3] += daysOf[install].count(d + 7) ? 1 : 0;
        }
        out << "| day | installs | sessions | day-1 return | day-7 return |\n|---|---|---|---|---|\n";
        for (auto& [d, v] : byDay)
            out << fmt::format("| {} | {} | {} | {} | {} |\n", Day(int64_t{d} * 86400 * 1000000), v[0], v[1],
                               v[0] ? fmt::format("{}/{}", v[2], v[0]) : "-", v[0] ? fmt::format("{}/{}", v[3], v[0]) : "-");
        out << "\n";
    } else {
        out << "(a trace holds game time only: no days or returns)\n\n";
    }
    out << "| session | length | levels | interstitials | per minute | first full-screen ad | gaps between them "
           "| rewarded tapped / shown / granted |\n|---|---|---|---|---|---|---|---|\n";
    for (auto& s : f.sessions) {
        std::string gaps = "-";
        // One ad has no gap, and min_element and the mean need at least one. Ads at 10, 50 and 130
        // s print "min 40 s, mean 60 s".
        if (s.forcedAdsAt.size() > 1) {
            std::vector<double> g;
            for (size_t k = 1; k < s.forcedAdsAt.size(); ++k) g.push_back(s.forcedAdsAt[k] - s.forcedAdsAt[k - 1]);
            gaps = fmt::format("min {:.0f} s, mean {:.0f} s", *std::min_element(g.begin(), g.end()),
                               std::accumulate(g.begin(), g.end(), 0.0) / static_cast<double>(g.size()));
        }
        // Three interstitials in 90 s make 3 / 1.5 = 2.00 per minute; a session of length 0 prints
        // "-" rather than dividing by zero.
        const double minutes = s.seconds / 60;
        out << fmt::format("| {} #{} | {} | {} | {} | {} | {} | {} | {} / {} / {} |\n", s.install.substr(0, 8), s.ordinal,
                           Clock(s.seconds), s.levels, s.interstitials,
                           minutes > 0 ? fmt::format("{:.2f}", s.interstitials / minutes) : "-",
                           s.forcedAdsAt.empty() ? "-" : fmt::format("{:.1f} s", s.forcedAdsAt.front()), gaps,
                           s.rewardedTapped, s.rewardedShown, s.rewardedGranted);
    }
    out << "\n| revenue: network | placement | impressions | value (USD) |\n|---|---|---|---|\n";
    for (auto& r : f.revenue) out << fmt::format("| {} | {} | {} | {:.4f} |\n", r.network, r.placement, r.impressions, r.value);
    std::map<std::string, int> stops;
    for (auto& s : f.sessions) ++stops[s.lastEvent];
    out << "\n| where sessions stopped (last event) | sessions |\n|---|---|\n";
    for (auto& [name, n] : stops) out << fmt::format("| {} | {} |\n", name, n);
    out << "\nEvents a collector would reject as logged:";
    if (f.wouldReject.empty()) out << " none";
    out << "\n";
    for (auto& [problem, n] : f.wouldReject) out << fmt::format("- {} ({} events)\n", problem, n);
    // A negative count leaves the line out, while 0 is still printed.
    if (in.rejectedByCollector >= 0) out << fmt::format("The collector itself rejected {} events.\n", in.rejectedByCollector);
    out << "\nAd-policy lint:";
    if (f.lint.empty()) out << " nothing found";
    out << "\n";
    for (auto& l : f.lint) out << "- " << l << "\n";
}

int RunReport(const ReportOptions& o) {
    ReportInput in;
    try {
        in = ReadReportInput(o.input);
    } catch (const std::exception& e) {
        std::cerr << "stylora report: " << e.what() << "\n";
        // Input that cannot be read ends with the usage code, and a chart that cannot be written
        // with the failure code.
        return kExitUsage;
    }
    const ReportFigures figures = Figure(in, o.minAdGapSeconds);
    PrintReport(in, figures, std::cout);
    // The chart comes after the tables, so the report is already written to stdout if drawing
    // fails.
    if (!o.chart.empty()) {
        std::string error;
        if (!WriteAdChart(figures, in, o.chart, error)) {
            std::cerr << "stylora report: " << error << "\n";
            return kExitFailure;
        }
        std::cout << "\nChart: " << o.chart.string() << "\n";
    }
    return kExitOk;
}

}  // namespace stylora::app
