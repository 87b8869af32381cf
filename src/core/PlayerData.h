#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerRecords.h"

namespace stylora {

// The player's progress: stored whole, as one line of JSON whose keys follow
// the order of these fields.
struct PlayerData {
    STYLORA_DESCRIBED(PlayerData)
    STYLORA_FIELD(int, level) = 1;
    STYLORA_FIELD(int, level_live) = 1;
    STYLORA_FIELD(int, fillNewMode) = 0;
    STYLORA_FIELD(std::vector<TopicUnlock>, unlockTopics);     // written by earlier versions only
    STYLORA_FIELD(std::vector<TopicUnlock>, unlockRewards);    // the reward track
    STYLORA_FIELD(std::vector<std::string>, skins);            // current look, six slot skin names
    STYLORA_FIELD(std::vector<int>, danceId);                  // unlocked dances
    STYLORA_FIELD(std::vector<PlayerSkins>, ListPlayerSkins);  // the album
    STYLORA_FIELD(std::vector<SkinOrders>, ListSkinOrders);    // per-topic progress through look sets
    STYLORA_FIELD(int, idCharBg) = -1;
    STYLORA_FIELD(int, countSkinReward) = 0;
    STYLORA_FIELD(int, idCharReward) = 4;
    STYLORA_FIELD(int, idRewardCur) = 0;
    STYLORA_FIELD(std::vector<SkinOrders>, skinsViewBundle);  // queue of the character-reward popup

    bool operator==(const PlayerData&) const = default;

    // Levels and the special mode's count stop at the largest int: a stored
    // value there is raised to itself, never wrapped round.
    static constexpr int kMaxCount = 2147483647;
    static constexpr int Raised(int count) { return count < kMaxCount ? count + 1 : kMaxCount; }

    // The stored text: no whitespace, absent strings as "".
    std::string ToJson() const;

    // What reading a stored text found.
    struct ReadResult {
        static constexpr size_t kNamed = 3;  // paths kept by name; the rest are only counted
        bool parsed = false;                  // false: not a JSON object at all
        // Values of the wrong type, or numbers outside the int range, that kept
        // their default: the first kNamed dotted paths, and how many in all.
        std::vector<std::string> wrongTyped;
        size_t wrongTypedCount = 0;
    };
    // Replaces this record with the one in text. A key missing from the text,
    // or holding a value of the wrong type or a number that does not fit,
    // keeps the constructor default. When the text is not a JSON object the
    // record is left untouched.
    ReadResult FromJson(std::string_view text);
};

}  // namespace stylora
