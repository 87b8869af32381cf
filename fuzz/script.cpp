// Scripted input: the parser, and the checks it makes before the first frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stylora::app::ScriptError error;
    const auto script = stylora::app::Script::Parse(std::string(reinterpret_cast<const char*>(data), size), {}, error);
    if (!script && error.message.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
