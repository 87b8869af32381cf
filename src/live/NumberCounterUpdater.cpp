/*
 * Parses the typed text and, if it is a whole number, starts the count before storing that number
 * as the next start.
 */
#include "live/NumberCounterUpdater.h"

#include "live/NumberCounter.h"
#include "live/WholeNumber.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(NumberCounterUpdater)

void NumberCounterUpdater::SetValue() {
    int n = 0;
    if (!live::ReadWholeNumber(InputField->text, n)) return;
    NumberCounter->UpdateText(n);
    NumberCounter->SetStoredValue(n);
}

}  // namespace stylora
