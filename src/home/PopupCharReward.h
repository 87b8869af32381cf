#pragma once
#include <vector>

#include "platform/Component.h"

namespace stylora {

class ButtonClick;
class Image;
class Text;

// The special bundle: the first look set queued in the player's bundle list,
// shown piece by piece. Opened by the dress-up stage's bundle button.
class PopupCharReward : public Component {
    STYLORA_COMPONENT(PopupCharReward)
    STYLORA_FIELDS(PopupCharReward)
public:
    STYLORA_FIELD(Text*, txtName) = nullptr;          // the look set's display name
    STYLORA_FIELD(std::vector<Image*>, icons);        // its six pieces, Hair..Face
    STYLORA_FIELD(ButtonClick*, btnClose) = nullptr;
    // The close button: the press, then the popup closes.
    void ExitDialog();

protected:
    void OnEnable() override;
};

}  // namespace stylora
