#pragma once
#include <cstdint>
#include <string>

#include "app/Options.h"
#include "platform/Random.h"

namespace stylora {
class Engine;
class SimAdConfig;
}  // namespace stylora

namespace stylora::app {

struct GameReport;

// The fault soak of `--autoplay N --soak`: outside trouble drawn from the
// run's seed, and the checks each game must pass under it.
//
// Before start-up it picks the consent answer and writes remote values at the
// edges of their ranges (docs/services.md) for the run. While the bot plays
// it switches ad formats among ready, slow, none and fail-display, takes the
// internet away and gives it back, loses and regains the app's focus, and
// lets rewarded videos report their reward after the ad has closed (so the
// reward can land after the screen that asked for it has been reloaded).
class Soak {
public:
    // The start-up choices: adds `--consent` and `--remote-config` to `options`.
    static bool ChooseStartUp(uint32_t seed, const std::string& dataDir, RunOptions& options, std::string& error);

    Soak(Engine& engine, SimAdConfig& ads, uint32_t seed);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // Once a frame: due faults happen.
    void Tick();
    // After a game: false with what went wrong.
    bool Check(const GameReport& game, std::string& why) const;
    // Error records a fault explains: what the game logs when an outside
    // service fails as it did here. Anything else is a defect.
    static bool ExpectedError(const std::string& text);

private:
    void NextFault();

    Engine& engine_;
    SimAdConfig& ads_;
    Random rng_;
    int traceSink_ = 0;
    std::string lastSaved_;  // the PlayerData text of the last settings write the trace saw
    bool saved_ = false;
    double nextFaultAt_ = 0;
    double reachableAt_ = -1;  // when the internet comes back, -1 while it is there
    double focusAt_ = -1;      // when the focus comes back
};

}  // namespace stylora::app
