#pragma once
#include <string>
#include <utility>
#include <vector>

namespace stylora::app::audit {

// One run of the real game on a fresh store, played by a script whose
// `audit NAME` lines check the frame they are reached in.
struct Visit {
    std::string name;
    unsigned seed = 1;
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> strings;
    // --ad, --consent and --native-pref, as name and value.
    std::vector<std::pair<std::string, std::string>> services;
    bool player = false;  // someone at the screen: the consent dialog asks, full-screen ads wait to be closed
    std::string script;
};

// Every screen and popup of the game, reached the way a player reaches them.
const std::vector<Visit>& Visits();

}  // namespace stylora::app::audit
