/*
 * Turns an image's settings and rectangle into textured pieces. Build shrinks the rectangle to the
 * sprite's proportions if asked, expresses a linear fill as a clip rectangle, and passes the whole
 * rectangle or its nine border pieces to AddClipped, which cuts shape and texture together. A
 * radial fill goes to BuildFan instead. Both lists are emptied at the start of a build, so at most
 * one of them holds anything afterwards.
 */
#include "platform/sdl/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stylora::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFanSteps = 64;

Vec2 UvAt(Rect rect, UvRect uv, Vec2 p) {
    float tx = rect.w != 0 ? (p.x - rect.x) / rect.w : 0;
    // y grows upward while v grows downward, so ty is measured from the top edge. A flat rectangle
    // takes the top coordinate instead of dividing by zero.
    float ty = rect.h != 0 ? (rect.y + rect.h - p.y) / rect.h : 0;
    return {uv.u0 + (uv.u1 - uv.u0) * tx, uv.v0 + (uv.v1 - uv.v0) * ty};
}

}  // namespace

Rect FitAspect(Rect rect, float spriteWidth, float spriteHeight) {
    if (spriteWidth <= 0 || spriteHeight <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    // The tighter side decides: a 50 x 25 sprite in a 100 x 100 rectangle gets k = min(2, 4) = 2,
    // so 100 x 50, centred 25 above the bottom.
    float k = std::min(rect.w / spriteWidth, rect.h / spriteHeight);
    float w = spriteWidth * k, h = spriteHeight * k;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

void ImageGeometry::AddClipped(Rect r, UvRect uv, Rect clip) {
    float x0 = std::max(r.x, clip.x), x1 = std::min(r.x + r.w, clip.x + clip.w);
    float y0 = std::max(r.y, clip.y), y1 = std::min(r.y + r.h, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0) return;
    // Texture coordinates are taken at the cut corners, so a fill reveals the picture rather than
    // squeezing it: keeping the left quarter of a piece with u from 0 to 1 ends at u = 0.25.
    Vec2 topLeft = UvAt(r, uv, {x0, y1}), bottomRight = UvAt(r, uv, {x1, y0});
    quads_.push_back({{x0, y0, x1 - x0, y1 - y0}, {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}});
}

void ImageGeometry::Build(const Image& image, Rect rect) {
    quads_.clear();
    fan_.clear();
    const Sprite* sprite = image.sprite;
    if (sprite && image.preserveAspect) rect = FitAspect(rect, static_cast<float>(sprite->width), static_cast<float>(sprite->height));
    const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    const bool fromStart = image.fillOrigin == Image::FillOrigin::Start;
    Rect clip = rect;
    switch (image.fillMethod) {
        case Image::FillMethod::None: break;
        case Image::FillMethod::Horizontal:
            clip.w = rect.w * amount;
            // Filling from the far side moves the clip instead: a width of 200 at 0.25 keeps the
            // last 50, starting at x + 150.
            if (!fromStart) clip.x = rect.x + rect.w - clip.w;
            break;
        case Image::FillMethod::Vertical:
            clip.h = rect.h * amount;
            if (!fromStart) clip.y = rect.y + rect.h - clip.h;
            break;
        case Image::FillMethod::Radial360:
            if (amount > 0) BuildFan(rect, amount, fromStart, image.fillClockwise);
            return;
    }
    if (clip.w <= 0 || clip.h <= 0) return;
    const int border = sprite && !image.preserveAspect ? sprite->border : 0;
    if (border <= 0) {
        AddClipped(rect, {}, clip);
        return;
    }
    // Nine pieces: corners keep their size, edges stretch one way, the middle both.
    const float bx = std::min<float>(border, rect.w / 2), by = std::min<float>(border, rect.h / 2);
    // The texture border stays whole even where the corner on screen is capped at half the
    // rectangle. A border of 10 on a 40-wide sprite gives bu = 0.25; in a rectangle 12 wide, bx is
    // 6 and the empty middle column is skipped.
    const float bu = static_cast<float>(border) / sprite->width, bv = static_cast<float>(border) / sprite->height;
    const float xs[4] = {rect.x, rect.x + bx, rect.x + rect.w - bx, rect.x + rect.w};
    const float ys[4] = {rect.y + rect.h, rect.y + rect.h - by, rect.y + by, rect.y};  // top down
    const float us[4] = {0, bu, 1 - bu, 1}, vs[4] = {0, bv, 1 - bv, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect piece{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            if (piece.w > 0 && piece.h > 0) AddClipped(piece, {us[col], vs[row], us[col + 1], vs[row + 1]}, clip);
        }
}

void ImageGeometry::BuildFan(Rect rect, float amount, bool fromTop, bool clockwise) {
    const Vec2 c = rect.Center();
    const float hw = rect.w / 2, hh = rect.h / 2;
    if (hw <= 0 || hh <= 0) return;
    const float start = fromTop ? kPi / 2 : -kPi / 2;
    // Angles grow counterclockwise with y up, so a clockwise fill sweeps negatively.
    const float sweep = 2 * kPi * amount * (clockwise ? -1 : 1);
    auto onEdge = [&](float a) {
        Vec2 d{std::cos(a), std::sin(a)};
        // The ray from the centre stops at whichever side it meets first. A direction nearly
        // parallel to a side gets a huge distance, so that side never wins.
        float t = std::min(std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f, std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f);
        Vec2 p = c + d * t;
        fan_.push_back({p, UvAt(rect, {}, p)});
    };
    // The rectangle's corners, as angles: the fan must bend exactly there.
    const float corner = std::atan2(hh, hw);
    const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    fan_.push_back({c, UvAt(rect, {}, c)});
    // A quarter fill takes 16 steps; tiny fills still get two.
    const int steps = std::max(2, static_cast<int>(std::ceil(kFanSteps * amount)));
    float previous = 0;
    for (int i = 0; i <= steps; ++i) {
        float offset = sweep * i / steps;  // signed distance travelled from the start
        if (i > 0)
            for (int turn = -1; turn <= 1; ++turn)
                for (float k : corners) {
                    // The start is a quarter turn either way and the sweep up to a full turn, so
                    // corners are also tried one turn back and ahead. Strict comparisons leave a
                    // corner that falls on a step to that step's own point.
                    float at = k + 2 * kPi * turn - start;  // corner relative to the start
                    if ((sweep < 0 && at < previous && at > offset) || (sweep > 0 && at > previous && at < offset)) onEdge(start + at);
                }
        onEdge(start + offset);
        previous = offset;
    }
}

}  // namespace stylora::sdl
