#pragma once
#include "platform/PrefKey.h"
#include "platform/RunState.h"

namespace stylora {

class Prefs;

// The player's comfort options, stored in the settings store and read by
// the drawing side each frame, so a switch flipped in the settings popup
// shows from the next frame on.
struct ComfortOptions {
    // Confetti, shaking, flashing, spinning and bouncing become slow fades.
    bool reducedMotion = false;
    // Every label drawn at kLargerTextScale.
    bool largerText = false;
    // Right and wrong, the two sides' bars and locked things carry a shape or pattern too.
    bool colourSafe = false;

    static constexpr IntKey kReducedMotion{"ReducedMotion"};  // 1 = on
    static constexpr IntKey kLargerText{"LargerText"};        // 1 = on
    static constexpr IntKey kColourSafe{"ColourSafe"};        // 1 = on
    static constexpr float kLargerTextScale = 1.25f;
    // With reduced motion nothing moves faster than this, in canvas units (1080 x 1920) a second:
    // a tenth of the screen's height, so the eye never has to chase. Quicker moves become fades.
    static constexpr float kMostSpeed = 200;

    float TextScale() const { return largerText ? kLargerTextScale : 1; }
    // The options as stored; absent keys are off.
    static ComfortOptions Read(const Prefs& prefs);
};

// The options in force; the settings popup and each scene's start set them.
inline RunState<ComfortOptions> comfortOptions{};

}  // namespace stylora
