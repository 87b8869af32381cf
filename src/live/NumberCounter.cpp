/*
 * Rewrites a label step by step until it shows a new number. UpdateText stops the running count
 * and starts CountText from the remembered value; CountText passes each step to Write, which
 * formats it into the label. UpdateText leaves _value alone, so callers store the new number
 * afterwards.
 */
#include "live/NumberCounter.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(NumberCounter)

void NumberCounter::OnCreate() {
    if (!TextLive) TextLive = object()->GetComponent<Text>();
    if (!TextLive) throw LookupError("NumberCounter on \"" + object()->Path() + "\" has no label to write");
}

std::string NumberCounter::Format(int n, const std::string& format) {
    // Widened before negating, because the lowest int has no positive int counterpart.
    std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n));
    // Works from the right so an inserted comma never shifts the places still to come: 1234567
    // becomes 1234,567, then 1,234,567.
    if (format == "N0")
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), 1, ',');
    return n < 0 ? "-" + digits : digits;
}

void NumberCounter::Write(int n) {
    // Counts stay short enough for the label's own buffer: no allocation per step.
    TextLive->text = Format(n, NumberFormat);
}

void NumberCounter::UpdateText(int n) {
    // One count at a time: the counter runs no other routine.
    StopAllRoutines();
    StartRoutine(CountText(_value, n));
}

Routine NumberCounter::CountText(int from, int n) {
    const float stepTime = 1.f / static_cast<float>(CountFPS);
    const double steps = static_cast<double>(CountFPS) * Duration;
    const double exact = (static_cast<double>(n) - from) / steps;
    // Rounds away from zero so the step is never 0 while a distance remains: 0 to 100 in 30 steps
    // gives 3.33, so 4, and lands after 25 writes. Equal numbers write nothing.
    const int step = static_cast<int>(n >= from ? std::ceil(exact) : std::floor(exact));
    int running = from;
    if (running < n) {
        while (running < n) {
            running = std::min(running + step, n);
            Write(running);
            co_await Wait(stepTime);
        }
    } else {
        while (running > n) {
            running = std::max(running + step, n);
            Write(running);
            co_await Wait(stepTime);
        }
    }
}

}  // namespace stylora
