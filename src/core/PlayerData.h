#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerRecords.h"

namespace stylora {

// The player's progress: stored whole, as one line of JSON whose keys follow
// the order of these fields.
struct PlayerData {
    int level = 1;
    int level_live = 1;
    int fillNewMode = 0;
    std::vector<TopicUnlock> unlockTopics;   // written by earlier versions only
    std::vector<TopicUnlock> unlockRewards;  // the reward track
    std::vector<std::string> skins;          // current look, six slot skin names
    std::vector<int> danceId;                // unlocked dances
    std::vector<PlayerSkins> ListPlayerSkins;  // the album
    std::vector<SkinOrders> ListSkinOrders;    // per-topic progress through look sets
    int idCharBg = -1;
    int countSkinReward = 0;
    int idCharReward = 4;
    int idRewardCur = 0;
    std::vector<SkinOrders> skinsViewBundle;  // queue of the character-reward popup

    bool operator==(const PlayerData&) const = default;

    // The stored text: no whitespace, absent strings as "".
    std::string ToJson() const;

    // What reading a stored text found.
    struct ReadResult {
        bool parsed = false;                  // false: not a JSON object at all
        std::vector<std::string> wrongTyped;  // keys (dotted paths) that kept their default
    };
    // Replaces this record with the one in text. A key missing from the text,
    // or holding a value of the wrong type, keeps the constructor default.
    // When the text is not a JSON object the record is left untouched.
    ReadResult FromJson(std::string_view text);
};

}  // namespace stylora
