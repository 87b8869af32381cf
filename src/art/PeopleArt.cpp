#include <cmath>

#include "art/Recipe.h"
#include "art/Style.h"

namespace stylora::art {
namespace {

using namespace style;
constexpr int kFaces = 8;

Recipe Square(int size) {
    Recipe r;
    r.width = r.height = size;
    r.figure.width = r.figure.height = static_cast<float>(size);
    return r;
}

// Round portraits of the rivals and commenters: a coloured ring, a face and hair.
Recipe Avatar(int i) {
    static const unsigned rings[kFaces] = {0xf783ac, 0x74c0fc, 0xb197fc, 0x63e6be, 0xffa94d, 0xff8787, 0x9775fa, 0x69db7c};
    static const unsigned hairs[kFaces] = {0x3b2314, 0xf4d58d, 0x8a2be2, 0x212529, 0xc92a2a, 0xff8fab, 0x74c0fc, 0x5c3d2e};
    static const unsigned skins[kFaces] = {0xffdcc8, 0xf1c27d, 0xffe0bd, 0xc68642, 0xffdcc8, 0xe0ac69, 0xffe0bd, 0x8d5524};
    Recipe r = Square(128);
    Figure& f = r.figure;
    Color ring = Hex(rings[i]), hair = Hex(hairs[i]), skin = Hex(skins[i]);
    f.Circle({64, 64}, 58, Paint::Vertical(Shade(ring, 0.5f), ring, 6, 122)).Outline(Hex(0xffffff), 5);
    f.Ellipse({64, 84}, {40, 50}, Gloss(hair, 34, 124));  // hair behind
    f.Ellipse({64, 68}, {28, 32}, Paint::Vertical(Shade(skin, 0.2f), skin, 36, 100)).Outline(Shade(skin, -0.3f), 2);
    f.Polygon({{34, 60}, {40, 36}, {64, 28}, {88, 36}, {94, 60}, {78, 46}, {54, 50}}, Gloss(hair, 28, 60));
    for (float x : {53.f, 75.f}) f.Ellipse({x, 70}, {4, 5}, Paint::Solid(Ink()));
    f.Stroke(Figure::Curve({56, 84}, {64, 90}, {72, 84}, 6), 2, Paint::Solid(Hex(0xd6336c)));
    f.Circle({64, 64}, 60, Paint::Solid(Hex(0, 0))).Outline(Hex(0xffffff), 5);
    return r;
}

// Reaction faces for the live comments: smile, laugh, heart eyes, wow, cool, kiss, star eyes, tears.
Recipe Emoji(int i) {
    Recipe r = Square(96);
    Figure& f = r.figure;
    f.Circle({48, 48}, 42, Paint::Radial(Hex(0xfff3bf), Hex(0xfcc419), {40, 36}, 50)).Outline(Hex(0xe67700), 3);
    Paint ink = Paint::Solid(Hex(0x5c3d2e));
    auto eyes = [&](float h) { for (float x : {34.f, 62.f}) f.Ellipse({x, 40}, {4, h}, ink); };
    switch (i) {
        case 0: eyes(6); f.Stroke(Figure::Curve({30, 60}, {48, 74}, {66, 60}), 3, ink); break;
        case 1:
            for (float x : {34.f, 62.f}) f.Stroke(Figure::Curve({x - 7, 42}, {x, 32}, {x + 7, 42}, 6), 3, ink);
            f.Polygon({{26, 56}, {70, 56}, {48, 78}}, Paint::Solid(Hex(0x862e2e)));
            break;
        case 2:
            for (float x : {33.f, 63.f}) f.Polygon(Figure::HeartPoints({x, 40}, 20), Paint::Solid(Hex(0xf03e3e)));
            f.Stroke(Figure::Curve({32, 62}, {48, 72}, {64, 62}), 3, ink);
            break;
        case 3: eyes(7); f.Ellipse({48, 66}, {8, 10}, Paint::Solid(Hex(0x862e2e))); break;
        case 4:
            f.Box({48, 40}, {30, 8}, 6, Paint::Solid(Hex(0x212529)));
            f.Stroke(Figure::Curve({34, 62}, {50, 70}, {64, 58}), 3, ink);
            break;
        case 5:
            eyes(5);
            f.Stroke(Figure::Curve({44, 58}, {54, 63}, {44, 68}, 6), 3, ink);
            f.Polygon(Figure::HeartPoints({72, 66}, 18), Paint::Solid(Hex(0xf03e3e)));
            break;
        case 6:
            for (float x : {33.f, 63.f}) f.Polygon(Figure::StarPoints({x, 40}, 11, 5, 5), Paint::Solid(Hex(0xff922b)));
            f.Ellipse({48, 64}, {14, 8}, Paint::Solid(Hex(0x862e2e)));
            break;
        default:
            for (float x : {34.f, 62.f}) f.Stroke(Figure::Curve({x - 7, 38}, {x, 44}, {x + 7, 38}, 6), 3, ink);
            f.Stroke(Figure::Curve({34, 68}, {48, 58}, {62, 68}), 3, ink);
            f.Ellipse({28, 56}, {5, 9}, Paint::Solid(Hex(0x74c0fc)));
            break;
    }
    f.Ellipse({34, 22}, {10, 5}, Paint::Solid(Hex(0xffffff, 0.5f)));
    return r;
}

}  // namespace

std::optional<Recipe> PeopleRecipe(std::string_view name) {
    int i = 0;
    if (IndexAfter(name, "avatar/", kFaces, i)) return Avatar(i);
    if (IndexAfter(name, "emoji/", kFaces, i)) return Emoji(i);
    return std::nullopt;
}

}  // namespace stylora::art
