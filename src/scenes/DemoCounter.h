#pragma once
#include "platform/Component.h"

namespace stylora {

class Button;
class Text;

// The demo scene's one behaviour: counts taps on its button, shows the count,
// stores it under "DemoTaps" and pops a badge up for a moment.
class DemoCounter : public Component {
    STYLORA_COMPONENT(DemoCounter)
    STYLORA_FIELDS(DemoCounter)
public:
    STYLORA_FIELD(Button*, button) = nullptr;
    STYLORA_FIELD(Text*, label) = nullptr;
    STYLORA_FIELD(SceneObject*, badge) = nullptr;  // the popup-like child
    STYLORA_FIELD(Text*, clock) = nullptr;         // ticks from a routine
    int count() const { return count_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnTap();
    Routine TickClock();
    Routine ShowBadge();
    int count_ = 0;
};

}  // namespace stylora
