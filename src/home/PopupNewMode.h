#pragma once
#include "platform/Component.h"
#include "platform/FieldTable.h"

namespace stylora {

class ButtonClick;
class CombinedSkinCustom;

// The special mode's entry, opened from the home screen: while the mode is
// locked a note says so; once the progress bar is full the play button
// starts it on "Fairy Tale". The first time it is offered there is no close
// button.
class PopupNewMode : public Component {
    STYLORA_COMPONENT(PopupNewMode)
    STYLORA_FIELDS(PopupNewMode)
public:
    // Set to 1 once the special mode has been started from here.
    static constexpr const char* Open_Popup_First = "Open_Popup_First";
    static constexpr int kTopic = 4;       // the special mode plays "Fairy Tale"
    static constexpr int kRewardSkin = 3;  // the look set it rewards, in that topic
    static constexpr float kButtonDelay = 1, kButtonPulse = 0.3f;

    STYLORA_FIELD(ButtonClick*, btnX) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnPlay) = nullptr;
    STYLORA_FIELD(SceneObject*, txtUnlock) = nullptr;
    STYLORA_FIELD(CombinedSkinCustom*, playerSkins) = nullptr;  // dressed in the look it rewards

    // The play button: its press, then LoadScene.
    void ButtonClaim();
    // Through an interstitial into the special mode.
    void LoadScene();
    void LoadLevel();
    // The close button.
    void ExitDialog();

protected:
    void OnEnable() override;

private:
    // Set by the play press until the popup opens again: a second press while
    // the interstitial comes would start the mode twice.
    bool leaving_ = false;
    Routine OnBtnX();
    Routine Pop(ButtonClick* button);
};

}  // namespace stylora
