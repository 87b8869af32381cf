/*
 * Carries one native ad at a time through a view: Fetch asks the manager, TakeAd replaces the old
 * record and UpdateUI_NativeAds hooks up events and counts the display. A payment marks the record
 * and can arm a refresh, which OnEnable carries out. On destruction the record goes back to the
 * manager. The manager is looked up anew each time, and each path copes with its absence.
 */
#include "nativeads/NativeAdsUnitBase.h"

#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(NativeAdsUnitBase)

void NativeAdsUnitBase::OnCreate() { DisableAd(true); }

void NativeAdsUnitBase::OnEnable() {
    UpdateUI_Status();
    // Set only by a payment while a refresh time is configured. The age is checked only when the
    // unit is enabled, so a unit that stays visible does not refresh from here.
    if (!isRecordImpression) return;
    const double since = engine().time().time - curTimeImpression;
    Log::Error("Check Refresh Ads: {}/{}", since, refreshTimeAfterImpression);
    if (since > refreshTimeAfterImpression) {
        curTimeImpression = engine().time().time;
        // Cleared before the fetch, so enabling the unit again while the ad is on its way does not
        // request another.
        isRecordImpression = false;
        Fetch(id);
    }
}

void NativeAdsUnitBase::UpdateUI_Status() {
    if (!VelmoraNativeAdsStatus) return;
    VelmoraNativeAdsManager* manager = VelmoraNativeAdsManager::Find();
    const bool test = manager && manager->VelmoraNativeAdsSetting && manager->VelmoraNativeAdsSetting->isTest;
    VelmoraNativeAdsStatus->object()->SetActive(test);
    if (!test) return;
    VelmoraNativeAdsStatus->SetImpressionNotice(false);
    VelmoraNativeAdsStatus->SetClickNotice(false);
}

void NativeAdsUnitBase::Fetch(int slot) {
    id = slot;
    VelmoraNativeAdsManager* manager = VelmoraNativeAdsManager::Find();
    if (!manager) {
        Log::Warn("native ad unit {}: no native ads manager", name());
        OnGetNativeAdsFailed();
        return;
    }
    manager->LogError("NativeAds: Fetch..." + std::to_string(id));
    Handle<NativeAdsUnitBase> self(this);
    manager->RequestNativeAdsByUnit(id, [self, slot](std::shared_ptr<NativeAdsInfo> info) {
        NativeAdsUnitBase* unit = self.Get();
        if (!unit) {
            // The unit went while its ad was on the way: the ad is not lost.
            if (VelmoraNativeAdsManager* m = VelmoraNativeAdsManager::Find()) m->CheckAddToCacheOrDestroyOldNativeAds(slot, info);
            else if (info) info->DestroyNativeAds();
            return;
        }
        // A record without an ad counts as a failure, and the ad shown so far stays.
        if (info && info->nativeAd) unit->TakeAd(std::move(info));
        else unit->OnGetNativeAdsFailed();
    });
}

void NativeAdsUnitBase::TakeAd(std::shared_ptr<NativeAdsInfo> info) {
    // The events come off while the old ad still exists. That ad is then destroyed, not returned
    // to the cache.
    ReleaseAd();
    if (nativeAdsInfo) nativeAdsInfo->DestroyNativeAds();
    nativeAdsInfo = std::move(info);
    UpdateUI_NativeAds();
}

void NativeAdsUnitBase::ReleaseAd() {
    // Zero means no events are attached, which makes repeated calls harmless.
    if (nativeAdsInfo && nativeAdsInfo->nativeAd && adEvents_) nativeAdsInfo->nativeAd->RemoveEvents(adEvents_);
    adEvents_ = 0;
}

