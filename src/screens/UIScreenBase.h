#pragma once
#include <vector>

#include "audio/ButtonClick.h"
#include "core/GameTypes.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Component.h"

namespace stylora {

// Base of the full-screen views: the per-topic background, the optional
// native ad slot and the default action of the main button.
class UIScreenBase : public Component {
    STYLORA_FIELDS(UIScreenBase)
public:
    UIScreen uiScreen = UIScreen::None;  // the screen this view works with
    STYLORA_FIELD(std::vector<SceneObject*>, Backgrounds);  // one per topic
    STYLORA_FIELD(ButtonClick*, btnStart) = nullptr;
    STYLORA_FIELD(NativeAdsUnitBase*, nativeAds, OptionalField) = nullptr;

    // The main button: its press, then LoadScene.
    void OnClickBtn();
    // Leaves the view; by default shows uiScreen through the screen switch.
    virtual void LoadScene();

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace stylora
