#include "platform/Prefs.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace stylora {

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) throw std::invalid_argument("Prefs needs a backend");
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const auto value = backend_->Get(key);
    if (const int* stored = value ? std::get_if<int>(&*value) : nullptr) return *stored;
    return fallback;
}

std::string Prefs::GetString(std::string_view key, const std::string& fallback) const {
    auto value = backend_->Get(key);
    if (std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr) return std::move(*stored);
    return fallback;
}

bool Prefs::HasKey(std::string_view key) const { return backend_->Get(key).has_value(); }

void Prefs::SetInt(std::string_view key, int value) { Write(key, PrefValue(value)); }

void Prefs::SetString(std::string_view key, const std::string& value) { Write(key, PrefValue(value)); }

void Prefs::DeleteKey(std::string_view key) { backend_->Delete(key); }

void Prefs::DeleteAll() { backend_->DeleteAll(); }

nlohmann::ordered_json Prefs::Dump() const {
    // An empty store still dumps as {} rather than null.
    auto out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : backend_->All()) {
        std::visit([&out, &key = key](const auto& v) { out[key] = v; }, value);
    }
    return out;
}

void Prefs::Write(std::string_view key, const PrefValue& value) {
    backend_->Set(key, value);
    if (listener_) listener_(key, value);
}

}  // namespace stylora
