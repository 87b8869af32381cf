#include "util/DebugLog.h"

namespace stylora {

void DebugLog::Log(std::string_view /*str*/) {}

}  // namespace stylora
