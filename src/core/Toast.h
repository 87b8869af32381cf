#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ui/AlphaGroup.h"

namespace stylora {

class Text;

// A short message: activating its object fades it in, and about 2.6 s later
// it has faded out and hidden itself again.
class Toast : public Component {
    STYLORA_COMPONENT(Toast)
    STYLORA_FIELDS(Toast)
public:
    STYLORA_FIELD(AlphaGroup*, notif) = nullptr;
    STYLORA_FIELD(Text*, message, OptionalField) = nullptr;  // the scene's text unless a caller gives one

    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kShowSeconds = 2;

    void ShowNotif();
    void OffNotif();
    // Shows this text instead of the scene's for one showing.
    void ShowMessage(const std::string& text);

protected:
    void OnCreate() override;
    void OnEnable() override { ShowNotif(); }
    void OnDisable() override;

private:
    std::string sceneText_;
};

// The game's toast with this text; nothing when no game scene holds one.
void ShowGameToast(const std::string& text);

}  // namespace stylora
