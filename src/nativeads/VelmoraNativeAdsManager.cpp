/*
 * Answers each unit's request for a native ad from its slot's cache or real-time loader, through a
 * callback. OnCreate builds one cache and one real-time loader per configured slot id, OnStart
 * starts the ad network, and the network's answer triggers the first preload, for slot 0. Ads from
 * the real-time loader pass through the cache before a unit gets them, and an ad given back
 * returns there while it is fresh. Network and loader callbacks hold a Handle and test it first,
 * because they can run after the manager is gone.
 */
#include "nativeads/VelmoraNativeAdsManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/OutsideServices.h"

namespace stylora {
namespace {

// Cuts white space at both ends: for "  ab " first is 2 and the last kept position is 3, so the
// length is 3 - 2 + 1 = 2. Text of white space alone returns early, since substr would throw on
// npos.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void VelmoraNativeAdsManager::OnCreate() {
    // The first live instance stays. A later one destroys its own object and returns before it
    // builds any slots.
    if (VelmoraNativeAdsManager* live = instance_->Get(); live && live != this) {
        engine().Destroy(object());
        return;
    }
    instance_ = this;
    engine().DontDestroyOnLoad(object());
    VelmoraNativeAdsSetting = VelmoraNativeAdsSettings::Load(engine().assetsDir(), engine().dataDir());
    // Without settings the instance stays registered but has no slots, so unit requests are
    // answered with null.
    if (!VelmoraNativeAdsSetting) {
        stylora::Log::Error("Cant find Assets VelmoraNativeAdsSetting in Resources/VelmoraNativeAdsSetting");
        return;
    }
    nativeAdsTestID = VelmoraNativeAdsSetting->nativeAdsTestID;
    const size_t slots = VelmoraNativeAdsSetting->lstNativeAdsID.size();
    // The position in the id list is the slot number. Both lists get the same length, which the
    // request code relies on.
    for (size_t slot = 0; slot < slots; ++slot) {
        lstNativeAdsLoader_Cache.push_back(std::make_unique<NativeAdsLoader_Cache>());
        lstNativeAdsLoader_Cache.back()->Init(static_cast<int>(slot), this);
    }
    for (size_t slot = 0; slot < slots; ++slot) {
        lstNativeAdsLoader_RealTime.push_back(std::make_unique<NativeAdsLoader_Realtime>());
        lstNativeAdsLoader_RealTime.back()->Init(static_cast<int>(slot), this);
    }
}

void VelmoraNativeAdsManager::OnStart() {
    if (!VelmoraNativeAdsSetting) return;
    AdmobAds& network = engine().services().admob();
    Handle<VelmoraNativeAdsManager> self(this);
    network.Initialize([self] {
        if (self) self->OnNetworkStarted();
    });
}

// Remote ids (already copied into the settings store) replace the built-in ones.
void VelmoraNativeAdsManager::OnNetworkStarted() {
    auto& ids = VelmoraNativeAdsSetting->lstNativeAdsID;
    const char* remoteKeys[] = {"NativeIdNormal", "NativeIdBanner"};
    // An empty stored value keeps the built-in id, and the loop ends at the shorter list: with one
    // configured slot only the first key is read. The ids are replaced before the preload below is
    // asked for.
    for (size_t slot = 0; slot < std::size(remoteKeys) && slot < ids.size(); ++slot)
        if (std::string id = engine().prefs().GetString(remoteKeys[slot]); !id.empty()) ids[slot] = id;
    if (!lstNativeAdsLoader_Cache.empty()) lstNativeAdsLoader_Cache.front()->RequestAdsAddToCache();
}

void VelmoraNativeAdsManager::OnUpdate(float) {
    const Time& time = engine().time();
    for (auto& cache : lstNativeAdsLoader_Cache) cache->Update(time);
    for (auto& realtime : lstNativeAdsLoader_RealTime) realtime->Update(time);
}

AdmobAds& VelmoraNativeAdsManager::Network() { return engine().services().admob(); }

double VelmoraNativeAdsManager::Now() const {
    Engine& e = engine();
    return e.services().epochAtStart + e.time().realtime;
}

std::string VelmoraNativeAdsManager::RequestUnitId(const std::string& slotUnitId) const {
    return VelmoraNativeAdsSetting && VelmoraNativeAdsSetting->isTest ? Trimmed(nativeAdsTestID) : slotUnitId;
}

NativeAdsLoader_Cache* VelmoraNativeAdsManager::GetNativeAdsLoader_Cache(int id) {
    // Tested first so that the fallback to slot 0 has an entry to return.
    if (lstNativeAdsLoader_Cache.empty()) return nullptr;
    if (id < 0 || id >= static_cast<int>(lstNativeAdsLoader_Cache.size())) {
        stylora::Log::Error("Cant find AdsLoader Cache: {}", id);
        id = 0;
    }
    return lstNativeAdsLoader_Cache[static_cast<size_t>(id)].get();
}

NativeAdsLoader_Realtime* VelmoraNativeAdsManager::GetNativeAdsLoader_Realtime(int id) {
    if (lstNativeAdsLoader_RealTime.empty()) return nullptr;
    if (id < 0 || id >= static_cast<int>(lstNativeAdsLoader_RealTime.size())) {
        stylora::Log::Error("Cant find AdsLoader RealTime: {}", id);
        id = 0;
    }
    return lstNativeAdsLoader_RealTime[static_cast<size_t>(id)].get();
}

std::string VelmoraNativeAdsManager::GetNativeAdsIDByID(int id) {
    if (!VelmoraNativeAdsSetting || VelmoraNativeAdsSetting->lstNativeAdsID.empty()) return "";
    const auto& ids = VelmoraNativeAdsSetting->lstNativeAdsID;
    if (id < 0 || id >= static_cast<int>(ids.size())) {
        LogError("out of position Native Ads: " + std::to_string(id));
        id = 0;
    }
    return ids[static_cast<size_t>(id)];
}

void VelmoraNativeAdsManager::RequestNativeAdsByUnit(int id, OnCompleteCallback OnComplete) {
    // Both loader lists are filled together from the settings, so a cache here also means that the
    // settings and a real-time loader exist.
    if (!GetNativeAdsLoader_Cache(id)) {
        LogWarning("no native ad slots: nothing to load");
        OnComplete(nullptr);
        return;
    }
    if (VelmoraNativeAdsSetting->activeRequestRealTime) ServeFromRealtime(id, std::move(OnComplete));
    else ServeFromCache(id, std::move(OnComplete));
}

// The real-time loader first; what it brings goes through the cache, which
// hands it straight out (it is the newest entry).
void VelmoraNativeAdsManager::ServeFromRealtime(int id, OnCompleteCallback OnComplete) {
    Handle<VelmoraNativeAdsManager> self(this);
    const bool useTimeOut = VelmoraNativeAdsSetting->requestTimeOut != -1;
    GetNativeAdsLoader_Realtime(id)->RequestNativeAd(
        GetNativeAdsIDByID(id),
        [self, id, OnComplete](NativeAdsLoaderState, std::shared_ptr<AdmobNativeAd> ad) {
            // With the manager gone nobody would take over the ad, so it is destroyed here.
            if (!self) {
                if (ad) ad->Destroy();
                return;
            }
            NativeAdsLoader_Cache* cache = self->GetNativeAdsLoader_Cache(id);
            // Noted before the move, after which ad can no longer tell whether something was
            // brought.
            const bool brought = ad != nullptr;
            if (brought) cache->AddNativeAdsToCache(std::move(ad));
            // Asked even when the loader brought nothing, so a failed request can still be
            // answered with an ad already in the cache.
            std::shared_ptr<NativeAdsInfo> info = cache->GetNativeAdsByUnit();
            if (brought && !info) return;
            OnComplete(std::move(info));
        },
        useTimeOut);
}

// A cached ad is handed over before this call returns. On a miss the real-time loader is asked
// without a time-out, and its ad goes through the cache so that the unit receives a NativeAdsInfo;
// a failure gives the unit null.
void VelmoraNativeAdsManager::ServeFromCache(int id, OnCompleteCallback OnComplete) {
    NativeAdsLoader_Cache* cache = GetNativeAdsLoader_Cache(id);
    if (std::shared_ptr<NativeAdsInfo> info = cache->GetNativeAdsByUnit()) {
        OnComplete(std::move(info));
        return;
    }
    Handle<VelmoraNativeAdsManager> self(this);
    GetNativeAdsLoader_Realtime(id)->RequestNativeAd(
        GetNativeAdsIDByID(id),
        [self, id, OnComplete](NativeAdsLoaderState state, std::shared_ptr<AdmobNativeAd> ad) {
            if (!self) {
                if (ad) ad->Destroy();
                return;
            }
            if (!ad) {
                OnComplete(nullptr);
                self->Log(std::string("Callback:") + NativeAdsLoaderStateName(state));
                return;
            }
            NativeAdsLoader_Cache* cache = self->GetNativeAdsLoader_Cache(id);
            cache->AddNativeAdsToCache(std::move(ad));
            OnComplete(cache->GetNativeAdsByUnit());
        },
        false);
}

void VelmoraNativeAdsManager::CheckAddToCacheOrDestroyOldNativeAds(int id, std::shared_ptr<NativeAdsInfo> nativeAdsInfo) {
    if (!nativeAdsInfo) return;
    NativeAdsLoader_Cache* cache = GetNativeAdsLoader_Cache(id);
    // An id out of range puts the ad in slot 0's cache. With no caches at all even a fresh ad is
    // destroyed, so that it is not left without an owner.
    if (!nativeAdsInfo->Old() && cache) {
        cache->AddNativeAdsToCache(std::move(nativeAdsInfo));
        Log("Add To Cache");
        return;
    }
    nativeAdsInfo->DestroyNativeAds();
    Log("Destroy Old Native Ads");
}

void VelmoraNativeAdsManager::OnNativeAdClicked(int id) {
    StopAllRoutines();
    // A click in slot 1 reaches OnClickBanner if it is set; one in slot 0 only stops this
    // manager's routines.
    if (id > 0 && OnClickBanner) OnClickBanner();
}

void VelmoraNativeAdsManager::WatchClicks(AdmobNativeAd& ad, int id) {
    Handle<VelmoraNativeAdsManager> self(this);
    ad.AddEvents({.clicked = [self, id] {
        if (self) self->OnNativeAdClicked(id);
    }});
}

bool VelmoraNativeAdsManager::IsNativeAdReady(int id) const {
    // Out of range means no here, without the fallback to slot 0 that the getters use; otherwise
    // slot 0's ad would be reported as ready for another slot.
    if (id < 0 || id >= static_cast<int>(lstNativeAdsLoader_Cache.size())) return false;
    const auto& entries = lstNativeAdsLoader_Cache[static_cast<size_t>(id)]->lstNativeAdInfo;
    return std::any_of(entries.begin(), entries.end(), [](const auto& info) { return info->nativeAd && !info->Old(); });
}

void VelmoraNativeAdsManager::Log(const std::string& text) const {
    // Nothing is written while the settings are absent, which is why OnCreate reports that case
    // through stylora::Log directly. The qualifier is needed because this member hides the outer
    // name.
    if (logOn()) stylora::Log::Info("{}", text);
}
void VelmoraNativeAdsManager::LogError(const std::string& text) const {
    if (logOn()) stylora::Log::Error("{}", text);
}
void VelmoraNativeAdsManager::LogWarning(const std::string& text) const {
    if (logOn()) stylora::Log::Warn("{}", text);
}

}  // namespace stylora
