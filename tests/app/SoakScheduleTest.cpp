#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Soak.h"
#include "platform/Device.h"
#include "platform/sim/SimAdConfig.h"
#include "support/BinaryFixture.h"
#include "support/Harness.h"

namespace stylora::test {
namespace {

struct Fault {
    double t;
    std::string fault, value;
};

template <typename Json>  // the harness keeps ordered records, a trace file reads plain ones
std::vector<Fault> FaultsOf(const std::vector<Json>& records) {
    std::vector<Fault> faults;
    for (const auto& r : records)
        if (r["kind"] == "soak") faults.push_back({r["t"].template get<double>(), r["fault"].template get<std::string>(), r["value"].dump()});
    return faults;
}

// What a fault schedule must look like over a run that lasted `seconds`:
// every outage ends before the next one starts and within the longest outage,
// the internet goes at least `outages` times, and the drawn faults come
// seconds apart (never frame after frame) until the end. Returns the outages
// still open at the end.
std::set<std::string> CheckSchedule(const std::vector<Fault>& faults, double seconds, int outages) {
    std::map<std::string, double> offAt;
    std::map<std::string, int> offs;
    std::vector<double> drawn;
    int badPairs = 0;
    for (const Fault& f : faults) {
        if (f.value != "\"on\"") {
            if (!drawn.empty() && f.t - drawn.back() < 1.0 && badPairs++ == 0)
                ADD_FAILURE() << "faults at " << drawn.back() << " and " << f.t;
            drawn.push_back(f.t);
        }
        if (f.fault != "reachability" && f.fault != "focus") continue;
        if (f.value == "\"off\"") {
            if (offAt.count(f.fault) && badPairs++ == 0) ADD_FAILURE() << f.fault << " off twice in a row at " << f.t;
            offAt[f.fault] = f.t;
            ++offs[f.fault];
        } else if (!offAt.count(f.fault)) {
            if (badPairs++ == 0) ADD_FAILURE() << f.fault << " on without being off at " << f.t;
        } else {
            EXPECT_LE(f.t - offAt[f.fault], 25 + Harness::kFrame) << f.fault << " back late at " << f.t;
            offAt.erase(f.fault);
        }
    }
    EXPECT_EQ(badPairs, 0);
    EXPECT_GE(offs["reachability"], outages) << "the internet goes more than once";
    EXPECT_GE(drawn.size(), static_cast<size_t>(seconds / 14)) << "a fault at least every 14 s";
    EXPECT_GE(drawn.empty() ? 0 : drawn.back(), seconds - 14) << "the faults stopped early";
    std::set<std::string> open;
    for (const auto& [fault, t] : offAt) open.insert(fault);
    return open;
}

// Twenty minutes of game time on an engine with nothing else in it.
class SoakSchedule : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SoakSchedule, KeepsCyclingOverALongGame) {
    Harness h;
    SimAdConfig ads;
    app::Soak soak(h.engine(), ads, GetParam());
    constexpr double kSeconds = 20 * 60;
    while (h.engine().time().time < kSeconds) {
        soak.Tick();
        h.Frames(1);
    }
    const std::vector<Fault> faults = FaultsOf(h.RecordsOf("soak"));
    const std::set<std::string> open = CheckSchedule(faults, kSeconds, 3);
    EXPECT_EQ(h.engine().device().internetReachable, !open.count("reachability")) << "the device follows the records";
    std::set<std::string> adChanges;
    for (const Fault& f : faults)
        if (f.fault == "ad") adChanges.insert(f.value);
    EXPECT_GE(adChanges.size(), 10u) << "the ad formats change among their states";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSchedule, ::testing::Values(1u, 11u, 12345u));

// The same schedule in the real binary's soak, across three games.
using SoakTrace = BinaryFixture;

TEST_F(SoakTrace, TheInternetGoesAndComesBackMoreThanOnceAcrossGames) {
    ASSERT_EQ(Run("--headless --autoplay 3 --soak --seed 11 " + DataDir() + " --trace " + (dir_ / "trace.jsonl").string()), 0)
        << Read("err.txt");
    const std::vector<nlohmann::json> records = ReadTrace("trace.jsonl");
    ASSERT_FALSE(records.empty());
    CheckSchedule(FaultsOf(records), records.back()["t"].get<double>(), 2);
}

}  // namespace
}  // namespace stylora::test
