#pragma once
#include "platform/Component.h"
#include "platform/ui/AlphaGroup.h"

namespace stylora {

// A short message: activating its object fades it in, and about 2.6 s later
// it has faded out and hidden itself again.
class Toast : public Component {
    STYLORA_COMPONENT(Toast)
    STYLORA_FIELDS(Toast)
public:
    STYLORA_FIELD(AlphaGroup*, notif) = nullptr;

    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kShowSeconds = 2;

    void ShowNotif();
    void OffNotif();

protected:
    void OnCreate() override;
    void OnEnable() override { ShowNotif(); }
};

}  // namespace stylora