void NativeAdsUnitBase::UpdateUI_NativeAds() {
    if (!nativeAdsInfo || !nativeAdsInfo->nativeAd) return;
    Handle<NativeAdsUnitBase> self(this);
    // Filling the same ad again would otherwise leave two sets of events, and one payment would be
    // reported twice.
    ReleaseAd();
    adEvents_ = nativeAdsInfo->nativeAd->AddEvents({
        .paid = [self](const AdValue& e) {
            if (self) self->OnPaidEvent(e);
        },
        .clicked = [self] {
            if (self && self->VelmoraNativeAdsStatus) self->VelmoraNativeAdsStatus->SetClickNotice(true);
        },
    });
    // The second fill of the same record makes it Old().
    nativeAdsInfo->SetTimesFillToUI();
    nativeAdsInfo->SetShowing(true);
    // A refresh still pending from an earlier payment does not apply to this display.
    isRecordImpression = false;
}

void NativeAdsUnitBase::FillView() {
    // The caller must have checked that an ad is present. The texts, the icon and the choices
    // image must be assigned; only the logo image may be missing.
    AdmobNativeAd& ad = *nativeAdsInfo->nativeAd;
    ConvertTextureToSpriteAndShow(imgAdsIcon, ad.IconTexture());
    // Only the first picture is used; with none, the logo keeps what it had.
    if (const auto images = ad.ImageTextures(); !images.empty()) ConvertTextureToSpriteAndShow(imgAdsLogo, images.front());
    ConvertTextureToSpriteAndShow(imgAdsChoise, ad.AdChoicesLogoTexture());
    txtHeadline->text = ad.Headline();
    txtAdsAdvertiser->text = ad.Advertiser();
    txtCallToAction->text = ad.CallToAction();
    ad.RegisterView(AdmobNativeAd::Asset::Icon, imgAdsIcon->object());
    ad.RegisterView(AdmobNativeAd::Asset::AdChoicesLogo, imgAdsChoise->object());
}

void NativeAdsUnitBase::RegisterTextViews() {
    AdmobNativeAd& ad = *nativeAdsInfo->nativeAd;
    // Kept apart from FillView, so that a unit can register other objects for these assets, as the
    // banner does with its buttons.
    ad.RegisterView(AdmobNativeAd::Asset::Headline, txtHeadline->object());
    ad.RegisterView(AdmobNativeAd::Asset::Advertiser, txtAdsAdvertiser->object());
    ad.RegisterView(AdmobNativeAd::Asset::CallToAction, txtCallToAction->object());
}

void NativeAdsUnitBase::ConvertTextureToSpriteAndShow(Image* image, const Sprite* texture2D) {
    // A missing texture leaves the previous picture and tint in place.
    if (!image || !texture2D) return;
    image->sprite = texture2D;
    image->color = Color::White();  // the picture as it is, not a placeholder's tint
}

void NativeAdsUnitBase::OnPaidEvent(const AdValue& e) {
    // From here the record is Old(), however often it was filled.
    if (nativeAdsInfo) nativeAdsInfo->SetRecordImpression();
    if (VelmoraNativeAdsStatus) VelmoraNativeAdsStatus->SetImpressionNotice(true);
    OnTrackingRevenue(e);
    // A refresh time of zero or less turns refreshing off.
    if (refreshTimeAfterImpression > 0) {
        curTimeImpression = engine().time().time;
        isRecordImpression = true;
    }
    if (VelmoraNativeAdsManager* manager = VelmoraNativeAdsManager::Find())
        manager->LogError("NativeAds: Impresstion" + std::to_string(id));
}

void NativeAdsUnitBase::OnDestroy() {
    if (!nativeAdsInfo) return;
    // Must be cleared before the record goes back, because the cache's age check skips entries
    // marked as showing.
    nativeAdsInfo->SetShowing(false);
    ReleaseAd();
    if (VelmoraNativeAdsManager* manager = VelmoraNativeAdsManager::Find())
        manager->CheckAddToCacheOrDestroyOldNativeAds(id, std::move(nativeAdsInfo));
    else
        nativeAdsInfo->DestroyNativeAds();
    nativeAdsInfo.reset();
}

}  // namespace stylora
