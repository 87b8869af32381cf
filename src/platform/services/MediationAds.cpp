/*
 * Gives the base mediation service its inert behaviour: setup, loading and banner calls drop their
 * arguments, and IsReady answers false. Initialize and Show leave a warning in the log, and no
 * callback or handler is kept or run.
 */
#include "platform/services/MediationAds.h"

#include "platform/Log.h"

namespace stylora {

const char* FormatName(MediationAds::Format format) {
    switch (format) {
        case MediationAds::Format::Interstitial: return "interstitial";
        case MediationAds::Format::Rewarded: return "rewarded";
        case MediationAds::Format::Banner: return "banner";
        case MediationAds::Format::Mrec: return "mrec";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "unknown";
}

void MediationAds::SetTestDeviceIds(const std::vector<std::string>&) {}
void MediationAds::SetSdkKey(const std::string&) {}
void MediationAds::Initialize(std::function<void()>) { Log::Warn("ad mediation is not available in this build: no ads"); }
void MediationAds::AddHandlers(Format, Handlers) {}
void MediationAds::Load(Format, const std::string&) {}
bool MediationAds::IsReady(Format, const std::string&) const { return false; }
// Neither displayFailed nor hidden follows, so a caller must not wait for them.
void MediationAds::Show(Format format, const std::string&, const std::string&) {
    Log::Warn("ad mediation is not available: cannot show the {} ad", FormatName(format));
}
void MediationAds::CreateBanner(Format, const std::string&, Color) {}
void MediationAds::ShowBanner(Format, const std::string&) {}
void MediationAds::HideBanner(Format, const std::string&) {}

}  // namespace stylora
