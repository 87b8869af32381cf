#pragma once
#include <span>
#include <string_view>

#include "core/GameTypes.h"

namespace stylora {

// How a mode's topic is chosen on the topic choice screen.
enum class TopicChoice {
    None,         // the mode never shows the topic choice
    Roulette,     // the bubbles light up in turn and the roulette lands on one
    PlayerPicks,  // the player taps a bubble; the carousel arrows show
};

// What the live show does once its verdict is in.
enum class ShowEnding {
    RewardTrack,  // level up, then the win reward screen while reward look sets remain
    Photo,        // the live level goes up; the photo step frames the look
    PassOffer,    // a loss offers a video that passes the mode anyway
};

// Everything that differs between the game's modes, one record per mode. Screens
// read the record of the mode being played instead of asking which mode it is,
// so a new mode is one more record (and its own screens). Placement and event
// names are the game's analytics names and stay exactly as they are.
struct ModeRules {
    ModePlay mode;
    std::string_view name;     // the enumerator's name: "MainMode"
    std::string_view botName;  // how the autoplay report names the mode's games

    // Leaving home.
    std::string_view startPlacement;  // interstitial on the way into the mode

    // Topic choice.
    TopicChoice topicChoice = TopicChoice::None;
    UIScreen topicChoiceNext = UIScreen::None;  // the stage the topic choice opens
    std::string_view startTopicPlacement;       // interstitial on leaving the topic choice; "" keeps the last
    std::string_view startTopicEvent;           // + the topic's name, on leaving the topic choice
    std::string_view reselectEvent;             // + the topic's name, after a granted re-draw
    std::string_view unlockTopicPlacement;      // the topic popup's video
    std::string_view unlockTopicClickEvent;     // + the topic's id
    std::string_view unlockTopicShowEvent;      // + the topic's id
    std::string_view unlockTopicExitEvent;      // + the topic's id

    // Dress-up stage.
    bool hostPair = false;             // two hosts present each turn; the rival waits in the show
    int templateLookSet = -1;          // the own topic always deals this look set, beside its template picture
    bool carouselWrongTopics = false;  // in the carousel variant the wrong topics are the carousel's
    int lockedTurn = -1;               // the turn whose right item a video unlocks; -1: a random one from level 2
    std::string_view itemVideoPlacement;
    std::string_view itemVideoClickEvent;
    std::string_view itemVideoShowEvent;
    bool itemClickEventFirst = false;  // the click event goes before the offer's video_reward, not after
    bool suggestsLooks = false;        // the look-set suggestion and "game_special_details" at the start
    bool flowEventAtStart = false;     // flowEvent logged at the start too
    bool petReacts = false;            // the pet picker reacts to each pick
    std::string_view completeEvent;    // logged when the finished look goes to the show; "" none
    std::string_view finishPlacement;  // interstitial on leaving the stage
    UIScreen showScreen = UIScreen::None;

    // Live show.
    bool rivalOnStage = false;  // the rival arrives after a countdown and dances beside the player
    bool winBanner = false;     // the win ribbon's mode banner
    int winThreshold = 3;       // right picks that win
    std::string_view winEvent, loseEvent;
    std::string_view flowEvent;     // the mode's game-flow event
    std::string_view winPlacement;  // interstitial on leaving the show
    ShowEnding ending = ShowEnding::RewardTrack;
};

// The record of a mode; throws std::out_of_range for a value with none.
const ModeRules& RulesOf(ModePlay mode);
// Every mode's record, in enumerator order.
std::span<const ModeRules> AllModeRules();

}  // namespace stylora
