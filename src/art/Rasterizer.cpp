/*
 * Turns a Figure into a Sprite of straight-alpha pixels with Cairo. Rasterize fits the figure into
 * the picture and walks its shapes in order, sending each to DrawShape or, when its softness is
 * visible at this scale, to DrawSoftShape. The latter draws the shape on its own layer with
 * DrawShape, blurs that layer and lays it over the picture. Shape geometry stays in figure units
 * and the context's matrix scales it; the blur works in pixels. Cairo's premultiplied result is
 * converted at the very end.
 */
#include "art/Rasterizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace stylora::art {
namespace {

constexpr double kPi = std::numbers::pi;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

struct Bounds {
    float x0, y0, x1, y1;
};

// Gives a box in figure units that contains the shape and its softness. Patterns use it to know
// how far to repeat, and the soft path to size its layer.
Bounds ShapeBounds(const Shape& s) {
    float pad = s.softness;
    switch (s.kind) {
        case Shape::Kind::Ellipse: return {s.centre.x - s.half.x - pad, s.centre.y - s.half.y - pad,
                                           s.centre.x + s.half.x + pad, s.centre.y + s.half.y + pad};
        case Shape::Kind::Box: {
            Vec2 h = s.half;
            // The half diagonal reaches far enough for any rotation. A box with halves 14 and 6
            // gets about 15.2 both ways.
            if (s.rotation != 0) h = {h.Length(), h.Length()};
            return {s.centre.x - h.x - pad, s.centre.y - h.y - pad, s.centre.x + h.x + pad, s.centre.y + h.y + pad};
        }
        case Shape::Kind::Polygon:
        case Shape::Kind::Stroke: {
            // Starts inside out, so the first point sets all four sides.
            Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
            for (Vec2 p : s.points) {
                b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
                b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
            }
            float r = (s.kind == Shape::Kind::Stroke ? s.radius : 0) + pad;
            return {b.x0 - r, b.y0 - r, b.x1 + r, b.y1 + r};
        }
    }
    return {0, 0, 0, 0};
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The outline of a filled shape as the current path, in figure units.
void AddPath(cairo_t* cr, const Shape& s) {
    // Cairo's path is not part of the state that save and restore cover, so leftovers must be
    // cleared here. The early returns below therefore leave an empty path, and clipping to that
    // paints nothing.
    cairo_new_path(cr);
    switch (s.kind) {
        case Shape::Kind::Ellipse: {
            if (s.half.x <= 0 || s.half.y <= 0) return;
            cairo_save(cr);
            cairo_translate(cr, s.centre.x, s.centre.y);
            // Scales a unit circle into the ellipse. The matrix is restored before the path is
            // stroked, because otherwise the outline would be stretched along with it.
            cairo_scale(cr, s.half.x, s.half.y);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            return;
        }
        case Shape::Kind::Box: {
            const double hx = s.half.x, hy = s.half.y;
            // A radius larger than the shorter half side would make the corner arcs overlap.
            // Clamped, it gives fully round ends instead.
            const double r = std::clamp(static_cast<double>(s.radius), 0.0, std::min(hx, hy));
            cairo_save(cr);
            cairo_translate(cr, s.centre.x, s.centre.y);
            if (s.rotation != 0) cairo_rotate(cr, s.rotation * kPi / 180);
            cairo_new_sub_path(cr);
            // Starts at the top right corner and goes round clockwise on screen. Cairo joins each
            // arc to the previous one with a straight line, and these lines form the sides.
            cairo_arc(cr, hx - r, -hy + r, r, -kPi / 2, 0);
            cairo_arc(cr, hx - r, hy - r, r, 0, kPi / 2);
            cairo_arc(cr, -hx + r, hy - r, r, kPi / 2, kPi);
            cairo_arc(cr, -hx + r, -hy + r, r, kPi, 3 * kPi / 2);
            cairo_close_path(cr);
            cairo_restore(cr);
            return;
        }
        case Shape::Kind::Polygon:
            if (s.points.size() < 3) return;
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
            cairo_close_path(cr);
            return;
        case Shape::Kind::Stroke:
            if (s.points.empty()) return;
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            // A single point still draws its round dot.
            if (s.points.size() == 1) cairo_line_to(cr, s.points[0].x, s.points[0].y);
            for (size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
            return;
    }
}

// Builds the path anew on each call, because cairo_stroke and cairo_clip both consume it. The
// caller must set the source first. Cairo wants the full line width, hence the doubling.
void StrokeAlong(cairo_t* cr, const Shape& s, double halfWidth) {
    AddPath(cr, s);
    cairo_set_line_width(cr, 2 * halfWidth);
    cairo_stroke(cr);
}

// Paints the shape's fill over the whole clip: gradients as Cairo patterns,
// stripes and dots as colour a with colour b drawn over it.
void PaintFill(cairo_t* cr, const Paint& paint, Bounds b) {
    // Puts no limit on where it paints, so the caller has to set the clip first. The bounds only
    // tell stripes and dots which area to cover.
    switch (paint.kind) {
        case Paint::Kind::Solid:
            SetColor(cr, paint.a);
            cairo_paint(cr);
            return;
        case Paint::Kind::Linear:
        case Paint::Kind::Radial: {
            PatternPtr p(paint.kind == Paint::Kind::Linear
                             ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
                             : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.from.x, paint.from.y,
                                                           (paint.to - paint.from).Length()),
                         cairo_pattern_destroy);
            cairo_pattern_add_color_stop_rgba(p.get(), 0, paint.a.r, paint.a.g, paint.a.b, paint.a.a);
            cairo_pattern_add_color_stop_rgba(p.get(), 1, paint.b.r, paint.b.g, paint.b.b, paint.b.a);
            // Beyond the gradient's ends the end colours continue, so the whole clip is filled
            // even if the shape is larger than the gradient.
            cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
            cairo_set_source(cr, p.get());
            cairo_paint(cr);
            return;
        }
        case Paint::Kind::Stripes: {
            SetColor(cr, paint.a);
            cairo_paint(cr);
            const float w = paint.width;
            // Leaves plain colour a. The loop below would never advance with a width of zero.
            if (w <= 0) return;
            // Along u (the stripes' direction) bands of b fill [w, 2w) of every 2w.
            const Vec2 d = paint.to - paint.from;
            const float len = d.Length();
            // If from and to coincide there is no direction to normalise, so the bands run down
            // the y axis from the origin.
            const Vec2 origin = len > 0 ? paint.from : Vec2{0, 0};
            const Vec2 dir = len > 0 ? d * (1 / len) : Vec2{0, 1};
            double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
            // Measures the corners of the bounds along the direction (u) and across it (v), to
            // find the range of bands needed and how long they must be.
            for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
                const Vec2 q = corner - origin;
                const double u = q.x * dir.x + q.y * dir.y, v = q.y * dir.x - q.x * dir.y;
                u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
            }
            cairo_save(cr);
            // Moves and turns the axes so that x runs along u. The bands are then plain upright
            // rectangles, counted from paint.from and not from the shape's own edge.
            cairo_translate(cr, origin.x, origin.y);
            cairo_rotate(cr, std::atan2(dir.y, dir.x));
            SetColor(cr, paint.b);
            // Rounds u0 down to a whole pair of bands and skips the a band. With w = 6 and u0 =
            // 42.4, the pair starts at 36 and the first b band covers 42 to 48.
            for (double u = std::floor(u0 / (2 * w)) * 2 * w + w; u < u1; u += 2 * w) cairo_rectangle(cr, u, v0, w, v1 - v0);
            cairo_fill(cr);
            cairo_restore(cr);
            return;
        }
        case Paint::Kind::Dots: {
            SetColor(cr, paint.a);
            cairo_paint(cr);
            const float w = paint.width;
            if (w <= 0) return;
            SetColor(cr, paint.b);
            const float fx = paint.from.x, fy = paint.from.y;
            // The grid is anchored at paint.from, and the loops start in the cell that holds the
            // upper left of the bounds. Each dot sits in the middle of its cell with a radius of w
            // / 3, so it never reaches into the next one.
            for (float y = std::floor((b.y0 - fy) / w) * w + fy; y < b.y1; y += w)
                for (float x = std::floor((b.x0 - fx) / w) * w + fx; x < b.x1; x += w) {
                    // Without a new sub-path Cairo would join each dot to the one before with a
                    // line.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + w / 2, y + w / 2, w / 3, 0, 2 * kPi);
                }
            cairo_fill(cr);
            return;
        }
    }
}

// Draws one shape with a crisp anti-aliased edge; the outline lies inside it.
void DrawShape(cairo_t* cr, const Shape& s) {
    const Bounds b = ShapeBounds(s);
    cairo_save(cr);
    // Closed shapes can be used as a clip, so their fill is simply painted through it. A stroke's
    // path is only its centre line, which is why it takes the other route below.
    if (s.kind != Shape::Kind::Stroke) {
        AddPath(cr, s);
        cairo_clip(cr);
        PaintFill(cr, s.fill, b);
        if (s.outlineWidth > 0 && s.outline.a > 0) {
            SetColor(cr, s.outline);
            // The line is centred on the edge and twice as wide as asked, and the clip cuts off
            // its outer half. An outline of 2.5 is drawn 5 wide and shows 2.5 inside the shape.
            StrokeAlong(cr, s, s.outlineWidth);
        }
        cairo_restore(cr);
        return;
    }
    double inner = s.radius;
    if (s.outlineWidth > 0 && s.outline.a > 0) {
        SetColor(cr, s.outline);
        // Draws the full stroke in the outline colour, then lets the narrower fill cover its
        // middle. With radius 7 and outline 2 the fill has a half width of 5.
        StrokeAlong(cr, s, s.radius);
        inner = std::max(0.0, static_cast<double>(s.radius - s.outlineWidth));
    }
    if (inner > 0) {
        // The fill as a layer over the shape's bounds, laid on through the stroke.
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        // Clipping first keeps the group no larger than the stroke's bounds.
        cairo_clip(cr);
        cairo_push_group(cr);
        PaintFill(cr, s.fill, b);
        // The popped group is a pattern owned here. Used as the source, it lets any kind of fill
        // show only where the narrower line runs.
        PatternPtr fill(cairo_pop_group(cr), cairo_pattern_destroy);
        cairo_set_source(cr, fill.get());
        StrokeAlong(cr, s, inner);
    }
    cairo_restore(cr);
}

// A box blur of `radius` pixels each way over premultiplied ARGB: a hard
// edge becomes a ramp 2 * radius + 1 pixels wide, centred on the edge.
void BoxBlur(uint32_t* pixels, int width, int height, int stride, int radius) {
    if (radius <= 0) return;
    const int window = 2 * radius + 1;
    // Holds a copy of the current row or column, since the output overwrites pixels that the
    // sliding window still has to read.
    std::vector<uint32_t> line(static_cast<size_t>(std::max(width, height)));
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j) line[static_cast<size_t>(j)] = at(i, j);
            uint32_t sum[4] = {0, 0, 0, 0};
            auto add = [&](int j, int sign) {
                // Positions outside the line count as transparent, yet the sum is still divided by
                // the full window. The blur therefore fades towards the layer's border.
                if (j < 0 || j >= length) return;
                const uint32_t p = line[static_cast<size_t>(j)];
                // For sign -1 the cast wraps around, and unsigned arithmetic then subtracts
                // correctly. A sum never goes below zero, because only what was added is removed.
                for (int c = 0; c < 4; ++c) sum[c] += static_cast<uint32_t>(sign) * ((p >> (c * 8)) & 0xff);
            };
            // Fills the window except for its last pixel, which the first step of the loop below
            // adds. Each step adds the right end, writes the mean and drops the left end.
            for (int j = -radius; j < radius; ++j) add(j, 1);
            for (int j = 0; j < length; ++j) {
                add(j + radius, 1);
                uint32_t out = 0;
                // Adding half the window rounds to nearest. With radius 2, an edge from 0 to 255
                // becomes 51, 102, 153, 204, 255.
                for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (c * 8);
                at(i, j) = out;
                add(j - radius, -1);
            }
        }
    };
    // Rows first, then columns over the result: together they average a square, at a cost that
    // does not grow with the radius.
    pass(height, width, [&](int y, int x) -> uint32_t& { return pixels[static_cast<size_t>(y) * stride + x]; });
    pass(width, height, [&](int x, int y) -> uint32_t& { return pixels[static_cast<size_t>(y) * stride + x]; });
}

