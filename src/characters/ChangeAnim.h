#pragma once
#include "platform/Component.h"
#include "platform/Subscription.h"

namespace stylora {

// Plays idles, the dances of the live show and the win/lose pose on hub events.
class ChangeAnim : public Component {
    STYLORA_COMPONENT(ChangeAnim)
    STYLORA_FIELDS(ChangeAnim)
public:
    STYLORA_FIELD(int, idWin) = 0;     // the verdict for which this character wins: 0 the player, 1 the rival
    STYLORA_FIELD(bool, loop) = true;  // every animation it plays loops

    // Plays "Dance_<id>".
    void SetAnim(int id);
    // "Win" when _id equals idWin, else "Lose".
    void SetAnimWinLose(int _id);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine IdleAfterAFrame();
    Subscription dance_, winLose_;
};

}  // namespace stylora
