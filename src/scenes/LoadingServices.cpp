#include "scenes/LoadingServices.h"

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/CMPManager.h"
#include "ads/NetworkCountryIso.h"
#include "ads/RemoteConfigManager.h"
#include "home/UILoading.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

constexpr float kBarWidth = 640;
constexpr float kBarStartFill = 0.05f;

void BuildManagers(Engine& e) {
    SceneObject* remote = e.CreateObject("RemoteConfigManager");
    remote->AddComponent<RemoteConfigManager>();
    remote->AddComponent<NetworkCountryIso>();
    // The second network first: starting mediation asks it to load.
    e.CreateObject("AdsManagerAdmob")->AddComponent<AdsManagerAdmob>();
    SceneObject* max = e.CreateObject("AdsManagerMax");
    max->AddComponent<AdsManagerMax>();
    max->AddComponent<CMPManager>();
}

void BuildBar(Engine& e, SceneObject* canvas) {
    using namespace widgets;
    Image* back = Picture(e, "LoadingBar", canvas, "ui/loading_bar_back", Color::Rgba(0xf3c6d8ff), {0, -380},
                          {kBarWidth + 40, 64});
    Image* fill = Picture(e, "Foreground", back->object(), "ui/loading_bar_fill", kPink, {0, 0}, {kBarWidth, 40});
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = kBarStartFill;
    Image* pen = Picture(e, "Pen", back->object(), "ui/pen", kDeepPink, {-UILoading::kPenTargetX, 50}, {90, 90});

    auto* loading = canvas->AddComponent<UILoading>();
    loading->foreground = fill;
    loading->pen = pen->object();
}

}  // namespace

void BuildLoadingServices(Engine& e, SceneObject* loadingCanvas) {
    BuildManagers(e);
    BuildBar(e, loadingCanvas);
}

}  // namespace stylora
