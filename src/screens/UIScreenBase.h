#pragma once
#include <vector>

#include "audio/ButtonClick.h"
#include "core/GameTypes.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Component.h"

namespace stylora {

class GameManager;
class Renderer;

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
    // Only the current topic's background on: also before a screen is made ahead,
    // which makes every picture switched on under it.
    void ShowTopicBackground();
    // Leaves the view; by default shows uiScreen through the screen switch.
    virtual void LoadScene();
    // The view shows soon: it picks its topic's background now, and asks the
    // renderer to make ahead what it shows outside its own root.
    virtual void PrepareAhead(Renderer& renderer);

protected:
    void OnCreate() override;
    void OnStart() override;
};

// Has the hidden screen made ahead over the next frames: its root and what
// its view shows with it.
void PrepareScreenAhead(GameManager& game, UIScreen screen);

}  // namespace stylora
