#pragma once
#include "platform/Component.h"
#include "platform/Easing.h"
#include "platform/Math.h"

namespace stylora {

// A piece icon that flies into the slot symbol of its slot, then returns,
// hidden, to where it started.
class EffectIconSkin;
class Image;

class IconEffectMove : public Component {
    STYLORA_COMPONENT(IconEffectMove)
    STYLORA_FIELDS(IconEffectMove)
public:
    static constexpr float kDelay = 0.5f;
    static constexpr float kFlightSeconds = 0.65f;
    static constexpr int kVibrateMs = 80;

    STYLORA_FIELD(Image*, picture) = nullptr;  // the flying piece, on this object
    // The six slot symbols.
    STYLORA_FIELD(EffectIconSkin*, posHair) = nullptr;
    STYLORA_FIELD(EffectIconSkin*, posShirt) = nullptr;
    STYLORA_FIELD(EffectIconSkin*, posSkirt) = nullptr;
    STYLORA_FIELD(EffectIconSkin*, posShoe) = nullptr;
    STYLORA_FIELD(EffectIconSkin*, posHat) = nullptr;
    STYLORA_FIELD(EffectIconSkin*, posEyes) = nullptr;
    Ease ease = Ease::InOutBack;
    Vec2 startPosition{};  // world position saved when created
    STYLORA_FIELD(int, count) = 0;         // slot of the last flight

    // Flies to slot n (1 to 6); other values only set count.
    void Moving(int n);
    // Nothing: the icon already returns at the end of each flight.
    void ResetPos() {}

protected:
    void OnCreate() override { startPosition = object()->WorldPosition(); }

private:
    EffectIconSkin* SymbolOf(int n) const;
    void ShowPieceOn(EffectIconSkin& symbol) const;
};

}  // namespace stylora
