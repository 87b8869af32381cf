#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace stylora {

// A label that counts to a new number instead of jumping to it: CountFPS
// writes a second for Duration seconds, whatever the distance.
class NumberCounter : public Component {
    STYLORA_COMPONENT(NumberCounter)
    STYLORA_FIELDS(NumberCounter)
public:
    STYLORA_FIELD(Text*, TextLive, OptionalField) = nullptr;  // taken from the same object when left unset
    STYLORA_FIELD(int, CountFPS) = 30;
    STYLORA_FIELD(float, Duration) = 1;
    STYLORA_FIELD(std::string, NumberFormat) = "N0";  // "N0": group separators; anything else: plain digits

    int Value() const { return _value; }
    // Counts to n from the value given before, then remembers n.
    void Value(int n) {
        UpdateText(n);
        _value = n;
    }
    // Replaces the count in progress with a count from the current value to n.
    void UpdateText(int n);
    // Only sets the remembered value (the count runs from it next time).
    void SetStoredValue(int n) { _value = n; }

    // The text a number is written as.
    static std::string Format(int n, const std::string& format);

protected:
    void OnCreate() override;

private:
    Routine CountText(int from, int n);
    void Write(int n);
    STYLORA_FIELD(int, _value) = 0;
};

}  // namespace stylora
