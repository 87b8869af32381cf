/*
 * Disturbs an autoplayed run with faults drawn from its seed and checks each game's outcome.
 * ChooseStartUp runs first and puts its choices into the options the services are installed from;
 * Tick then ends outages that are due and starts new faults as game time passes. A trace sink
 * keeps the last saved player data, which Check compares with what the settings hold. The start-up
 * choices and the later faults use separate generators, and the order of draws within each decides
 * what a seed replays.
 */
#include "app/Soak.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ads/RemoteConfigManager.h"
#include "app/Autoplay.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefManager.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/sim/SimAdConfig.h"

namespace stylora::app {
namespace {

constexpr std::array<const char*, 4> kConsentAnswers{"accept", "decline", "update-error", "form-error"};
constexpr std::array<const char*, 4> kFillStates{"ready", "slow", "none", "fail-display"};

// A fault every few seconds of game time, on average.
constexpr float kFaultGapMin = 2, kFaultGapMax = 14;
constexpr float kOutageMin = 1, kOutageMax = 25;  // seconds without internet or focus
constexpr float kLateRewardMax = 8;

// What the game logs, as an error, when an outside service lets it down.
constexpr std::array<const char*, 4> kExpectedErrors{
    "simulated consent form failure",  // --consent form-error
    "App open ad is not ready yet.",   // app-open or the start-up interstitial not filled (none, slow)
    "Interstitial ad is not ready yet.",
    "failed to load an ad with error : No fill.",  // the second network's formats at none
};

// Unsigned arithmetic wraps at 32 bits, and * binds before ^. Different salts give different
// results for one seed, so the two generators do not start alike; seed 0 gives the salt itself.
uint32_t Mix(uint32_t seed, uint32_t salt) { return seed * 2654435761u ^ salt; }

}  // namespace

// The choices are appended, so they win over the same options given earlier on the command line:
// the installer keeps the last one.
bool Soak::ChooseStartUp(uint32_t seed, const std::string& dataDir, RunOptions& o, std::string& error) {
    Random rng(Mix(seed, 0x57a27u));
    o.serviceOptions.emplace_back("consent", kConsentAnswers.at(static_cast<size_t>(rng.Index(kConsentAnswers.size()))));
    // Each number at an edge of its range, then each unit id empty or set.
    nlohmann::ordered_json remote = nlohmann::ordered_json::object();
    const std::vector<RemoteConfigManager::RemoteValue> values = RemoteConfigManager::RemoteValues();
    for (const auto& v : values) {
        if (v.text) continue;
        // A switch's edges are its two meanings as well as the int's ends.
        const bool switchValue = v.range.min == remote_range::kSwitch.min && rng.Chance(0.5f);
        // A number not treated as a switch here gets one end of its range, each end equally
        // likely.
        remote[v.key] = switchValue ? rng.Int(0, 1) : rng.Chance(0.5f) ? v.range.min : v.range.max;
    }
    for (const auto& v : values)
        if (v.text) remote[v.key] = rng.Chance(0.5f) ? "" : std::string("soak-") + v.key;
    std::error_code ec;
    // The error code is dropped because a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path file = std::filesystem::path(dataDir) / "soak-remote.json";
    std::ofstream out(file);
    if (!(out << remote.dump() << "\n")) {
        error = "cannot write " + file.string();
        return false;
    }
    o.serviceOptions.emplace_back("remote-config", file.string());
    return true;
}

Soak::Soak(Engine& engine, SimAdConfig& ads, uint32_t seed) : engine_(engine), ads_(ads), rng_(Mix(seed, 0xfa017u)) {
    // The sink captures this object, so the destructor must remove it and the engine must outlive
    // the soak.
    traceSink_ = engine_.trace().AddSink([this](const Trace::Record& r) {
        if (r.value("kind", "") == "prefs" && r.value("key", "") == PlayerPrefManager::PlayerData.name) {
            lastSaved_ = r.value("value", "");
            saved_ = true;
        }
    });
    nextFaultAt_ = rng_.Float(kFaultGapMin, kFaultGapMax);
}

Soak::~Soak() { engine_.trace().RemoveSink(traceSink_); }

void Soak::Tick() {
    const double now = engine_.time().time;
    if (reachableAt_ >= 0 && now >= reachableAt_) {
        reachableAt_ = -1;
        engine_.device().internetReachable = true;
        engine_.trace().Write("soak", {{"fault", "reachability"}, {"value", "on"}});
    }
    if (focusAt_ >= 0 && now >= focusAt_) {
        focusAt_ = -1;
        engine_.SetAppFocus(true);
        engine_.trace().Write("soak", {{"fault", "focus"}, {"value", "on"}});
    }
    if (now < nextFaultAt_) return;
    // The gap counts from this frame, so a long frame brings one fault and not a burst to catch
    // up.
    nextFaultAt_ = now + rng_.Float(kFaultGapMin, kFaultGapMax);
    NextFault();
}

void Soak::NextFault() {
    const int kind = rng_.Index(4);
    if (kind == 0 || kind == 1) {  // ad formats change most often
        const auto& formats = SimAdConfig::kFormats;
        const std::string format = formats[rng_.Index(static_cast<int>(std::size(formats)))];
        const std::string state = kFillStates.at(static_cast<size_t>(rng_.Index(kFillStates.size())));
        std::string error;
        // Formats and states come from fixed lists, so a refusal means those lists disagree with
        // SimAdConfig, which is no fault to play through.
        if (!ads_.Apply(format + "=" + state, error)) throw std::logic_error("soak: " + error);
        engine_.trace().Write("soak", {{"fault", "ad"}, {"value", format + "=" + state}});
    } else if (kind == 2) {
        // If the internet is already away, this falls through to the focus; with both away,
        // nothing happens this time.
        if (rng_.Chance(0.5f) && reachableAt_ < 0) {
            engine_.device().internetReachable = false;
            reachableAt_ = engine_.time().time + rng_.Float(kOutageMin, kOutageMax);
            engine_.trace().Write("soak", {{"fault", "reachability"}, {"value", "off"}});
        } else if (focusAt_ < 0) {
            engine_.SetAppFocus(false);
            // A fifth of an outage: 1 to 25 seconds become 0.2 to 5.
            focusAt_ = engine_.time().time + rng_.Float(kOutageMin, kOutageMax) / 5;
            engine_.trace().Write("soak", {{"fault", "focus"}, {"value", "off"}});
        }
    } else {
        ads_.lateRewardSeconds = rng_.Chance(0.5f) ? 0.f : rng_.Float(0.2f, kLateRewardMax);
        engine_.trace().Write("soak", {{"fault", "late_reward"}, {"value", ads_.lateRewardSeconds}});
    }
}

// A part of the message is enough, so a prefix or detail around the known text does not matter.
bool Soak::ExpectedError(const std::string& text) {
    for (const char* e : kExpectedErrors)
        if (text.find(e) != std::string::npos) return true;
    return false;
}

// Reports the first rule broken. Starting at level 7, two main duels must leave level 9; an album
// of 12 with three finished shows and one claim must hold 16.
bool Soak::Check(const GameReport& g, std::string& why) const {
    const std::string game = "game " + std::to_string(g.number) + ": ";
    if (g.level - g.levelBefore != g.mainShows) {
        why = game + "level went from " + std::to_string(g.levelBefore) + " to " + std::to_string(g.level) + " over " +
              std::to_string(g.mainShows) + " main duel(s)";
        return false;
    }
    if (g.levelLive - g.levelLiveBefore != g.liveShows) {
        why = game + "live level went from " + std::to_string(g.levelLiveBefore) + " to " + std::to_string(g.levelLive) +
              " over " + std::to_string(g.liveShows) + " live show(s)";
        return false;
    }
    const int albumExpected = g.albumBefore + g.albumShows + g.claims;
    if (g.album != albumExpected) {
        why = game + "album holds " + std::to_string(g.album) + " looks, expected " + std::to_string(albumExpected) + " (" +
              std::to_string(g.albumShows) + " finished show(s), " + std::to_string(g.claims) + " claim(s))";
        return false;
    }
    const std::string stored = engine_.prefs().GetString(PlayerPrefManager::PlayerData);
    PlayerData parsed;
    if (!parsed.FromJson(stored).parsed) {
        why = game + "the stored PlayerData does not parse: " + stored.substr(0, 80);
        return false;
    }
    // Before the sink has seen a save there is nothing to compare with, so the check is skipped.
    if (saved_ && stored != lastSaved_) {
        why = game + "the stored PlayerData differs from the last save the trace recorded";
        return false;
    }
    for (const std::string& e : g.errors) {
        if (!ExpectedError(e)) {
            why = game + "error record: " + e;
            return false;
        }
    }
    return true;
}

}  // namespace stylora::app
