/*
 * Holds what differs between the game modes as one constant table, so code asks for a mode's rules
 * instead of branching on the mode. RulesOf picks a row by the enumerator's value, which is why
 * the row order is checked at compile time; AllModeRules hands out the whole table for searches.
 */
#include "core/ModeRules.h"

#include <stdexcept>
#include <string>

namespace stylora {
namespace {

// A field a row leaves out takes the default declared in ModeRules; NewMode, for one, sets no
// topicChoice. Designated fields must follow their declaration order. Some texts are shared on
// purpose of the lookup: NewMode and LiveMode have the same win and lose events, and only
// flowEvent and the placements tell them apart.
constexpr ModeRules kModes[] = {
    {.mode = ModePlay::MainMode,
     .name = "MainMode",
     .botName = "duel",
     .startPlacement = "start_pk",
     .topicChoice = TopicChoice::Roulette,
     .topicChoiceNext = UIScreen::UIWearClothesMain,
     .startTopicPlacement = "start_topic_pk",
     .startTopicEvent = "start_pk_",
     .reselectEvent = "reselect_pk_",
     .unlockTopicPlacement = "video_unlock_topic_pk",
     .unlockTopicClickEvent = "mode_pk_topic_unlock_click",
     .unlockTopicShowEvent = "mode_pk_topic_unlock_show",
     .unlockTopicExitEvent = "mode_pk_topic_unlock_exit",
     .hostPair = true,
     .carouselWrongTopics = true,
     .itemVideoPlacement = "video_item_pk",
     .itemVideoClickEvent = "ads_reward_item_pk_click",
     .itemVideoShowEvent = "ads_reward_item_pk_show",
     .suggestsLooks = true,
     .flowEventAtStart = true,
     .petReacts = true,
     .completeEvent = "complete_fullskin",
     .finishPlacement = "finish_pk",
     .showScreen = UIScreen::UIPKLiveMain,
     .rivalOnStage = true,
     .winEvent = "player_win",
     .loseEvent = "player_lose",
     .flowEvent = "game_pk_details",
     .winPlacement = "win_pk",
     .ending = ShowEnding::RewardTrack},
    {.mode = ModePlay::NewMode,
     .name = "NewMode",
     .botName = "special",
     .startPlacement = "start_special",
     .unlockTopicPlacement = "video_unlock_topic_pk",
     .unlockTopicClickEvent = "mode_pk_topic_unlock_click",
     .unlockTopicShowEvent = "mode_pk_topic_unlock_show",
     .unlockTopicExitEvent = "mode_pk_topic_unlock_exit",
     .templateLookSet = 3,
     .lockedTurn = 2,
     .itemVideoPlacement = "video_item_special",
     .itemVideoClickEvent = "ads_reward_item_special_click",
     .itemVideoShowEvent = "ads_reward_item_special_show",
     .itemClickEventFirst = true,
     .finishPlacement = "finish_special",
     .showScreen = UIScreen::UIPKLive,
     .winBanner = true,
     .winThreshold = 6,
     .winEvent = "special_mode_win",
     .loseEvent = "special_mode_lose",
     .flowEvent = "game_special_details",
     .winPlacement = "win_special",
     .ending = ShowEnding::PassOffer},
    {.mode = ModePlay::LiveMode,
     .name = "LiveMode",
     .botName = "live",
     .startPlacement = "start_live",
     .topicChoice = TopicChoice::PlayerPicks,
     .topicChoiceNext = UIScreen::UIWearClothes,
     .startTopicPlacement = "start_topic_live",
     .startTopicEvent = "start_live_",
     .reselectEvent = "reselect_live_",
     .unlockTopicPlacement = "video_unlock_topic_live",
     .unlockTopicClickEvent = "mode_live_topic_unlock_click",
     .unlockTopicShowEvent = "mode_live_topic_unlock_show",
     .unlockTopicExitEvent = "mode_live_topic_unlock_exit",
     .carouselWrongTopics = true,
     .itemVideoPlacement = "video_item_live",
     .itemVideoClickEvent = "ads_reward_item_live_click",
     .itemVideoShowEvent = "ads_reward_item_live_show",
     .suggestsLooks = true,
     .flowEventAtStart = true,
     .finishPlacement = "finish_live",
     .showScreen = UIScreen::UIPKLive,
     .winEvent = "special_mode_win",
     .loseEvent = "special_mode_lose",
     .flowEvent = "game_live_details",
     .winPlacement = "win_live",
     .ending = ShowEnding::Photo},
};

// The table is indexed by the enumerator's value.
constexpr bool InEnumOrder() {
    // Swapping the NewMode and LiveMode rows would put value 2 at index 1 and stop the build.
    for (size_t i = 0; i < std::size(kModes); ++i)
        if (static_cast<size_t>(kModes[i].mode) != i) return false;
    return true;
}
// This covers only the rows present. A mode added to the enum needs its own row at the matching
// place, or RulesOf throws for it.
static_assert(InEnumOrder(), "kModes must list the modes in enumerator order");

}  // namespace

const ModeRules& RulesOf(ModePlay mode) {
    // The unsigned cast turns a negative value into a huge index, so the single comparison below
    // rejects both ends. The message then shows that converted number, not the negative one.
    const auto index = static_cast<size_t>(mode);
    if (index >= std::size(kModes)) throw std::out_of_range("no rules for mode " + std::to_string(index));
    // The row is a constant with static lifetime, so callers may keep the reference.
    return kModes[index];
}

// A view of the same table without a copy, valid for the whole run.
std::span<const ModeRules> AllModeRules() { return kModes; }

}  // namespace stylora
