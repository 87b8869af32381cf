/*
 * Empties the slot before calling, so the callback can already store a successor there.
 */
#include "ads/AdCompletion.h"

namespace stylora {

Routine CompleteAtEndOfFrame(std::function<void()>& pending) {
    co_await EndOfFrame();
    if (!pending) co_return;
    std::function<void()> done = std::move(pending);
    pending = nullptr;
    done();
}

}  // namespace stylora
