/*
 * Reads a string or an int from the device's native preferences and answers with the caller's
 * default when there is no engine, no such key, or a standard exception on the way. Both getters
 * follow the same path: find the device, test for the key, read its text, log the result. The int
 * getter also has to parse, since the value arrives as text.
 */
#include "core/PlayerPrefsNative.h"

#include <charconv>
#include <stdexcept>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace stylora {
namespace {

// The bridge is the running engine's device; there is none outside a game.
const Device* Bridge() {
    Engine* engine = Engine::TryGet();
    return engine ? &engine->device() : nullptr;
}

int ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // refuses "12abc" instead of reading 12. Empty text, a leading space and values beyond int are
    // reported through ec.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return value;
}

}  // namespace

std::string PlayerPrefsNative::GetString(const std::string& key, const std::string& valueDefault) {
    const Device* bridge = Bridge();
    if (!bridge) {
        Log::Info("remainMemory nullllll");
        return valueDefault;
    }
    try {
        std::string value = bridge->HasNative(key) ? bridge->NativeString(key) : valueDefault;
        Log::Info("SharePref {} : {}", key, value);
        return value;
    } catch (const std::exception& e) {
        Log::Error("PlayerPrefsNative GetString is error: {}\n{}", e.what(), "reading key " + key);
        return valueDefault;
    }
}

int PlayerPrefsNative::GetInt(const std::string& key, int valueDefault) {
    const Device* bridge = Bridge();
    if (!bridge) {
        Log::Info("remainMemory nullllll");
        return valueDefault;
    }
    try {
        int value = bridge->HasNative(key) ? ParseInt(bridge->NativeString(key)) : valueDefault;
        Log::Info("SharePref {} : {}", key, value);
        return value;
    } catch (const std::exception& e) {
        Log::Error("PlayerPrefsNative GetInt is error: {}\n{}", e.what(), "reading key " + key);
        return valueDefault;
    }
}

}  // namespace stylora