// A soft shape (a glow, a shadow) is drawn crisp on a layer of its own,
// blurred, then laid over the picture.
void DrawSoftShape(cairo_t* cr, const Shape& s, double scale, double offX, double offY, int width, int height, double edge) {
    const Bounds b = ShapeBounds(s);
    // The edge width is in pixels and the blur reaches half of it to each side. An edge of 3 gives
    // radius 2, a window of 5.
    const int radius = std::max(1, static_cast<int>(std::lround(edge / 2)));
    // The layer reaches past the picture's edges by the blur's reach, so a
    // shape running off the picture keeps its full strength up to the edge.
    const int reach = radius + 1;
    // Converts the bounds to pixels and cuts them to the picture plus the margin, so a huge or
    // distant shape does not need a huge layer.
    const int x0 = std::max(-reach, static_cast<int>(std::floor(b.x0 * scale + offX)) - reach);
    const int y0 = std::max(-reach, static_cast<int>(std::floor(b.y0 * scale + offY)) - reach);
    const int x1 = std::min(width + reach, static_cast<int>(std::ceil(b.x1 * scale + offX)) + reach);
    const int y1 = std::min(height + reach, static_cast<int>(std::ceil(b.y1 * scale + offY)) + reach);
    // Nothing of the shape comes near the picture.
    if (x1 <= x0 || y1 <= y0) return;
    SurfacePtr layer(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0), cairo_surface_destroy);
    {
        ContextPtr lc(cairo_create(layer.get()), cairo_destroy);
        // Uses the picture's own mapping with the origin moved to (x0, y0), so the shape lands on
        // the same pixel grid as in the picture.
        cairo_translate(lc.get(), offX - x0, offY - y0);
        cairo_scale(lc.get(), scale, scale);
        DrawShape(lc.get(), s);
    }
    // Flush before touching the pixels directly, and mark the surface dirty afterwards. Cairo
    // could otherwise miss pending drawing or use stale contents.
    cairo_surface_flush(layer.get());
    // Cairo gives the stride in bytes, while BoxBlur counts in 32-bit pixels.
    BoxBlur(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(layer.get())), x1 - x0, y1 - y0,
            cairo_image_surface_get_stride(layer.get()) / 4, radius);
    cairo_surface_mark_dirty(layer.get());
    cairo_save(cr);
    // The layer is already in picture pixels, so the figure's scale must not be applied a second
    // time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.get(), x0, y0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Undoes the premultiplication and reorders ARGB to RGBA, with red in the highest byte. A channel
