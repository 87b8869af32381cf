#include "live/NumberCounterUpdater.h"

#include <charconv>

#include "live/NumberCounter.h"
#include "platform/ui/Text.h"

namespace stylora {

void NumberCounterUpdater::SetValue() {
    const std::string& typed = InputField->text;
    int n = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
    if (error != std::errc() || end != typed.data() + typed.size() || typed.empty()) return;
    NumberCounter->UpdateText(n);
    NumberCounter->SetStoredValue(n);
}

}  // namespace stylora
