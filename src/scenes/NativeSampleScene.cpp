/*
 * Builds a demonstration scene in which four buttons show and hide two native ad units. The
 * builder makes the camera, sees to it that a native-ads manager exists, then puts a SampleScene
 * component, both units and the buttons under one inactive root. A press goes through a handle to
 * one of SampleScene's member functions. The root is switched on last, when the component already
 * holds its two units.
 */
#include "scenes/NativeSampleScene.h"

#include <functional>

#include "nativeads/NativeAdsUnitBase.h"
#include "nativeads/SampleScene.h"
#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/Engine.h"
#include "platform/ui/Camera.h"
#include "scenes/LoadingServices.h"
#include "scenes/NativeUnit.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

using namespace widgets;

constexpr Color kBackground = Color::Rgba(0xffd6e8ff);
constexpr Vec2 kTitleAt{0, 820}, kTitleSize{900, 110};
constexpr float kTitleFont = 80;
constexpr Vec2 kN1At{0, 480}, kN1Size{1000, 240};
constexpr Vec2 kN2At{0, -180}, kN2Size{480, 640};
constexpr float kButtonsY = -760, kButtonGap = 250;
constexpr Vec2 kButtonSize{230, 120};
constexpr float kButtonFont = 40;

struct SampleButton {
    const char* name;
    const char* caption;
    void (SampleScene::*action)();
};
// The order here is the order on screen, from left to right.
constexpr SampleButton kButtons[] = {{"BtnShowN1", "Show 1", &SampleScene::ShowN1},
                                     {"BtnHideN1", "Hide 1", &SampleScene::HideN1},
                                     {"BtnShowN2", "Show 2", &SampleScene::ShowN2},
                                     {"BtnHideN2", "Hide 2", &SampleScene::HideN2}};

}  // namespace

void BuildNativeSampleScene(Engine& e) {
    e.CreateObject("Main Camera")->AddComponent<Camera>();
    if (!VelmoraNativeAdsManager::Find()) BuildNativeAdsManager(e);

    SceneObject* canvas = CanvasRoot(e, "Canvas", 0);
    Picture(e, {.name = "Background", .parent = canvas, .sprite = "bg/2", .color = kBackground, .stretch = true});
    SceneObject* root = Group(e, {.name = "Sample", .parent = canvas, .stretch = true, .active = false});
    auto* sample = root->AddComponent<SampleScene>();
    Label(e, {.name = "Title", .parent = root, .text = "Native ads", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true, .outline = Color::White()});
    sample->nativeAdsUnitN1 = NativeUnit(e, {.name = "NativeN1", .parent = root, .at = kN1At, .size = kN1Size, .active = true});
    sample->nativeAdsUnitN2 = NativeUnit(e, {.name = "NativeN2", .parent = root, .kind = NativeUnitKind::Standard,
                                             .at = kN2At, .size = kN2Size, .active = true});
    // Centres the row for exactly four buttons: their centres fall at -375, -125, 125 and 375, and
    // at 230 wide they leave 20 between neighbours. Adding an entry to kButtons means changing the
    // factor, which is (count - 1) / 2.
    float x = -kButtonGap * 1.5f;
    for (const SampleButton& b : kButtons) {
        Handle<SampleScene> self(sample);
        PressButton(e, {.name = b.name, .parent = root, .sprite = "ui/button", .color = kPink, .at = {x, kButtonsY},
                        .size = kButtonSize, .caption = b.caption, .captionSize = kButtonFont,
                        .onPress = [self, action = b.action] {
                            // The handle is resolved at press time; if it yields null, the press
                            // does nothing.
                            if (SampleScene* s = self.Get()) (s->*action)();
                        }});
        x += kButtonGap;
    }
    root->SetActive(true);
}

}  // namespace stylora
