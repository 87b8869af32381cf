/*
 * Turns names such as "topic/2", "bg/0" and "curtain/drape" into recipes: a list of vector shapes
 * and the pixel size to paint them at. SceneryRecipe matches the name, IndexAfter reads the number
 * in it, and the builder for that kind fills a fresh Recipe. Shapes are painted in the order they
 * are added, so the order of calls in a builder is the stacking order, back to front. Topic cards
 * and backgrounds take colours from the same topic palette, which keeps the two in tune. The
 * functions here keep no state between calls, and nothing is painted yet.
 */
#include <cmath>

#include "art/Recipe.h"
#include "art/Style.h"

namespace stylora::art {
namespace {

using namespace style;

// A fixed scatter of points so the same background is drawn every run.
Vec2 Scatter(int i, float w, float h) {
    // The large factor leaves a fraction that looks random but depends on i alone. fmod keeps the
    // sign of its input, so u and v lie between -1 and 1 until fabs folds them to 0..1. Different
    // constants for u and v stop the points from lining up.
    float u = std::fmod(std::sin(i * 12.9898f + 1.7f) * 43758.5453f, 1.f);
    float v = std::fmod(std::sin(i * 78.233f + 4.1f) * 24634.6345f, 1.f);
    return {std::fabs(u) * w, std::fabs(v) * h};
}

}  // namespace

// Sits between two unnamed namespaces because Style.h declares it for other callers. Shapes are
// given in emblem units around (0, 0), y pointing down; `at` moves them to the figure. Sizes,
// corner radii and line widths do not pass through `at`, so each must be multiplied by k by hand
// or it will not scale with the rest.
void Emblem(Figure& f, int topic, Vec2 c, float k) {
    const Palette& p = TopicPalette(topic);
    auto at = [&](float x, float y) { return Vec2{c.x + x * k, c.y + y * k}; };
    Color line = Ink();
    float w = 3 * k;
    switch (topic) {
        case 0:  // a cocktail glass with a cherry
            // Gradient limits are figure coordinates, so they repeat the scaling of the points.
            // With c.y = 128 and k = 1.9 the glass shades from 71 to 139.4.
            f.Polygon({at(-32, -30), at(32, -30), at(0, 6)}, Paint::Vertical(p.accent, p.primary, c.y - 30 * k, c.y + 6 * k)).Outline(line, w);
            f.Box(at(0, 20), {3 * k, 15 * k}, 2 * k, Paint::Solid(Hex(0xf8f0fc))).Outline(line, w * 0.7f);
            f.Ellipse(at(0, 36), {18 * k, 4 * k}, Paint::Solid(Hex(0xf8f0fc))).Outline(line, w * 0.7f);
            f.Circle(at(18, -36), 7 * k, Paint::Solid(Hex(0xe03131))).Outline(line, w * 0.7f);
            break;
        case 1:  // sun over a wave
            f.Circle(at(0, -10), 24 * k, Gloss(p.accent, c.y - 34 * k, c.y + 14 * k)).Outline(Hex(0xe67700), w);
            f.Polygon({at(-40, 18), at(-20, 8), at(0, 18), at(20, 8), at(40, 18), at(40, 40), at(-40, 40)},
                      Paint::Vertical(Hex(0x66d9e8), p.primary, c.y + 8 * k, c.y + 40 * k)).Outline(Hex(0x0b7285), w);
            break;
        case 2:  // two balloons
            // Both strings end at the same knot, (-4, 40). They come before the balloons, which
            // then cover their upper ends.
            f.Stroke({at(-12, 10), at(-4, 40)}, 1.5f * k, Paint::Solid(line));
            f.Stroke({at(14, 4), at(-4, 40)}, 1.5f * k, Paint::Solid(line));
            f.Ellipse(at(-14, -12), {18 * k, 22 * k}, Gloss(p.primary, c.y - 34 * k, c.y + 10 * k)).Outline(line, w);
            f.Ellipse(at(16, -20), {17 * k, 21 * k}, Gloss(p.secondary, c.y - 41 * k, c.y + 1 * k)).Outline(line, w);
            break;
        case 3:  // a book and a pencil
            f.Box(at(-8, 6), {26 * k, 30 * k}, 4 * k, Gloss(p.primary, c.y - 24 * k, c.y + 36 * k)).Outline(line, w);
            f.Box(at(-8, 6), {16 * k, 6 * k}, 2 * k, Paint::Solid(Hex(0xffffff)));
            f.Box(at(26, 0), {6 * k, 30 * k}, 2 * k, Paint::Solid(p.accent), 20).Outline(line, w * 0.8f);
            break;
        case 4:  // a crown
            f.Polygon({at(-34, 24), at(-34, -16), at(-17, 2), at(0, -28), at(17, 2), at(34, -16), at(34, 24)},
                      Gloss(p.accent, c.y - 28 * k, c.y + 24 * k)).Outline(Hex(0xe67700), w);
            for (float x : {-17.f, 0.f, 17.f}) f.Circle(at(x, 12), 5 * k, Paint::Solid(x == 0 ? p.primary : p.secondary));
            break;
        case 5:  // a paper lantern
            f.Box(at(0, -32), {10 * k, 4 * k}, 2 * k, Paint::Solid(Hex(0x343a40)));
            f.Ellipse(at(0, 0), {30 * k, 28 * k}, Paint::Radial(p.accent, p.primary, at(0, 0), 30 * k)).Outline(Hex(0x862e2e), w);
            // The middle point of each rib is pushed out by 1.2, so x = 14 bulges to 16.8 while
            // the rib at 0 stays straight.
            for (float x : {-14.f, 0.f, 14.f}) f.Stroke({at(x, -26), at(x * 1.2f, 0), at(x, 26)}, 1.2f * k, Paint::Solid(Hex(0x862e2e, 0.6f)));
            f.Box(at(0, 32), {10 * k, 4 * k}, 2 * k, Paint::Solid(Hex(0x343a40)));
            break;
        default:  // a masquerade mask with cat ears
            // The ears go in before the mask, so its body covers their lower ends.
            f.Polygon({at(-30, -14), at(-22, -38), at(-8, -16)}, Paint::Solid(p.primary)).Outline(line, w);
            f.Polygon({at(30, -14), at(22, -38), at(8, -16)}, Paint::Solid(p.primary)).Outline(line, w);
            f.Box(at(0, 0), {38 * k, 16 * k}, 15 * k, Gloss(p.secondary, c.y - 16 * k, c.y + 16 * k)).Outline(line, w);
            f.Ellipse(at(-15, 0), {9 * k, 6 * k}, Paint::Solid(Hex(0x0b0f2e)));
            f.Ellipse(at(15, 0), {9 * k, 6 * k}, Paint::Solid(Hex(0x0b0f2e)));
            break;
    }
}

namespace {

Recipe TopicCard(int topic) {
    const Palette& p = TopicPalette(topic);
    Recipe r;
    r.width = r.height = 256;
    Figure& f = r.figure;
    f.width = f.height = 256;
    f.Box({128, 124}, {114, 114}, 44, Paint::Vertical(p.skyTop, p.skyBottom, 10, 238)).Outline(Hex(0xffffff), 8);
    // Must directly follow the card's box: DropShadow copies whichever shape is last, so after the
    // glow or the emblem it would shade that instead.
    DropShadow(f, 6, 6);
    f.Circle({128, 128}, 78, Paint::Radial(Hex(0xffffff, 0.55f), Hex(0xffffff, 0), {128, 128}, 78));
    // The widest emblem, the wave, reaches 40 units from the centre, which is 76 pixels at 1.9 and
    // stays inside the card's half width of 114.
    Emblem(f, topic, {128, 128}, 1.9f);
    Shine(f, {128, 44}, {80, 18}, 0.35f);
    return r;
}

// Backgrounds are painted small and stretched over the screen: soft shapes hide it.
Recipe Background(int topic) {
    const Palette& p = TopicPalette(topic);
    Recipe r;
    r.width = 270, r.height = 480;
    Figure& f = r.figure;
    // Figure and sprite have the same size, so one figure unit is one pixel. Changing only one of
    // them to other proportions would leave margins, since the figure is scaled uniformly.
    f.width = 270, f.height = 480;
    f.Box({135, 240}, {135, 240}, 0, Paint::Vertical(p.skyTop, p.skyBottom, 0, 480));
    switch (topic) {
        case 0:  // neon lights and a bar counter
            for (int i = 0; i < 26; ++i)
                f.Circle(Scatter(i, 270, 300), 3 + i % 4, Paint::Solid(WithAlpha(i % 2 ? p.primary : p.accent, 0.55f))).Soft(4);
            // Boxes take a centre and half sizes, so this one spans 300 to 480. The half width of
            // 150 is 15 more than the canvas needs on each side, which keeps the ends of the
            // counter and its light strip out of sight.
            f.Box({135, 390}, {150, 90}, 0, Paint::Vertical(Shade(p.secondary, -0.4f), p.dark, 300, 480));
            f.Box({135, 300}, {150, 6}, 3, Paint::Solid(WithAlpha(p.accent, 0.8f))).Soft(3);
            break;
        case 1:  // sea and sand under a sun
            f.Circle({210, 90}, 40, Paint::Solid(Hex(0xfff3bf))).Soft(10);
            f.Box({135, 300}, {150, 40}, 0, Paint::Vertical(Hex(0x3bc9db), p.primary, 260, 340));
            // The sand follows the sea because it overlaps it: its top edge lies between 300 and
            // 330, above the sea's lower edge at 340, so no sky shows between them.
            f.Polygon({{0, 330}, {80, 310}, {170, 325}, {270, 300}, {270, 480}, {0, 480}}, Paint::Vertical(p.skyBottom, Hex(0xf4d58d), 300, 480));
            break;
        case 2:  // confetti and bunting
            // 37 and 180 share no factor, so the 40 pieces all get different angles: 0, 37, 74,
            // 111, 148, then 185 % 180 = 5.
            for (int i = 0; i < 40; ++i)
                f.Box(Scatter(i, 270, 480), {3, 6}, 1, Paint::Solid(WithAlpha(p.garments[i % 5], 0.7f)), static_cast<float>(i * 37 % 180));
            // Nine flags of 30 units fill the width of 270 exactly. The string is drawn last, over
            // their top edges.
            for (int i = 0; i < 9; ++i)
                f.Polygon({{i * 30.f, 30}, {i * 30.f + 30, 30}, {i * 30.f + 15, 58}}, Paint::Solid(p.garments[i % 5]));
            f.Stroke({{0, 30}, {270, 30}}, 1.5f, Paint::Solid(p.dark));
            break;
        case 3:  // a classroom: board and windows
            f.Box({135, 150}, {100, 60}, 6, Paint::Solid(Hex(0x2b8a3e))).Outline(Hex(0x8d6e63), 6);
            for (int i = 0; i < 3; ++i) f.Box({45 + i * 90.f, 290}, {30, 36}, 4, Paint::Vertical(Hex(0xe7f5ff), p.skyTop, 254, 326)).Outline(Hex(0xffffff), 4);
            f.Box({135, 430}, {150, 60}, 0, Paint::Solid(Hex(0xd9a15b)));
            break;
        case 4:  // a castle under stars
            // Stars come before the castle so that its towers hide the ones behind them. Radii
            // cycle through 1.5, 2.5 and 3.5.
            for (int i = 0; i < 30; ++i) f.Circle(Scatter(i, 270, 260), 1.5f + i % 3, Paint::Solid(Hex(0xffffff, 0.8f))).Soft(2);
            f.Polygon({{60, 420}, {60, 250}, {80, 220}, {100, 250}, {100, 300}, {170, 300}, {170, 250}, {190, 220}, {210, 250}, {210, 420}},
                      Paint::Vertical(Hex(0xf3d9fa), p.secondary, 220, 420));
            f.Box({135, 370}, {18, 50}, 16, Paint::Solid(p.dark));
            // The ground starts at 410 and is drawn last, covering the foot of the castle and the
            // door, which both end at 420.
            f.Box({135, 450}, {150, 40}, 0, Paint::Vertical(Hex(0xc0eb75), Hex(0x69db7c), 410, 480));
            break;
        case 5:  // lanterns over a night market
            for (int i = 0; i < 7; ++i) {
                Vec2 c{20 + i * 38.f, 60 + 18 * std::sin(i * 1.3f)};
                f.Ellipse(c, {14, 12}, Paint::Radial(p.accent, p.primary, c, 14)).Soft(2);
            }
            f.Stroke(Figure::Curve({0, 50}, {135, 110}, {270, 50}, 16), 1, Paint::Solid(Hex(0xffffff, 0.4f)));
            f.Box({135, 420}, {150, 70}, 0, Paint::Vertical(Shade(p.primary, -0.5f), p.dark, 350, 480));
            break;
        default:  // a city skyline at night
            for (int i = 0; i < 24; ++i) f.Circle(Scatter(i, 270, 250), 1.5f, Paint::Solid(Hex(0xffffff, 0.8f)));
            for (int i = 0; i < 8; ++i) {
                // Gives uneven but repeatable heights from 90 to 199: i = 1 gives 143, i = 2 gives
                // 196, and i = 3 wraps to 90 + 49 = 139.
                float h = 90 + (i * 53 % 110);
                // Centring at 480 - h / 2 stands every building on the bottom edge, whatever its
                // height. They are 32 wide at a spacing of 36, which leaves gaps of 4.
                f.Box({i * 36.f + 14, 480 - h / 2}, {16, h / 2}, 2, Paint::Solid(WithAlpha(Shade(p.skyBottom, -0.4f), 0.9f)));
            }
            f.Circle({70, 80}, 26, Paint::Solid(Hex(0xe3fafc))).Soft(6);
            break;
    }
    // A soft floor light where the characters stand.
    f.Ellipse({135, 400}, {120, 30}, Paint::Radial(Hex(0xffffff, 0.35f), Hex(0xffffff, 0), {135, 400}, 120));
    return r;
}

Recipe Drape() {
    Recipe r;
    r.width = 256, r.height = 512;
    Figure& f = r.figure;
    f.width = 256, f.height = 512;
    Paint velvet{Paint::Kind::Stripes, Hex(0xc92a2a), Hex(0x9b1c1c), {0, 0}, {1, 0}, 21};
    f.Box({128, 256}, {128, 256}, 0, velvet);
    // Transparent black over the stripes, growing from nothing at the middle to 0.3 at the right
    // edge, so the folds darken towards that side.
    f.Box({128, 256}, {128, 256}, 0, Paint{Paint::Kind::Linear, Hex(0x000000, 0.0f), Hex(0x000000, 0.3f), {128, 0}, {256, 0}});
    f.Box({128, 492}, {128, 20}, 0, Gloss(Hex(0xfcc419), 472, 512));
    // Centred on the bottom edge, so only the upper half of each circle falls inside the figure.
    for (int i = 0; i < 8; ++i) f.Circle({16 + i * 32.f, 512}, 10, Paint::Solid(Hex(0xf59f00)));
    return r;
}

}  // namespace

// Writes `out` only on success, so a caller may try several prefixes with the same variable.
bool IndexAfter(std::string_view name, std::string_view prefix, int count, int& out) {
    if (!name.starts_with(prefix)) return false;
    std::string_view rest = name.substr(prefix.size());
    // Plain decimal without leading zeros ("07" names nothing).
    if (rest.empty() || rest.size() > 3 || (rest.size() > 1 && rest[0] == '0')) return false;
    // At most three digits get this far, so n cannot pass 999 and the sum cannot overflow.
    int n = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    // Valid numbers are 0 to count - 1: with a count of 7, "6" passes and "7" fails.
    if (n >= count) return false;
    out = n;
    return true;
}

std::optional<Recipe> SceneryRecipe(std::string_view name) {
    int i = 0;
    // The range check happens here, so the builders receive only numbers below kTopicCount. An
    // index out of range falls through to nullopt, just like an unknown name.
    if (IndexAfter(name, "topic/", kTopicCount, i)) return TopicCard(i);
    if (IndexAfter(name, "bg/", kTopicCount, i)) return Background(i);
    if (name == "curtain/drape") return Drape();
    return std::nullopt;
}

}  // namespace stylora::art
