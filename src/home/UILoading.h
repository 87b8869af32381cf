#pragma once
#include "platform/Component.h"

namespace stylora {

class Image;

// The loading screen: fills its bar with the pen riding along while the
// persistent services start, shows a start-up ad when the player has come
// far enough and the device is online, then loads "GamePlay".
class UILoading : public Component {
    STYLORA_COMPONENT(UILoading)
    STYLORA_FIELDS(UILoading)
public:
    static constexpr float kPenTargetX = 298;
    static constexpr float kDefaultFillSeconds = 3;

    STYLORA_FIELD(Image*, foreground) = nullptr;  // its fill amount is the bar
    STYLORA_FIELD(SceneObject*, pen) = nullptr;
    STYLORA_FIELD(float, timeFill) = 0;

protected:
    void OnStart() override;

private:
    Routine FillSequence();
    void StartFill();
    void OnFilled();
    void StartUpAd();
    void LoadGame(const char* why);
    bool loading_ = false;
};

}  // namespace stylora
