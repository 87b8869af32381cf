#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Image.h"

namespace stylora::sdl {

// Texture coordinates of a rectangle: (u0, v0) at its top-left corner, (u1, v1) at its bottom-right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A piece of an image in the object's space (y up) with its texture coordinates.
struct ImageQuad {
    Rect rect;
    UvRect uv;
};

// A point of a radial fill's fan, first point the centre.
struct FanPoint {
    Vec2 position;
    Vec2 uv;
};

// What an image covers: quads for simple, sliced and linearly filled images,
// or a fan for a radial fill. Rebuilt into the same storage every time.
class ImageGeometry {
public:
    // rect: the image's rectangle in object space. sprite may be null (plain colour).
    void Build(const Image& image, Rect rect);
    const std::vector<ImageQuad>& quads() const { return quads_; }
    const std::vector<FanPoint>& fan() const { return fan_; }

private:
    void AddClipped(Rect rect, UvRect uv, Rect clip);
    void BuildFan(Rect rect, float amount, bool fromTop, bool clockwise);
    std::vector<ImageQuad> quads_;
    std::vector<FanPoint> fan_;
};

// The rectangle a sprite of that aspect takes when it keeps its proportions inside `rect`.
Rect FitAspect(Rect rect, float spriteWidth, float spriteHeight);

}  // namespace stylora::sdl
