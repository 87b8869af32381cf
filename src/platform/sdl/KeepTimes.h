#pragma once
#include "platform/Sprite.h"

namespace stylora::sdl {

// How long the renderer keeps what it made for drawing after it was last
// used, in seconds of the engine's clock (drawn frames or not: a headless run
// draws only for a shot).

// A sprite's texture goes with its pixels, which the sprite library lets go
// after this long neither read nor drawn.
inline constexpr double kTextureKeepSeconds = SpriteLibrary::kKeepSeconds;
// A picture's sized copies, once together they pass their budget: turned ones
// go after this long undrawn;
inline constexpr double kCopyKeepSeconds = 2;
// composed ones, least recently drawn first, but none drawn this recently
// (a screen shown, or one being made ahead a share a frame).
inline constexpr double kCopyInUseSeconds = 0.5;
// Whether a label grown for larger text holds in its box.
inline constexpr double kLabelFitKeepSeconds = 10;

}  // namespace stylora::sdl
