#pragma once
#include <string>
#include <vector>

#include "platform/Described.h"

namespace stylora {

// Stored records: each member described where it is declared, in the order
// of its keys in the stored JSON.

// A look set of a topic: one entry of the reward track or of an old unlock.
struct TopicUnlock {
    STYLORA_DESCRIBED(TopicUnlock)
    STYLORA_FIELD(int, idChar) = 0;         // look set within the topic
    STYLORA_FIELD(int, idTopic) = 0;        // topic 0 to 6
    STYLORA_FIELD(std::string, nameTopic);  // look-set name, e.g. "Party6"

    TopicUnlock() = default;
    TopicUnlock(int _topic, int _char, std::string _name)
        : idChar(_char), idTopic(_topic), nameTopic(std::move(_name)) {}
    bool operator==(const TopicUnlock&) const = default;
};

// A (topic, look set) pair.
struct SkinOrders {
    STYLORA_DESCRIBED(SkinOrders)
    STYLORA_FIELD(int, idTopic) = 0;
    STYLORA_FIELD(int, idSkin) = 0;

    SkinOrders() = default;
    SkinOrders(int _topic, int _skin) : idTopic(_topic), idSkin(_skin) {}
    bool operator==(const SkinOrders&) const = default;
};

// One album entry: a saved look and the dance it is shown with.
struct PlayerSkins {
    static constexpr int kNoScore = -1;

    STYLORA_DESCRIBED(PlayerSkins)
    STYLORA_FIELD(int, idDance) = 0;
    STYLORA_FIELD(std::vector<std::string>, skins);  // six slot skin names in slot order
    // The look's fitting picks out of six. Looks saved before scores were kept,
    // and looks no stage scored (a claimed reward), have none: the key is left out.
    STYLORA_FIELD(int, score, OptionalField) = kNoScore;
    bool operator==(const PlayerSkins&) const = default;
};

}  // namespace stylora
