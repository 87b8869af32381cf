#pragma once
#include <string>
#include <vector>

#include "core/DuelPicks.h"
#include "core/GameTypes.h"

namespace stylora {

// The game in progress, shared by the screens that play it and held by the
// game manager, so the topic choice, the stage, the show and home, which
// never include each other, all reach it. The topic choice and the stage
// write it; the show and home read it.
struct DuelSession {
    // Set by home's entries, the special-mode popup, the first game and the claim flows.
    ModePlay modeCur = ModePlay::MainMode;
    int idTopic = 0;        // topic 0 to 6; indexes the catalogue and every screen's backgrounds
    std::string nameTopic;  // the topic's display name
    std::string namePlayer;  // the rival's display name, drawn by the topic choice
    // The look set of the duel's topic the stage offers, for the flow events.
    int idChar1 = 0;
    int amountRight = 0;  // right picks so far, 0 to 6; the show's verdict reads it
    // The topic choice's carousel ids: in the "ABTestTopic" variant 1 the
    // stage draws its wrong topics from them.
    std::vector<int> carouselIds;
    // The slot skins the stage put on, Hair to Face; the show stores them in the album.
    std::vector<std::string> worn = std::vector<std::string>(6);
    // Each turn's pick, right or wrong, for the show to explain its verdict.
    DuelPicks picks;
};

}  // namespace stylora
