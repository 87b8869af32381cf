/*
 * Puts typed reads and writes over a backend that stores ints and strings by key. Reads ask the
 * backend anew each time, since nothing is cached here, and both setters go through Write, which
 * stores first and then tells the listener. Dump turns the whole store into JSON with secret
 * values masked.
 */
#include "platform/Prefs.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/TextEscape.h"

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
    // Moving is fine here: the text belongs to the local copy that Get returned, not to the store.
    if (std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr) return std::move(*stored);
    return fallback;
}

// True for a value of either type, so GetInt can still give its fallback for a key that exists.
bool Prefs::HasKey(std::string_view key) const { return backend_->Get(key).has_value(); }

void Prefs::SetInt(std::string_view key, int value) { Write(key, PrefValue(value)); }

void Prefs::SetString(std::string_view key, const std::string& value) { Write(key, PrefValue(value)); }

void Prefs::DeleteKey(std::string_view key) { backend_->Delete(key); }

void Prefs::DeleteAll() { backend_->DeleteAll(); }

bool Prefs::IsSecret(std::string_view key) {
    constexpr std::string_view suffix = "Secret";
    // Case-sensitive, and only the end counts: "apiSecret" and "Secret" match, "Secrets" and
    // "apisecret" do not.
    return key.size() >= suffix.size() && key.substr(key.size() - suffix.size()) == suffix;
}

nlohmann::ordered_json Prefs::Dump(std::vector<std::string>* escapedKeys) const {
    // An empty store still dumps as {} rather than null.
    auto out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : backend_->All()) {
        bool keyEscaped = false, textEscaped = false;
        const std::string shownKey = EscapeInvalidUtf8(key, keyEscaped);
        // Tested on the raw key and before the type, so a secret is masked whether it holds an int
        // or a text.
        if (IsSecret(key)) out[shownKey] = kShownSecret;
        else if (const std::string* text = std::get_if<std::string>(&value)) out[shownKey] = EscapeInvalidUtf8(*text, textEscaped);
        else out[shownKey] = std::get<int>(value);
        if ((keyEscaped || textEscaped) && escapedKeys) escapedKeys->push_back(shownKey);
    }
    return out;
}

void Prefs::Write(std::string_view key, const PrefValue& value) {
    backend_->Set(key, value);
    // Reached only if Set did not throw, so the listener never hears of a value that was not
    // stored.
    if (listener_) listener_(key, value);
}

}  // namespace stylora
