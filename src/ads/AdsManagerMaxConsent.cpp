// The consent flow of the ad facade: settles the player's advertising
// consent once, before any ad is requested, and remembers it in "CMPConsent".
#include "ads/AdsManagerMax.h"

#include "core/PlayerPrefManager.h"
#include "core/PlayerPrefsNative.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/OutsideServices.h"

namespace stylora {
namespace {
constexpr const char* kAdditionalConsent = ConsentService::kAdditionalConsentKey;
// Fallback for a missing entry, which lets IsCMPConsent tell "nothing stored" from a stored text.
constexpr const char* kNoText = "NO";
}  // namespace

// Makes the same choice as OnStart but goes to the consent request without initializing the second
// network first. Values other than 0 and 1 do nothing.
void AdsManagerMax::StarCMP_Admob() {
    const int consent = engine().prefs().GetInt(PlayerPrefManager::CMPConsent);
    if (consent == 0) ResetCMP_Admob();
    else if (consent == 1) InitAppLovin();
}

void AdsManagerMax::ResetCMP_Admob() {
    auto& consent = engine().services().consent();
    consent.Reset();
    ConsentService::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Handle<AdsManagerMax> self(this);
    consent.RequestInfoUpdate(parameters, [self](std::optional<std::string> error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void AdsManagerMax::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    if (consentError) {
        Log::Warn("consent information update failed: {}; ads start without a recorded choice", *consentError);
        // CMPConsent is not written on this path, so a stored 0 stays and the next start asks
        // again.
        InitAppLovin();
        return;
    }
    // Holds scaled game time while the form may be open. OnConsentFormDismissed restores it as its
    // first step, before any of its early returns.
    engine().time().timeScale = 0;
    Handle<AdsManagerMax> self(this);
    engine().services().consent().LoadAndShowFormIfRequired([self](std::optional<std::string> formError) {
        if (self) self->OnConsentFormDismissed(formError);
    });
}

void AdsManagerMax::OnConsentFormDismissed(const std::optional<std::string>& formError) {
    engine().time().timeScale = 1;
    auto& prefs = engine().prefs();
    if (formError) {
        InitAppLovin();
        prefs.SetInt(PlayerPrefManager::CMPConsent, 1);
        Log::Error("{}", *formError);
        return;
    }
    // Leaves the stored value unchanged, so a player still at 0 goes through the flow again at the
    // next start.
    if (!engine().services().consent().CanRequestAds()) return;
    if (IsCMPConsent()) {
        // Only the first accepted form starts ads: a second one raises countInit to 2 and returns
        // before InitAppLovin.
        if (++countInit != 1) return;
        InitAppLovin();
        prefs.SetInt(PlayerPrefManager::CMPConsent, 1);
    } else {
        // OnStart and StarCMP_Admob start ads for 1 alone, so 2 keeps later runs without ads.
        prefs.SetInt(PlayerPrefManager::CMPConsent, 2);
    }
}

bool AdsManagerMax::IsCMPConsent() {
    if (!engine().device().IsPhone()) return false;
    const std::string text = PlayerPrefsNative::GetString(kAdditionalConsent, kNoText);
    // Must come before CheckConsent, which would read the two characters of "NO" as a text without
    // providers.
    if (text == kNoText) return true;
    auto& analytics = engine().services().analytics();
    // True here means that nobody was consented to, hence the false result.
    if (CheckConsent(text)) {
        analytics.LogEvent("consent_dont_click");
        return false;
    }
    analytics.LogEvent("consent_click");
    return true;
}

bool AdsManagerMax::CheckConsent(const std::string& cmp) {
    // Too short to list anyone: no consented provider.
    if (cmp.size() < 3) return true;
    // Providers follow the first separator. In "2~1.35" the characters compared are "~" and "1",
    // so a provider is listed; in "2~~dv.1" both are "~", so the list is empty.
    return cmp[1] == cmp[2];
}

}  // namespace stylora
