#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace stylora {

// The rival's stage actor: dresses the rival in losing clothes through
// dlgSkinB. Child 0 is the dressed skeleton.
class PlayerB : public Component {
    STYLORA_COMPONENT(PlayerB)
    STYLORA_FIELDS(PlayerB)
public:
    STYLORA_FIELD(int, ranTopicFail) = 0;  // losing topic drawn for the current slot
    STYLORA_FIELD(int, ran) = 0;           // look set drawn within it

    // All six slots from random look sets of the stage's losing topics.
    void SetSkinFail();
    // The same, or from the fallback topics when no stage ran in this scene
    // (a show started away from one).
    void SetSkinFailOr(const std::vector<int>& fallback);
    // count: slot value 1 to 6, from a random look set of topic ranTopicFail.
    void SetClothesRandom(int count);
    // Raises dlgSkinB with (count, _topic + "/" + slot name); count outside 1 to 6 does nothing.
    void SetClothes(const std::string& _topic, int count);
    // Remembers the rival's six current slot names in DataManager.skinsPlayerB.
    void SetSkinPlayerB();
};

}  // namespace stylora
