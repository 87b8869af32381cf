#pragma once
#include "art/Figure.h"
#include "art/Palette.h"

namespace stylora::art {

// The shared look: soft drop shadows, glossy gradients and darker outlines.
namespace style {

inline Color Ink() { return Hex(0x5a2a4a); }       // outlines of icons and faces
inline Color Pink() { return Hex(0xff6fa8); }
inline Color Berry() { return Hex(0xd6336c); }
inline Color Cream() { return Hex(0xfff6fa); }
inline Color Skin() { return Hex(0xffdcc8); }
inline Color SkinLine() { return Hex(0xd9967a); }

// Light at the top to the colour itself at the bottom.
inline Paint Gloss(Color c, float top, float bottom) { return Paint::Vertical(Shade(c, 0.35f), c, top, bottom); }
inline Color Line(Color fill) { return Shade(fill, -0.35f); }
inline Color Shadow() { return Hex(0x3a1030, 0.28f); }

}  // namespace style

// The emblem of a topic (cocktail, sun and wave, balloons, book, crown,
// lantern, mask), drawn around `c` at scale `k` (1 = a 100-unit badge).
void Emblem(Figure& figure, int topic, Vec2 c, float k);
// A copy of the last shape, moved down and blurred as its shadow, put behind it.
void DropShadow(Figure& figure, float offset, float blur);
// A white streak over the upper part of a shape's box: the "shine" of glossy art.
void Shine(Figure& figure, Vec2 centre, Vec2 half, float alpha = 0.45f);

}  // namespace stylora::art
