#pragma once
#include <map>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Script.h"

namespace stylora {
class Engine;
class SimAdConfig;
}  // namespace stylora

namespace stylora::app {

// The simulated phone and outside services of a run, set up from the
// command line: `--ad`, `--consent`, `--native-pref`, `--remote-config` and
// `--offline`. With a player at the window the ads wait for their close
// button and consent asks through its dialog.
class SimulatedServices {
public:
    // False with a message naming the bad option.
    bool Install(Engine& engine, const RunOptions& options, bool interactive, std::string& error);
    // Script commands of the services: `ad FORMAT=STATE`.
    std::map<std::string, Script::Handler> ScriptCommands();
    // The simulated ad networks' behaviour, switched at run time by the soak.
    SimAdConfig& ads() { return *ads_; }

private:
    std::shared_ptr<SimAdConfig> ads_;
};

}  // namespace stylora::app
