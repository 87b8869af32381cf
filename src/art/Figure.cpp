/*
 * Builds the shape list of a Figure and the point lists that its polygons and strokes are made of.
 * The shape methods append one Shape and return a reference to it, so that Outline and Soft can be
 * chained on. The static point makers touch no figure; their result is passed to Polygon or
 * Stroke.
 */
#include "art/Figure.h"

#include <cmath>
#include <numbers>

namespace stylora::art {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// The returned reference points into the shapes vector, so use it before the next shape is added:
// growth may move the elements.
Shape& Figure::Ellipse(Vec2 centre, Vec2 radii, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.centre = centre;
    s.half = radii;
    s.fill = fill;
    return shapes.emplace_back(std::move(s));
}

Shape& Figure::Box(Vec2 centre, Vec2 half, float cornerRadius, Paint fill, float rotation) {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.centre = centre;
    s.half = half;
    s.radius = cornerRadius;
    s.rotation = rotation;
    s.fill = fill;
    return shapes.emplace_back(std::move(s));
}

Shape& Figure::Polygon(std::vector<Vec2> points, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    return shapes.emplace_back(std::move(s));
}

Shape& Figure::Stroke(std::vector<Vec2> path, float halfWidth, Paint fill) {
    Shape s;
    s.kind = Shape::Kind::Stroke;
    s.points = std::move(path);
    s.radius = halfWidth;
    s.fill = fill;
    return shapes.emplace_back(std::move(s));
}

// Interpolates twice per point, which gives segments + 1 points including both ends. The curve is
// pulled towards control without reaching it: from y 62 by 66 to 60, the middle is at 63.5.
// Segments must be at least 1, as t divides by it.
std::vector<Vec2> Figure::Curve(Vec2 from, Vec2 control, Vec2 to, int segments) {
    std::vector<Vec2> out;
    out.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        Vec2 a = Vec2::Lerp(from, control, t), b = Vec2::Lerp(control, to, t);
        out.push_back(Vec2::Lerp(a, b, t));
    }
    return out;
}

std::vector<Vec2> Figure::HeartPoints(Vec2 centre, float size) {
    // The classic parametric heart, 32 units across; y flipped for y-down figures.
    std::vector<Vec2> out;
    const int n = 48;
    float k = size / 34.f;
    for (int i = 0; i < n; ++i) {
        float t = 2 * kPi * i / n;
        float s = std::sin(t);
        float x = 16 * s * s * s;
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The raw heart's lower tip is at y = -17, and adding 2.5 centres it vertically. With size
        // 34, k is 1 and the tip lies 14.5 below the centre.
        out.push_back({centre.x + x * k, centre.y - (y + 2.5f) * k});
    }
    return out;
}

std::vector<Vec2> Figure::StarPoints(Vec2 centre, float outer, float inner, int spikes, float degrees) {
    std::vector<Vec2> out;
    for (int i = 0; i < spikes * 2; ++i) {
        // Subtracting 90 puts the first spike at the top, because y points down. Five spikes give
        // ten points 36 degrees apart, outer and inner by turns.
        float a = (degrees - 90) * kPi / 180 + kPi * i / spikes;
        float r = i % 2 == 0 ? outer : inner;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

std::vector<Vec2> Figure::RegularPoints(Vec2 centre, float radius, int sides, float degrees) {
    std::vector<Vec2> out;
    for (int i = 0; i < sides; ++i) {
        // The last corner stops one step short of the first, because the polygon path is closed
        // when drawn.
        float a = (degrees - 90) * kPi / 180 + 2 * kPi * i / sides;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return out;
}

}  // namespace stylora::art
