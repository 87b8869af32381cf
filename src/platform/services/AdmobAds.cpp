#include "platform/services/AdmobAds.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

const char* KindName(AdmobAds::Kind kind) { return kind == AdmobAds::Kind::AppOpen ? "app-open" : "admob-interstitial"; }

void AdmobAds::Initialize(std::function<void()>) { Log::Warn("the second ad network is not available in this build"); }

void AdmobAds::Load(Kind, const std::string&, const AdRequest&, LoadCallback done) {
    Engine::Get().queue().Post([done = std::move(done)] { done(nullptr, "the second ad network is not available"); });
}

std::shared_ptr<AdmobBanner> AdmobAds::CreateBanner(const std::string&) { return nullptr; }

}  // namespace stylora