// of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Zero alpha returns early, because the
// division needs a non-zero alpha, and the cap keeps a channel within its byte.
uint32_t Straight(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0) return 0;
    auto channel = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    return channel(argb >> 16 & 0xff) << 24 | channel(argb >> 8 & 0xff) << 16 | channel(argb & 0xff) << 8 | a;
}

}  // namespace

Sprite Rasterize(const Figure& figure, int width, int height) {
    Sprite out;
    out.width = width;
    out.height = height;
    // An empty size keeps its width and height but has no pixels.
    if (width <= 0 || height <= 0) return out;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // The smaller ratio fits the whole figure without distortion, and the offsets centre it. A 100
    // x 84 figure in 200 x 200 pixels gets scale 2 and 16 empty rows above and below.
    const double scale = std::min(width / figure.width, height / figure.height);
    const double offX = (width - figure.width * scale) / 2, offY = (height - figure.height * scale) / 2;
    {
        ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
        cairo_translate(cr.get(), offX, offY);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        // With this rule, areas that a self-crossing polygon covers twice stay empty when it is
        // drawn directly on this context.
        cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
        for (const Shape& shape : figure.shapes) {
            const double edge = shape.softness * scale;
            // Softness counts in pixels here, so the same shape may be blurred at a large size and
            // drawn crisp at a small one.
            if (edge > 1.5) DrawSoftShape(cr.get(), shape, scale, offX, offY, width, height, edge);
            else DrawShape(cr.get(), shape);
        }
    }
    // Finishes pending drawing before the pixels are read straight from memory.
    cairo_surface_flush(surface.get());
    const auto* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Source rows are found by Cairo's stride, which may include padding; the output rows are
        // packed without gaps.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) out.pixels[static_cast<size_t>(y) * width + x] = Straight(row[x]);
    }
    return out;
}

}  // namespace stylora::art
