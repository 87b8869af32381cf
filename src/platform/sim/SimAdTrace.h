#pragma once
#include <string>

namespace stylora {

class Engine;

// One "ad" record of the trace: network ("mediation" or "admob"), format,
// operation and, when known, the placement.
void TraceAd(Engine& engine, const char* network, const std::string& format, const char* op,
             const std::string& placement = "");

}  // namespace stylora
