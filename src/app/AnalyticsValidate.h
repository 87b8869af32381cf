#pragma once
#include "app/Options.h"

namespace stylora::app {

// --analytics-validate: posts the queued events of the data folder, batch by
// batch as the sender would, to the collector's checking path, and prints
// what it says of each. Nothing is deleted. Exit 0 when all are valid.
int ValidateQueuedEvents(const RunOptions& options);

}  // namespace stylora::app
