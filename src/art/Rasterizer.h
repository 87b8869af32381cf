#pragma once
#include "art/Figure.h"
#include "platform/Sprite.h"

namespace stylora::art {

// Paints a figure into a sprite of width x height pixels. The figure keeps its
// proportions: it is scaled uniformly to fit and centred.
Sprite Rasterize(const Figure& figure, int width, int height);

}  // namespace stylora::art
