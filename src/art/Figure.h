#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace stylora::art {

// How a shape is filled. Coordinates are figure units, y down.
struct Paint {
    enum class Kind { Solid, Linear, Radial, Stripes, Dots };
    Kind kind = Kind::Solid;
    Color a = Color::White();
    Color b = Color::White();
    // Linear: the gradient runs from `from` (colour a) to `to` (colour b).
    // Radial: centre `from`, colour b at distance |to - from|.
    // Stripes: bands of a and b, `width` wide, across the direction from -> to.
    // Dots: b dots of radius `width` / 3 on a, spaced `width` apart.
    Vec2 from{};
    Vec2 to{0, 1};
    float width = 10;

    static Paint Solid(Color c) { return {Kind::Solid, c, c}; }
    static Paint Vertical(Color top, Color bottom, float y0, float y1) {
        return {Kind::Linear, top, bottom, {0, y0}, {0, y1}};
    }
    static Paint Radial(Color centre, Color edge, Vec2 at, float radius) {
        return {Kind::Radial, centre, edge, at, {at.x + radius, at.y}};
    }
};

// One filled outline shape of a figure, drawn with smooth edges.
struct Shape {
    enum class Kind { Ellipse, Box, Polygon, Stroke };
    Kind kind = Kind::Ellipse;
    Vec2 centre{};       // ellipse, box
    Vec2 half{};         // ellipse radii, box half size
    float radius = 0;    // box corner radius, stroke half width
    float rotation = 0;  // box, degrees clockwise on screen
    std::vector<Vec2> points;  // polygon corners, stroke path
    Paint fill;
    Color outline = Color::Clear();
    float outlineWidth = 0;
    float softness = 0;  // extra edge blur in figure units: glows and shadows

    Shape& Outline(Color c, float width) { outline = c, outlineWidth = width; return *this; }
    Shape& Soft(float s) { softness = s; return *this; }
};

// A picture as a list of shapes, painted in order over a transparent field of
// width x height figure units. The same figure can be drawn at any size.
struct Figure {
    float width = 100;
    float height = 100;
    std::vector<Shape> shapes;

    Shape& Ellipse(Vec2 centre, Vec2 radii, Paint fill);
    Shape& Circle(Vec2 centre, float radius, Paint fill) { return Ellipse(centre, {radius, radius}, fill); }
    Shape& Box(Vec2 centre, Vec2 half, float cornerRadius, Paint fill, float rotation = 0);
    Shape& Polygon(std::vector<Vec2> points, Paint fill);
    // A round-capped line along a path.
    Shape& Stroke(std::vector<Vec2> path, float halfWidth, Paint fill);
    // A smooth curve through a quadratic Bezier, as a stroke path.
    static std::vector<Vec2> Curve(Vec2 from, Vec2 control, Vec2 to, int segments = 12);
    // Outlines of common symbols, `size` across, centred at `centre`.
    static std::vector<Vec2> HeartPoints(Vec2 centre, float size);
    static std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int spikes, float degrees = 0);
    static std::vector<Vec2> RegularPoints(Vec2 centre, float radius, int sides, float degrees = 0);
};

}  // namespace stylora::art
