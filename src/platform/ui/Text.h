#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// A text label. With richText on, <color=#RRGGBBAA>...</color> colours a run.
class Text : public Component {
    STYLORA_COMPONENT(Text)
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 48;
    Color color = Color::White();
    Align align = Align::Center;
    bool bold = false;
    bool richText = true;
    Color outline = Color::Clear();  // a soft outline when not clear
};

}  // namespace stylora
