/*
 * Answers every ad load with a null ad and an error text, so callers go down their failure path.
 * The answer is posted to the engine's queue rather than called in place, so a caller can finish
 * its own bookkeeping before done runs. Banners have no callback, so there the refusal is the null
 * pointer itself.
 */
#include "platform/services/AdmobAds.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

const char* KindName(AdmobAds::Kind kind) { return kind == AdmobAds::Kind::AppOpen ? "app-open" : "admob-interstitial"; }

// The callback is dropped, not run: work chained to completion does not start in this base.
void AdmobAds::Initialize(std::function<void()>) { Log::Warn("the second ad network is not available in this build"); }

void AdmobAds::Load(Kind, const std::string&, const AdRequest&, LoadCallback done) {
    Engine::Get().queue().Post([done = std::move(done)] { done(nullptr, "the second ad network is not available"); });
}

void AdmobAds::LoadNative(const std::string&, const AdRequest&, NativeLoadCallback done) {
    Engine::Get().queue().Post([done = std::move(done)] { done(nullptr, "the second ad network is not available"); });
}

const char* AssetName(AdmobNativeAd::Asset asset) {
    switch (asset) {
        case AdmobNativeAd::Asset::Icon: return "icon";
        case AdmobNativeAd::Asset::AdChoicesLogo: return "adchoices";
        case AdmobNativeAd::Asset::Headline: return "headline";
        case AdmobNativeAd::Asset::Body: return "body";
        case AdmobNativeAd::Asset::Advertiser: return "advertiser";
        case AdmobNativeAd::Asset::CallToAction: return "call_to_action";
        case AdmobNativeAd::Asset::Image: return "image";
    }
    // Reached only by a value cast from outside the enum, since each named asset returns above.
    return "?";
}

std::shared_ptr<AdmobBanner> AdmobAds::CreateBanner(const std::string&) { return nullptr; }

}  // namespace stylora
