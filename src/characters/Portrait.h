#pragma once
#include "platform/Component.h"

namespace stylora {

class CombinedSkinCustom;

// A name badge's picture of a dressed character: a small copy of the same girl
// in the look she wears when the badge shows, so the badge is the girl on stage.
class Portrait : public Component {
    STYLORA_COMPONENT(Portrait)
    STYLORA_FIELDS(Portrait)
public:
    STYLORA_FIELD(CombinedSkinCustom*, source) = nullptr;   // the character pictured
    STYLORA_FIELD(CombinedSkinCustom*, picture) = nullptr;  // the badge's small copy

    // Puts the source's look on the copy and rebuilds it.
    void Take();

protected:
    // Both: a look put on in the frame the badge is shown (a claim's won show)
    // is there by its first frame.
    void OnEnable() override { Take(); }
    void OnStart() override { Take(); }
};

}  // namespace stylora
