#pragma once
#include "platform/Component.h"
#include "platform/FieldList.h"
#include "live/NumberCounter.h"
#include "platform/ui/Text.h"

namespace stylora {

class NumberCounter;


// Feeds a typed number into a counting label (a small tool for trying counts).
class NumberCounterUpdater : public Component {
    STYLORA_COMPONENT(NumberCounterUpdater)
public:
    stylora::NumberCounter* NumberCounter = nullptr;
    Text* InputField = nullptr;  // the typed text

    // Counts the label to the typed number; text that is not a 32-bit integer does nothing.
    void SetValue();

    void Fields(FieldList& f) override {
        f.Component("NumberCounter", NumberCounter);
        f.Component("InputField", InputField);
    }
};

}  // namespace stylora
