#pragma once
#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

class Button;
class Text;

// The demo scene's one behaviour: counts taps on its button, shows the count,
// stores it under "DemoTaps" and pops a badge up for a moment.
class DemoCounter : public Component {
    STYLORA_COMPONENT(DemoCounter)
public:
    Button* button = nullptr;
    Text* label = nullptr;
    SceneObject* badge = nullptr;  // the popup-like child
    Text* clock = nullptr;         // ticks from a routine
    void Fields(FieldList& f) override {
        f.Component("button", button);
        f.Component("label", label);
        f.Object("badge", badge);
        f.Component("clock", clock);
    }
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
