/*
 * Small value types for 2D points, colours and rectangles, with the canvas size as constants.
 * Apart from the compound addition, the operations return new values and leave their operands
 * alone.
 */
#pragma once
#include <cmath>

namespace stylora {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Red sits in the highest byte and alpha in the lowest: 0xff8000ff gives r 1, g about 0.502, b
    // 0, a 1.
    static constexpr Color Rgba(unsigned rgba) {
        return {((rgba >> 24) & 0xff) / 255.f, ((rgba >> 16) & 0xff) / 255.f,
                ((rgba >> 8) & 0xff) / 255.f, (rgba & 0xff) / 255.f};
    }
};

// An axis-aligned rectangle in canvas units, y up.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so two rectangles that touch both contain a point on their
    // shared edge.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};
// The part two rectangles share; empty (w or h 0) when they do not meet.
constexpr Rect Intersect(Rect a, Rect b) {
    // Takes the larger start and the smaller end on each axis. Spans 0..10 and 6..16 give start 6,
    // width 4; spans 0..10 and 20..30 give start 20, end 10, and the width becomes 0 instead of
    // -10.
    const float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const float x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w, y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

constexpr float kCanvasWidth = 1080.f;
constexpr float kCanvasHeight = 1920.f;

}  // namespace stylora
