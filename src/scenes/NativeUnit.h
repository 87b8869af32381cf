#pragma once
#include <string>

#include "platform/Math.h"

namespace stylora {

class Engine;
class NativeAdsUnitBase;
class SceneObject;

// A native ad unit in a screen's layout, for every screen's native slot:
//
//   auto* unit = NativeUnit(e, {.parent = root, .at = {0, -560}, .size = {1000, 200}});
//   view->nativeAds = unit->object();   // UIScreenBase shows it when "NativeOnOff" is 1
//
// A size wider than tall lays it out as a strip (icon, main image, headline
// and advertiser, call-to-action button); otherwise as a card, top to bottom.
// Every unit carries the "Ad" badge and the AdChoices mark, and a status
// overlay that only test builds show. The unit's own rectangle catches no
// taps: place it where it covers no game control. The banner kind takes a
// new ad every 15 s; give it the two game buttons it stands for (the home
// screen's native mode buttons) as btnPk and btnLive, and a tap on them is
// also a tap on the ad.
enum class NativeUnitKind { Normal, Standard, Banner };

struct NativeUnitSpec {
    std::string name = "NativeAds";
    SceneObject* parent = nullptr;
    NativeUnitKind kind = NativeUnitKind::Normal;
    Vec2 at{};
    Vec2 size{1000, 200};
    int refreshTimeAfterImpression = -1;  // seconds; -1: keep the ad
    SceneObject* btnPk = nullptr;         // banner kind only
    SceneObject* btnLive = nullptr;
    bool active = false;                  // a screen's slot shows it by "NativeOnOff"
};
NativeAdsUnitBase* NativeUnit(Engine& e, const NativeUnitSpec& spec);

}  // namespace stylora
