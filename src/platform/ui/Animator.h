#pragma once
#include <string>

#include "platform/Component.h"

namespace stylora {

// Plays one named looping clip (a pulse, a wobble, a shine) while enabled.
// The drawing side reads the clip name and the time it has been playing.
class Animator : public Component {
    STYLORA_COMPONENT(Animator)
public:
    std::string clip;
    float speed = 1;
    float playTime() const { return playTime_; }
    void Restart() { playTime_ = 0; }

protected:
    void OnEnable() override { playTime_ = 0; }
    void OnUpdate(float dt) override { playTime_ += dt * speed; }

private:
    float playTime_ = 0;
};

}  // namespace stylora
