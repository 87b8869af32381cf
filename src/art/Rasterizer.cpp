#include "art/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stylora::art {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
    return (pa - ba * h).Length();
}

float EllipseDistance(Vec2 p, Vec2 r) {
    if (std::fabs(r.x - r.y) < 1e-4f) return p.Length() - r.x;
    Vec2 q{p.x / r.x, p.y / r.y};
    Vec2 q2{p.x / (r.x * r.x), p.y / (r.y * r.y)};
    float k0 = q.Length(), k1 = q2.Length();
    if (k1 < 1e-6f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1) / k1;
}

float BoxDistance(Vec2 p, Vec2 half, float radius) {
    radius = std::min({radius, half.x, half.y});
    Vec2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    size_t n = v.size();
    if (n < 3) return 1e9f;
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

float StrokeDistance(Vec2 p, const std::vector<Vec2>& path, float halfWidth) {
    if (path.empty()) return 1e9f;
    float d = (p - path[0]).Length();
    for (size_t i = 1; i < path.size(); ++i) d = std::min(d, SegmentDistance(p, path[i - 1], path[i]));
    return d - halfWidth;
}

float Distance(const Shape& s, Vec2 p) {
    switch (s.kind) {
        case Shape::Kind::Ellipse: return EllipseDistance(p - s.centre, s.half);
        case Shape::Kind::Box: {
            Vec2 q = p - s.centre;
            if (s.rotation != 0) {
                float r = -s.rotation * std::numbers::pi_v<float> / 180;
                float c = std::cos(r), sn = std::sin(r);
                q = {c * q.x - sn * q.y, sn * q.x + c * q.y};
            }
            return BoxDistance(q, s.half, s.radius);
        }
        case Shape::Kind::Polygon: return PolygonDistance(p, s.points);
        case Shape::Kind::Stroke: return StrokeDistance(p, s.points, s.radius);
    }
    return 1e9f;
}

// Weight of colour b, with a one-pixel soft edge (pixelScale: pixels per unit).
float Edge(float signedDistanceToB, float pixelScale) { return Clamp01(0.5f - signedDistanceToB * pixelScale); }

Color PaintAt(const Paint& paint, Vec2 p, float pixelScale) {
    switch (paint.kind) {
        case Paint::Kind::Solid: return paint.a;
        case Paint::Kind::Linear: {
            Vec2 d = paint.to - paint.from;
            float len2 = Dot(d, d);
            return Mix(paint.a, paint.b, len2 > 0 ? Clamp01(Dot(p - paint.from, d) / len2) : 0);
        }
        case Paint::Kind::Radial: {
            float r = (paint.to - paint.from).Length();
            return Mix(paint.a, paint.b, r > 0 ? Clamp01((p - paint.from).Length() / r) : 0);
        }
        case Paint::Kind::Stripes: {
            Vec2 d = paint.to - paint.from;
            float len = d.Length();
            float u = len > 0 ? Dot(p - paint.from, d) / len : p.y;
            float w = paint.width, period = 2 * w;
            float phase = u - std::floor(u / period) * period;
            float sd = phase >= w ? -std::min(phase - w, period - phase) : std::min(w - phase, phase);
            return Mix(paint.a, paint.b, Edge(sd, pixelScale));
        }
        case Paint::Kind::Dots: {
            float w = paint.width;
            Vec2 cell{(std::floor((p.x - paint.from.x) / w) + 0.5f) * w + paint.from.x,
                      (std::floor((p.y - paint.from.y) / w) + 0.5f) * w + paint.from.y};
            return Mix(paint.a, paint.b, Edge((p - cell).Length() - w / 3, pixelScale));
        }
    }
    return paint.a;
}

struct Bounds {
    float x0, y0, x1, y1;
};

Bounds ShapeBounds(const Shape& s) {
    float pad = s.softness;
    switch (s.kind) {
        case Shape::Kind::Ellipse: return {s.centre.x - s.half.x - pad, s.centre.y - s.half.y - pad,
                                           s.centre.x + s.half.x + pad, s.centre.y + s.half.y + pad};
        case Shape::Kind::Box: {
            Vec2 h = s.half;
            if (s.rotation != 0) h = {h.Length(), h.Length()};
            return {s.centre.x - h.x - pad, s.centre.y - h.y - pad, s.centre.x + h.x + pad, s.centre.y + h.y + pad};
        }
        case Shape::Kind::Polygon:
        case Shape::Kind::Stroke: {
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

uint32_t Pack(const float* px) {
    float a = px[3];
    if (a <= 0) return 0;
    auto channel = [a](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v / a) * 255)); };
    return channel(px[0]) << 24 | channel(px[1]) << 16 | channel(px[2]) << 8 |
           static_cast<uint32_t>(std::lround(Clamp01(a) * 255));
}

}  // namespace

Sprite Rasterize(const Figure& figure, int width, int height) {
    Sprite out;
    out.width = width;
    out.height = height;
    std::vector<float> buffer(static_cast<size_t>(width) * height * 4, 0.f);
    const float scale = std::min(width / figure.width, height / figure.height);
    const float offX = (width - figure.width * scale) / 2, offY = (height - figure.height * scale) / 2;

    for (const Shape& shape : figure.shapes) {
        Bounds b = ShapeBounds(shape);
        int x0 = std::max(0, static_cast<int>(std::floor(b.x0 * scale + offX)) - 1);
        int y0 = std::max(0, static_cast<int>(std::floor(b.y0 * scale + offY)) - 1);
        int x1 = std::min(width, static_cast<int>(std::ceil(b.x1 * scale + offX)) + 1);
        int y1 = std::min(height, static_cast<int>(std::ceil(b.y1 * scale + offY)) + 1);
        const float edge = std::max(1.f, shape.softness * scale);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Vec2 p{(x + 0.5f - offX) / scale, (y + 0.5f - offY) / scale};
                float d = Distance(shape, p) * scale;
                float coverage = Clamp01(0.5f - d / edge);
                if (coverage <= 0) continue;
                Color c = PaintAt(shape.fill, p, scale);
                if (shape.outlineWidth > 0) c = Mix(shape.outline, c, Clamp01(0.5f - (d + shape.outlineWidth * scale)));
                float a = c.a * coverage;
                if (a <= 0) continue;
                float* px = &buffer[(static_cast<size_t>(y) * width + x) * 4];
                float keep = 1 - a;
                px[0] = c.r * a + px[0] * keep;
                px[1] = c.g * a + px[1] * keep;
                px[2] = c.b * a + px[2] * keep;
                px[3] = a + px[3] * keep;
            }
        }
    }
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = Pack(&buffer[i * 4]);
    return out;
}

}  // namespace stylora::art
