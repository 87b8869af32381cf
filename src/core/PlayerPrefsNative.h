#pragma once
#include <string>

namespace stylora {

// Reads what other tools (the consent form) left in the device's own
// preferences. Never fails toward its caller: any problem yields the default.
class PlayerPrefsNative {
public:
    PlayerPrefsNative() = delete;
    static std::string GetString(const std::string& key, const std::string& valueDefault);
    static int GetInt(const std::string& key, int valueDefault);
};

}  // namespace stylora
