// A skeleton document of assets/skeletons/ (docs/skeletons.md).
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    try {
        stylora::SkeletonJson::Read("fuzzed", document);
    } catch (const std::exception&) {  // a malformed document is refused with a reason
    }
    return 0;
}
