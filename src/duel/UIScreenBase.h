#pragma once
#include <vector>

#include "audio/ButtonClick.h"
#include "core/GameTypes.h"
#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

// Base of the full-screen views: the per-topic background, the optional
// native ad slot and the default action of the main button.
class UIScreenBase : public Component {
public:
    UIScreen uiScreen = UIScreen::None;  // the screen this view works with
    std::vector<SceneObject*> Backgrounds;  // one per topic
    ButtonClick* btnStart = nullptr;
    SceneObject* nativeAds = nullptr;

    void Fields(FieldList& f) override {
        f.Objects("Backgrounds", Backgrounds);
        f.Component("btnStart", btnStart);
        f.Object("nativeAds", nativeAds, true);
    }

    // The main button: its press, then LoadScene.
    void OnClickBtn();
    // Leaves the view; by default raises dlgUIScreen with uiScreen.
    virtual void LoadScene();

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace stylora
