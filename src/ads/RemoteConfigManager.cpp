/*
 * Brings up analytics, push messaging and the social SDK, and turns fetched remote values into
 * stored settings and timer fields. The chain runs through callbacks: OnStart checks the analytics
 * dependencies, a zero status leads to InitializeFirebase and a fetch, a successful fetch is
 * activated, and ApplyRemoteValues then walks kRemoteKeys. That table decides for each key where
 * its value goes and which range a number must keep to. OnUpdate and WaitShowNativeAds read the
 * same timer fields, so an applied fetch also affects timers already running.
 */
#include "ads/RemoteConfigManager.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/PlayerPrefManager.h"
#include "core/RemoteRanges.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/OutsideServices.h"

namespace stylora {
namespace {

// SetTextPref: text stored only when the remote gives one, so that a fetch
// without it keeps what the operator set.
enum class Target { IntPref, TextPref, SetTextPref, MinInit, MaxInit, Loop, Random2 };
struct RemoteKey {
    const char* key;
    Target target;
    ValueRange range = remote_range::kAnyInt;  // numbers only

    constexpr bool text() const { return target == Target::TextPref || target == Target::SetTextPref; }
};
// A remote value that goes into the settings store keeps its key there, with
// the type and range its key is described with. The key names are literals.
constexpr RemoteKey Stored(IntKey k) { return {k.name.data(), Target::IntPref, k.remote}; }
constexpr RemoteKey Stored(TextKey k) { return {k.name.data(), Target::TextPref}; }
constexpr RemoteKey StoredWhenGiven(TextKey k) { return {k.name.data(), Target::SetTextPref}; }
// In the order they are applied.
constexpr RemoteKey kRemoteKeys[] = {
    Stored(PlayerPrefManager::TimeInterval),
    Stored(PlayerPrefManager::ShowInter),
    Stored(PlayerPrefManager::ShowInterOpen),
    Stored(PlayerPrefManager::ShowBanner),
    Stored(PlayerPrefManager::TimeFill),
    Stored(PlayerPrefManager::TypeBanner),
    Stored(PlayerPrefManager::BannerId),
    Stored(PlayerPrefManager::InterId),
    Stored(PlayerPrefManager::OpenAdsIdAdmob),
    Stored(PlayerPrefManager::RewardId),
    Stored(PlayerPrefManager::NativeIdNormal),
    Stored(PlayerPrefManager::NativeIdBanner),
    Stored(PlayerPrefManager::NativeOnOff),
    {"TimeMinInitNaAds", Target::MinInit, remote_range::kNativeAdSeconds},
    {"TimeMaxInitNaAds", Target::MaxInit, remote_range::kNativeAdSeconds},
    {"TimeLoopNaAds", Target::Loop, remote_range::kNativeAdSeconds},
    {"Random2ButtonNative", Target::Random2, remote_range::kPercent},
    // Where analytics events are delivered, after the game's own keys.
    StoredWhenGiven(Analytics::kCollectorUrlKey),
    StoredWhenGiven(Analytics::kCollectorAppIdKey),
    StoredWhenGiven(Analytics::kCollectorSecretKey),
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

STYLORA_FIELD_TABLE(RemoteConfigManager)

std::vector<RemoteConfigManager::RemoteValue> RemoteConfigManager::RemoteValues() {
    std::vector<RemoteValue> values;
    for (const RemoteKey& k : kRemoteKeys) values.push_back({k.key, k.text(), k.range});
    return values;
}

void RemoteConfigManager::OnCreate() {
    // The first live instance keeps the role and survives scene changes; a later one destroys its
    // own object.
    if (RemoteConfigManager* live = instance_->Get(); live && live != this) {
        engine().Destroy(object());
    } else {
        instance_ = this;
        engine().DontDestroyOnLoad(object());
    }
    // Draws the play time needed before native ads: with the defaults 85 and 150, a value such as
    // 110. The draw overwrites the lower bound, so from here on the field holds the threshold
    // itself.
    timeMinInitNaAds = engine().random().Float(timeMinInitNaAds, timeInitMaxNaAds);
}

void RemoteConfigManager::OnStart() {
    // Keeps a duplicate from registering callbacks and starting the SDKs a second time.
    if (instance_->Get() != this) return;
    ReadNativeSwitch();
    auto& services = engine().services();
    // The services can answer after this object is gone, so the callbacks hold a handle and test
    // it rather than capturing this.
    Handle<RemoteConfigManager> self(this);
    services.messaging().OnTokenReceived([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    services.messaging().OnMessageReceived([self](const std::map<std::string, std::string>& data) {
        if (self) self->OnMessageReceived(data);
    });
    services.analytics().CheckAndFixDependencies([self](int status) {
        if (!self) return;
        self->dependencyStatus = status;
        // With any other status nothing is fetched and the stored settings stay in force; the
        // social SDK is started either way.
        if (status == 0) self->InitializeFirebase();
        else Log::Warn("analytics dependencies unavailable (status {}): no remote values this run", status);
    });
    InitFacebook();
}

void RemoteConfigManager::OnUpdate(float dt) {
    // Counts only while the native switch is on and stops adding once the threshold is passed.
    // With a threshold of 110, frames are added until the sum exceeds 110.
    if (nativeOn_ && timeNativeAdsCur <= timeMinInitNaAds) timeNativeAdsCur += dt;
}

// Keeps the switch in a member so that OnUpdate need not read the store each frame. A change of
// the setting reaches the timer only after another call of this.
void RemoteConfigManager::ReadNativeSwitch() { nativeOn_ = engine().prefs().GetInt(PlayerPrefManager::NativeOnOff) == 1; }

void RemoteConfigManager::InitializeFirebase() {
    engine().services().analytics().SetCollectionEnabled(true);
    FetchDataAsync();
}

void RemoteConfigManager::FetchDataAsync() {
    Handle<RemoteConfigManager> self(this);
    engine().services().remoteConfig().Fetch(0, [self] {
        if (self) self->FetchComplete();
    });
}

void RemoteConfigManager::FetchComplete() {
    auto& remote = engine().services().remoteConfig();
    if (remote.lastFetchStatus() != RemoteConfig::FetchStatus::Success) {
        Log::Info("remote values were not fetched; the stored settings stay as they are");
        return;
    }
    Handle<RemoteConfigManager> self(this);
    // Fetched values can be read only after activation, so applying them waits for its callback.
    remote.Activate([self] {
        if (self) self->ApplyRemoteValues();
    });
}

// Applies the table in order, writing each value as it goes. There is no rollback: an unusable
// number ends the pass with the earlier keys already written, while a number out of range costs
// only its own key.
void RemoteConfigManager::ApplyRemoteValues() {
    auto& remote = engine().services().remoteConfig();
    auto& prefs = engine().prefs();
    // What was applied, for the trace: a fetch that succeeded may still apply little or nothing.
    nlohmann::json applied = nlohmann::json::array(), refused = nlohmann::json::array();
    auto traceApplied = [&](const char* stoppedAt) {
        if (!engine().trace().enabled()) return;
        Trace::Record r = {{"op", "apply"}, {"applied", applied}, {"refused", refused}};
        if (stoppedAt) r["stopped_at"] = stoppedAt;
        engine().trace().Write("remote_config", r);
    };
    for (const RemoteKey& k : kRemoteKeys) {
        // Written as returned, even when empty, in contrast to SetTextPref below.
        if (k.target == Target::TextPref) {
            prefs.SetString(k.key, remote.GetString(k.key));
            applied.push_back(k.key);
            continue;
        }
        // These keys join neither the applied nor the refused list, so the trace does not show
        // them.
        if (k.target == Target::SetTextPref) {
            if (const std::string text = remote.GetString(k.key); !text.empty()) prefs.SetString(k.key, text);
            continue;
        }
        std::optional<double> number = remote.GetDouble(k.key);
        // Whole numbers only within an int, both ends included: anything else would not fit its setting.
        const double whole = number ? std::trunc(*number) : std::nan("");
        // A missing number is NaN here, and comparisons with NaN are false, so the negated test
        // catches it too. 2147483647.9 truncates to 2147483647 and passes; 2147483648 does not.
        if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
            Log::Warn("remote value \"{}\" is not a usable number; the values from it on are not applied", k.key);
            // NativeOnOff may have been stored earlier in this pass, so the cached switch is
            // refreshed on this exit too. The redraw and isFetched below are skipped.
            ReadNativeSwitch();
            traceApplied(k.key);
            return;
        }
        const int value = static_cast<int>(whole);
        if (!k.range.Holds(value)) {
            Log::Warn("remote value \"{}\" = {} is outside {} to {}; it is not applied", k.key, value, k.range.min,
                      k.range.max);
            refused.push_back(k.key);
            continue;
        }
        switch (k.target) {
            case Target::IntPref: prefs.SetInt(k.key, value); break;
            case Target::MinInit: timeMinInitNaAds = static_cast<float>(value); break;
            case Target::MaxInit: timeInitMaxNaAds = static_cast<float>(value); break;
            case Target::Loop: timeLoopNaAds = static_cast<float>(value); break;
            case Target::Random2: ran2Button = value; break;
            case Target::TextPref:
            case Target::SetTextPref: break;
        }
        applied.push_back(k.key);
    }
    // Redraws the threshold from the bounds now in the fields: 60 and 120 would give a time
    // between the two, so the remote minimum is a bound of the draw and not the final threshold.
    timeMinInitNaAds = engine().random().Float(timeMinInitNaAds, timeInitMaxNaAds);
    isFetched = true;
    ReadNativeSwitch();
    traceApplied(nullptr);
}

void RemoteConfigManager::InitFacebook() {
    auto& social = engine().services().social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    Handle<RemoteConfigManager> self(this);
    social.Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            // Stops game time while the SDK hides the game, then sets the scale to 1, whatever it
            // was before.
            if (self) self->engine().time().timeScale = isGameShown ? 1.f : 0.f;
        });
}

void RemoteConfigManager::InitCallback() {
    auto& social = engine().services().social();
    // The callback marks the end of initialisation, not its success, so the state is asked again.
    if (social.IsInitialized()) {
        social.ActivateApp();
        Log::Info("Initialize the Facebook SDK");
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void RemoteConfigManager::OnTokenReceived(const std::string&) {}
void RemoteConfigManager::OnMessageReceived(const std::map<std::string, std::string>&) {}

void RemoteConfigManager::LogEvent(const std::string& name) { engine().services().analytics().LogEvent(name); }

void RemoteConfigManager::LogEventVideoPara(const std::string& key, int64_t type, const std::string& nameRwd) {
    engine().services().analytics().LogEvent(key, {{"action", type}, {"reward", nameRwd}});
}

void RemoteConfigManager::LogEventFlowGame(const std::string& key, int type, const std::string& topic, int idchar,
                                           int iddance) {
    // Lowercasing makes "Party" and "party" one topic in the reports.
    engine().services().analytics().LogEvent(key, {{"status", int64_t{type}},
                                                   {"topic", Lower(topic)},
                                                   {"skin_id", int64_t{idchar}},
                                                   {"dance", int64_t{iddance}}});
}

void RemoteConfigManager::SetUserLevel(int currentLevel) {
    auto& analytics = engine().services().analytics();
    analytics.SetUserProperty(Analytics::kSignUpMethod, "Google");
    analytics.SetUserProperty("level_player", std::to_string(currentLevel));
}

void RemoteConfigManager::SetUserLevelLive(int currentLevel) {
    auto& analytics = engine().services().analytics();
    analytics.SetUserProperty(Analytics::kSignUpMethod, "Google");
    analytics.SetUserProperty("level_live", std::to_string(currentLevel));
}

// The loop has no exit, so the routine lasts until it is stopped from outside. The wait is read
// anew on each pass, so a fetch applied in between affects the next one. An empty callback is
// skipped.
Routine RemoteConfigManager::WaitShowNativeAds(std::function<void()> callback) {
    for (;;) {
        co_await Wait(timeMinInitNaAds);
        if (callback) callback();
        timeInitMaxNaAds = timeLoopNaAds;
    }
}

}  // namespace stylora
