#pragma once
#include "platform/Component.h"

namespace stylora {

// A character that entertains on its own while enabled: an idle for 2 s, then
// a random dance for its whole length, for ever.
class DanceShow : public Component {
    STYLORA_COMPONENT(DanceShow)
public:
    static constexpr float kIdleSeconds = 2;

protected:
    void OnEnable() override;

private:
    Routine Show();
};

}  // namespace stylora
