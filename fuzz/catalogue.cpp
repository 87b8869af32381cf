// The skin catalogue, assets/catalogue.json.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/SkinAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    try {
        stylora::SkinAsset::FromJson(document);
    } catch (const std::exception&) {  // a malformed document is refused with a reason
    }
    return 0;
}
