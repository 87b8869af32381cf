#pragma once
#include "platform/Component.h"

namespace stylora {

class NumberCounter;
class Text;

// Feeds a typed number into a counting label (a small tool for trying counts).
class NumberCounterUpdater : public Component {
    STYLORA_COMPONENT(NumberCounterUpdater)
    STYLORA_FIELDS(NumberCounterUpdater)
public:
    STYLORA_FIELD(stylora::NumberCounter*, NumberCounter) = nullptr;
    STYLORA_FIELD(Text*, InputField) = nullptr;  // the typed text

    // Counts the label to the typed number; text that is not a 32-bit integer does nothing.
    void SetValue();
};

}  // namespace stylora
