#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ui/Button.h"

namespace stylora {

// Opens the phone's share sheet with a link to the game.
class ShareButton : public Component {
    STYLORA_COMPONENT(ShareButton)
    STYLORA_FIELDS(ShareButton)
public:
    STYLORA_FIELD(Button*, shareButton) = nullptr;
    bool isFocus = true;        // the app has focus
    bool isProcessing = false;  // a share is under way
    std::string photoPath;      // a photo shared with the text (the live mode's); empty: the text alone

    static constexpr const char* kSubject = "Stylora";
    static constexpr const char* kChooserTitle = "Share your high score";

    void ShareText() { StartRoutine(Share()); }
    void ShareThoi() { StartRoutine(Share()); }
    // "Stylora game from this link: market://details?id=<package>".
    std::string ShareMessage() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override { isFocus = focused; }

private:
    Routine Share();
};

}  // namespace stylora
