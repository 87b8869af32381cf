// The stored player document as the game reads it back from the settings store.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    stylora::PlayerData record;
    (void)record.FromJson(text);
    // Whatever was read must write out again and read back as the same record.
    stylora::PlayerData again;
    (void)again.FromJson(record.ToJson());
    if (!(again == record)) __builtin_trap();
    return 0;
}
