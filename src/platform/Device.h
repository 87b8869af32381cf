#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace stylora {

// What the game asks of the device it runs on. This base is the desktop: it
// answers honestly (it has no vibrator, share sheet or telephony and says so
// in the log) and its answers can be set from the command line and scripts.
// The simulated phone lives with the other outside-service simulations.
class Device {
public:
    virtual ~Device() = default;

    bool internetReachable = true;
    std::string packageId = "com.pellworth.stylora";
    virtual bool IsPhone() const { return false; }

    virtual bool HasVibrator() const { return false; }
    virtual void Vibrate(int milliseconds);
    // Durations alternate off and on; repeat -1 plays once, else the index to loop from.
    virtual void Vibrate(const std::vector<long long>& pattern, int repeat);
    virtual void CancelVibration();

    // The share sheet: an intent with its action, MIME type, subject and text,
    // shown through a chooser with a title.
    struct ShareIntent {
        std::string action = "android.intent.action.SEND";
        std::string type = "text/plain";
        std::string subject;
        std::string text;
        std::string chooserTitle;
        std::string stream;  // a file shared with the text (a photo); empty: the text alone
    };
    virtual void Share(const ShareIntent& intent);

    // The device's own preferences (where consent tools leave their answers),
    // apart from the game's settings store.
    virtual std::string NativeString(const std::string& key) const;
    virtual void SetNativeString(const std::string& key, const std::string& value);
    bool HasNative(const std::string& key) const { return native_.count(key) != 0; }

    // ISO country of the mobile network, lower case; empty when unknown.
    virtual std::string NetworkCountryIso() const { return networkCountry; }
    std::string networkCountry;

    // The advertising id arrives later, through the main-thread queue.
    using AdvertisingIdCallback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    virtual void RequestAdvertisingId(AdvertisingIdCallback callback);

protected:
    std::map<std::string, std::string> native_;
};

}  // namespace stylora
