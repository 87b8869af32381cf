/*
 * Creates the ad, consent and configuration managers and then the loading bar with the component
 * that drives it. The managers come first, so they exist by the time the loading step runs. They
 * are separate objects outside the canvas, while the bar hangs on the canvas passed in. That
 * canvas should still be inactive, because the loading component receives its fill and pen after
 * it is added.
 */
#include "scenes/LoadingServices.h"

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/CMPManager.h"
#include "ads/NetworkCountryIso.h"
#include "ads/RemoteConfigManager.h"
#include "home/UILoading.h"
#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

constexpr float kBarWidth = 640;
constexpr float kBarStartFill = 0.05f;
constexpr Vec2 kBarAt{0, -380};
// The back is 680 by 64 and the fill 640 by 40, which leaves a rim of 20 units at the ends and 12
// above and below.
constexpr Vec2 kBarBackSize{kBarWidth + 40, 64}, kBarFillSize{kBarWidth, 40};
// The pen starts at the mirror image of its target, as far left of the bar's centre as the target
// is right of it.
constexpr Vec2 kPenAt{-UILoading::kPenTargetX, 50}, kPenSize{90, 90};
constexpr Color kBarBack = Color::Rgba(0xf3c6d8ff);

void BuildManagers(Engine& e) {
    SceneObject* remote = e.CreateObject("RemoteConfigManager");
    remote->AddComponent<RemoteConfigManager>();
    remote->AddComponent<NetworkCountryIso>();
    // The second network first: starting mediation asks it to load.
    e.CreateObject("AdsManagerAdmob")->AddComponent<AdsManagerAdmob>();
    SceneObject* max = e.CreateObject("AdsManagerMax");
    max->AddComponent<AdsManagerMax>();
    max->AddComponent<CMPManager>();
    BuildNativeAdsManager(e);
}

void BuildBar(Engine& e, SceneObject* canvas) {
    using namespace widgets;
    Image* back = Picture(e, {.name = "LoadingBar", .parent = canvas, .sprite = "ui/loading_bar_back",
                              .color = kBarBack, .at = kBarAt, .size = kBarBackSize});
    Image* fill = Picture(e, {.name = "Foreground", .parent = back->object(), .sprite = "ui/loading_bar_fill",
                              .color = kPink, .size = kBarFillSize});
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The bar opens at 0.05 * 640 = 32 units, so it never looks empty.
    fill->fillAmount = kBarStartFill;
    Image* pen = Picture(e, {.name = "Pen", .parent = back->object(), .sprite = "ui/pen", .color = kDeepPink,
                             .at = kPenAt, .size = kPenSize});

    auto* loading = canvas->AddComponent<UILoading>();
    loading->foreground = fill;
    loading->pen = pen->object();
}

}  // namespace

// Creates a new object on each call without looking for an existing one, so call it once;
// BuildManagers already does.
void BuildNativeAdsManager(Engine& e) {
    // Native ads start on their own, without waiting for the consent flow.
    e.CreateObject("VelmoraNativeAdsManager")->AddComponent<VelmoraNativeAdsManager>();
}

void BuildLoadingServices(Engine& e, SceneObject* loadingCanvas) {
    BuildManagers(e);
    BuildBar(e, loadingCanvas);
}

}  // namespace stylora
