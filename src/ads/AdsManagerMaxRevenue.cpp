// Revenue reports of the impressions sold through mediation: the attribution
// service and analytics for each, and the placement event for full-screen ads.
#include "ads/AdsManagerMax.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/OutsideServices.h"

namespace stylora {

// Sends the attribution record first and the analytics event second, both in US dollars and with
// the revenue as received, unscaled. The unit name in the attribution record comes from adUnitId,
// while FirebaseRevenue takes its own from impressionData.adUnitId.
void AdsManagerMax::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData) {
    AdRevenue r;
    r.monetizationNetwork = "AppLovin";
    r.mediationNetwork = Attribution::kAppLovinMax;
    r.currency = "USD";
    r.revenue = impressionData.revenue;
    r.additional = {{"ad_source", impressionData.networkName},
                    {"ad_format", impressionData.adFormat},
                    {"ad_unit_name", adUnitId}};
    engine().services().attribution().LogAdRevenue(r);
    FirebaseRevenue(impressionData);
}

// Reports the same amount as the attribution record, so a change of currency or scale has to be
// made in both places or the two reports drift apart.
void AdsManagerMax::FirebaseRevenue(const AdInfo& impressionData) {
    engine().services().analytics().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                                {"ad_source", impressionData.networkName},
                                                                {"ad_unit_name", impressionData.adUnitId},
                                                                {"ad_format", impressionData.adFormat},
                                                                {"value", impressionData.revenue},
                                                                {"currency", std::string("USD")}});
}

// The unit id goes unused: this event identifies the impression by the value type_inter() returns,
// sent as its "point".
void AdsManagerMax::OnInterAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    LogEventRewardInter(adInfo, "inter_from", type_inter());
}

void AdsManagerMax::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    LogEventRewardInter(adInfo, "reward_from", type_reward());
}

// type becomes the event's name and from its "point" parameter. Both are strings, so swapped
// arguments would still compile and would file the event under the placement's name.
void AdsManagerMax::LogEventRewardInter(const AdInfo& impressionData, const std::string& type, const std::string& from) {
    Log::Debug("From {}|ad_source: {}value {}", from, impressionData.networkName, impressionData.revenue);
    engine().services().analytics().LogEvent(type, {{"point", from},
                                                    {"ad_source", impressionData.networkName},
                                                    {"value", impressionData.revenue},
                                                    {"currency", std::string("USD")}});
}

}  // namespace stylora
