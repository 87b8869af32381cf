#pragma once
#include "platform/Component.h"
#include "platform/Subscription.h"

namespace stylora {

// The player's reaction after each pick of the dress-up: a cheer or a sulk for
// 1.2 s, then back to an idle. Calls while a reaction plays are ignored.
class AnimRightWrong : public Component {
    STYLORA_COMPONENT(AnimRightWrong)
    STYLORA_FIELDS(AnimRightWrong)
public:
    static constexpr float kReactionSeconds = 1.2f;
    bool isClick = false;  // a reaction is playing
    STYLORA_FIELD(bool, loop) = true;

    // state: the pick was right; id is capped at 3.
    void SetAnim(bool state, int id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine BackToIdle();
    Subscription reaction_;
};

}  // namespace stylora
