/*
 * Keeps a slot stocked with preloaded ads by means of two real-time countdowns, one removing aged
 * entries and one requesting an ad when the list is empty. Finished loads are appended, and units
 * take from the end. A countdown goes idle after firing, so its handler has to restart it. Init
 * must run first, because the other methods use the manager pointer.
 */
#include "nativeads/NativeAdsLoader_Cache.h"

#include <cmath>

#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/services/AdmobAds.h"

namespace stylora {
namespace {

constexpr double kDay = 86400, kHour = 3600, kMinute = 60;

// Days, hours of the day and minutes of the hour, as a calendar span reads.
bool OutOfDate(double ageSeconds) {
    const double days = std::floor(ageSeconds / kDay);
    const double hours = std::floor(std::fmod(ageSeconds, kDay) / kHour);
    const double minutes = std::floor(std::fmod(ageSeconds, kHour) / kMinute);
    // The parts are tested separately on whole units: 31 minutes is too old by its minutes, 2 h 5
    // min by its hours.
    return days > 0 || hours > 1 || minutes > 30;
}

}  // namespace

void NativeAdsLoader_Cache::Init(int slot, VelmoraNativeAdsManager* manager) {
    id = slot;
    velmoraNativeAdsManager = manager;
    // Assigning the whole struct also clears onComplete, so the handler is set afterwards. It
    // captures this, so the loader must not move in memory after Init.
    slowUpdate_CheckAdsOutOfDate = {.maxTime = timeCheckAdsOutOfDate, .unscaledTime = true};
    slowUpdate_CheckAdsOutOfDate.onComplete = [this] { CheckAndRemoveCacheOutOfDate(); };
    slowUpdate_CheckAdsOutOfDate.ResetTime();
    slowUpdate_CheckEmptyAndRequestAdsAddToCache = {
        .maxTime = static_cast<float>(manager->VelmoraNativeAdsSetting->timeRequestAdsAddToCacheWhenEmpty),
        .unscaledTime = true};
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.onComplete = [this] { OnCheckAdsEmptyAndRequestAds(); };
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.ResetTime();
}

void NativeAdsLoader_Cache::Update(const Time& time) {
    slowUpdate_CheckAdsOutOfDate.Update(time);
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.Update(time);
}

void NativeAdsLoader_Cache::RequestAdsAddToCache() {
    VelmoraNativeAdsManager& m = *velmoraNativeAdsManager;
    if (requesting) {
        m.Log("Requesting");
        return;
    }
    m.Log("Load Ads Cache");
    // Set before the call, so that an answer arriving at once can clear it again.
    requesting = true;
    const std::string unit = m.RequestUnitId(m.GetNativeAdsIDByID(id));
    Handle<VelmoraNativeAdsManager> manager(&m);
    const int slot = id;
    // The answer finds its loader through the manager and slot number, since either may be gone by
    // then.
    m.Network().LoadNative(unit, AdRequest{}, [manager, slot](std::shared_ptr<AdmobNativeAd> ad, std::optional<std::string> error) {
        VelmoraNativeAdsManager* owner = manager.Get();
        NativeAdsLoader_Cache* self = owner ? owner->GetNativeAdsLoader_Cache(slot) : nullptr;
        if (!self) {
            if (ad) ad->Destroy();  // nobody is left to show it
            return;
        }
        if (ad && !error) self->OnLoaded(std::move(ad));
        else self->OnFailed();
    });
}

void NativeAdsLoader_Cache::OnLoaded(std::shared_ptr<AdmobNativeAd> ad) {
    // Clicks are hooked up first, because the next line moves the pointer away.
    velmoraNativeAdsManager->WatchClicks(*ad, id);
    AddNativeAdsToCache(std::move(ad));
    requesting = false;
    velmoraNativeAdsManager->Log("Native Ads Cache: Loaded");
}

void NativeAdsLoader_Cache::OnFailed() {
    requesting = false;
    velmoraNativeAdsManager->Log("Native Ads Cache: Failed");
}

void NativeAdsLoader_Cache::AddNativeAdsToCache(std::shared_ptr<AdmobNativeAd> ad) {
    auto info = std::make_shared<NativeAdsInfo>();
    info->nativeAdsID = nativeAdsID++;
    info->nativeAd = std::move(ad);
    info->dateTime = velmoraNativeAdsManager->Now();
    lstNativeAdInfo.push_back(std::move(info));
}

void NativeAdsLoader_Cache::AddNativeAdsToCache(std::shared_ptr<NativeAdsInfo> info) {
    // Keeps its original number and time, so its age goes on counting from the first load. Being
    // last, it is the next one handed out.
    lstNativeAdInfo.push_back(std::move(info));
}

std::shared_ptr<NativeAdsInfo> NativeAdsLoader_Cache::GetNativeAdsByUnit() {
    // Records whose ad was destroyed are dropped first, so a returned record holds an ad. With
    // nothing left this returns without a request, which is left to the countdown.
    std::erase_if(lstNativeAdInfo, [](const auto& info) { return !info->nativeAd; });
    if (lstNativeAdInfo.empty()) return nullptr;
    std::shared_ptr<NativeAdsInfo> info = std::move(lstNativeAdInfo.back());
    lstNativeAdInfo.pop_back();
    velmoraNativeAdsManager->Log("Get: + " + std::to_string(id) + " id=" + std::to_string(info->nativeAdsID) +
                                 " _ Count=" + std::to_string(lstNativeAdInfo.size()));
    // Taking the last ad requests its replacement right away.
    OnCheckAdsEmptyAndRequestAds();
    return info;
}

void NativeAdsLoader_Cache::OnCheckAdsEmptyAndRequestAds() {
    if (lstNativeAdInfo.empty()) RequestAdsAddToCache();
    // Restarted even if no load was needed, or the periodic check would stop.
    slowUpdate_CheckEmptyAndRequestAdsAddToCache.ResetTime();
}

void NativeAdsLoader_Cache::CheckAndRemoveCacheOutOfDate() {
    const double now = velmoraNativeAdsManager->Now();
    // Walks backwards, so erasing an entry does not shift those still to be checked.
    for (size_t i = lstNativeAdInfo.size(); i-- > 0;) {
        NativeAdsInfo& info = *lstNativeAdInfo[i];
        if (info.showing || !OutOfDate(now - info.dateTime)) continue;
        info.DestroyNativeAds();
        lstNativeAdInfo.erase(lstNativeAdInfo.begin() + static_cast<std::ptrdiff_t>(i));
    }
    slowUpdate_CheckAdsOutOfDate.ResetTime();
}

}  // namespace stylora
