#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/RemoteRanges.h"
#include "platform/Component.h"
#include "platform/RunState.h"

namespace stylora {

// Starts analytics, remote values and the social SDK, copies the remote
// values into the settings store, keeps the play-time timer of the home
// screen's native-ad buttons, and carries the analytics wrappers every
// screen logs through. One lives for the whole app.
class RemoteConfigManager : public Component {
    STYLORA_COMPONENT(RemoteConfigManager)
    STYLORA_FIELDS(RemoteConfigManager)
public:
    static RemoteConfigManager* Instance() { return instance_->Get(); }

    int dependencyStatus = 7;  // the analytics SDK's "unavailable (other)" until checked
    STYLORA_FIELD(bool, isFetched) = false;
    STYLORA_FIELD(float, timeMinInitNaAds) = 85;
    STYLORA_FIELD(float, timeInitMaxNaAds) = 150;
    STYLORA_FIELD(float, timeLoopNaAds) = 85;
    STYLORA_FIELD(float, timeNativeAdsCur) = 0;
    STYLORA_FIELD(int, ran2Button) = 50;

    // Analytics wrappers: one event (or property) each, sent at once.
    void LogEvent(const std::string& name);
    void LogEventVideoPara(const std::string& key, int64_t type, const std::string& nameRwd);
    void LogEventFlowGame(const std::string& key, int type, const std::string& topic, int idchar, int iddance);
    void SetUserLevel(int currentLevel);
    void SetUserLevelLive(int currentLevel);

    // A remote value the game reads: its key, whether it is text (an ad unit
    // id) or a number, and the range a number must keep to.
    struct RemoteValue {
        const char* key;
        bool text;
        ValueRange range;
    };
    // Every remote value, in the order they are applied.
    static std::vector<RemoteValue> RemoteValues();

    // The native-ad timer.
    bool CheckTimeValid() const { return timeNativeAdsCur >= timeMinInitNaAds; }
    Routine WaitShowNativeAds(std::function<void()> callback);

    // Start-up steps, run by this object itself.
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete();
    void InitFacebook();
    void InitCallback();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::map<std::string, std::string>& data);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    void ApplyRemoteValues();
    void ReadNativeSwitch();
    static inline RunState<Handle<RemoteConfigManager>> instance_;
    bool nativeOn_ = false;  // "NativeOnOff" is 1; read at start and after each fetch
};

}  // namespace stylora
