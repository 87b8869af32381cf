/*
 * Builds one ad event from its parts and writes it only while the trace is enabled, leaving the
 * placement field out when it is empty.
 */
#include "platform/sim/SimAdTrace.h"

#include "platform/Engine.h"
#include "platform/Trace.h"

namespace stylora {

void TraceAd(Engine& engine, const char* network, const std::string& format, const char* op,
             const std::string& placement) {
    if (!engine.trace().enabled()) return;
    Trace::Record r{{"network", network}, {"format", format}, {"op", op}};
    if (!placement.empty()) r["placement"] = placement;
    engine.trace().Write("ad", r);
}

}  // namespace stylora
