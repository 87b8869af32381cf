#pragma once
#include <cstdint>
#include <memory>

#include "nativeads/NativeAdsInfo.h"
#include "nativeads/VelmoraNativeAdsStatus.h"
#include "platform/Component.h"

namespace stylora {

class Image;
class Text;
struct Sprite;

// A native ad in the game's own layout: it asks the manager for an ad of
// its slot, fills its view, registers the view with the ad so the network
// can count the impression and take the taps, reports paid impressions, may
// fetch a fresh ad after an impression, and gives its ad back when it goes.
// The kinds (normal, standard, banner) differ in slot, refresh, revenue and
// which views take taps; they share this view.
class NativeAdsUnitBase : public Component {
    STYLORA_FIELDS(NativeAdsUnitBase)
public:
    STYLORA_FIELD(stylora::VelmoraNativeAdsStatus*, VelmoraNativeAdsStatus, OptionalField) = nullptr;
    // Seconds after an impression from which enabling the unit again fetches
    // a new ad; -1 or 0: never.
    STYLORA_FIELD(int, refreshTimeAfterImpression) = -1;
    STYLORA_FIELD(int, id) = 0;  // the slot
    STYLORA_FIELD(Image*, imgAdsIcon) = nullptr;
    STYLORA_FIELD(Image*, imgAdsLogo) = nullptr;  // the ad's main image
    STYLORA_FIELD(Image*, imgAdsChoise) = nullptr;
    STYLORA_FIELD(Text*, txtHeadline) = nullptr;
    STYLORA_FIELD(Text*, txtAdsAdvertiser) = nullptr;
    STYLORA_FIELD(Text*, txtCallToAction) = nullptr;
    STYLORA_FIELD(Text*, txtStar, OptionalField) = nullptr;  // never filled

    std::shared_ptr<NativeAdsInfo> nativeAdsInfo;  // the ad this unit owns
    double curTimeImpression = 0;                  // game time of the last impression
    bool isRecordImpression = false;               // a refresh is pending

    // Asks for an ad of slot id and shows it when it comes (again for a late one).
    void Fetch(int id);
    void UpdateUI_Status();
    void OnPaidEvent(const AdValue& e);
    static void ConvertTextureToSpriteAndShow(Image* image, const Sprite* texture2D);

    virtual void OnGetNativeAdsFailed() {}
    // Fills the view from nativeAdsInfo; every kind runs this part first.
    virtual void UpdateUI_NativeAds();
    virtual void OnTrackingRevenue(const AdValue& /*e*/) {}
    virtual void DisableAd(bool /*value*/) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The view part every kind shares: pictures, texts, icon and AdChoices.
    void FillView();
    // The normal and standard kinds let the texts take taps.
    void RegisterTextViews();

private:
    void TakeAd(std::shared_ptr<NativeAdsInfo> info);
    void ReleaseAd();
    uint64_t adEvents_ = 0;  // this unit's handlers on its ad
};

}  // namespace stylora
