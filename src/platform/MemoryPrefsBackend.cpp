/*
 * Holds settings in a map in memory, so they last only as long as the object; reads return copies
 * that later writes do not change.
 */
#include "platform/Prefs.h"

namespace stylora {

std::optional<PrefValue> MemoryPrefsBackend::Get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsBackend::Set(std::string_view key, const PrefValue& value) {
    // Replaces the whole variant, so a key that held an int can become a string.
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefsBackend::Delete(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsBackend::DeleteAll() { values_.clear(); }

std::map<std::string, PrefValue> MemoryPrefsBackend::All() const { return {values_.begin(), values_.end()}; }

}  // namespace stylora
