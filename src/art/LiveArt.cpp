// The live show's and the win reward's own pictures.
#include <cmath>
#include <numbers>

#include "art/Recipe.h"
#include "art/Style.h"

namespace stylora::art {
namespace {

using namespace style;
constexpr float kPi = std::numbers::pi_v<float>;
// Bounds the index in both "reward/" name families, sizes the fill table and drives the name list.
// Raising it without adding a colour to that table leaves the new entry 0, which is black.
constexpr int kRewardFigures = 3;

// Gives the figure the same measure as the recipe, so the coordinates below read directly in the
// recipe's own width and height.
Recipe Sized(int w, int h, int border = 0) {
    Recipe r;
    r.width = w, r.height = h, r.border = border;
    r.figure.width = static_cast<float>(w), r.figure.height = static_cast<float>(h);
    return r;
}

// The red "LIVE" pill of the stream's corner.
Recipe LivePill() {
    // The border ends where the rounded corners do: the box starts at 4 and its corner radius is
    // 30, hence 34. Change them together.
    Recipe r = Sized(160, 72, 34);
    Figure& f = r.figure;
    f.Box({80, 36}, {76, 32}, 30, Gloss(Hex(0xff2d55), 4, 68)).Outline(Hex(0xffffff), 3);
    return r;
}

// A bar fill: a glossy gradient of one side's colour.
Recipe BarFill(Color c) {
    // Same rule as the pill: the box starts at 2 with corner radius 18, so the border is 20.
    Recipe r = Sized(96, 40, 20);
    r.figure.Box({48, 20}, {46, 18}, 18, Paint::Vertical(Shade(c, 0.45f), c, 2, 38));
    r.figure.Box({48, 12}, {38, 4}, 4, Paint::Solid(Hex(0xffffff, 0.35f)));
    return r;
}

// Diagonal white stripes over a bar, so the rival's side reads apart from the
// player's without its colour (the colour-safe option).
Recipe Stripes() {
    Recipe r = Sized(780, 66);
    // Each stripe climbs 66 while moving 66 right, so the first starts one bar height left of 0 to
    // cover the top left corner. A step of 44 is about 31 across the slant; with stripes 24 thick,
    // gaps of about 7 remain.
    for (float x = -66; x < 780; x += 44) r.figure.Stroke({{x, 66}, {x + 66, 0}}, 12, Paint::Solid(Hex(0xffffff)));
    return r;
}

// The result ribbon: a wide band with folded tails.
Recipe Ribbon(Color c) {
    Recipe r = Sized(640, 220);
    Figure& f = r.figure;
    Color dark = Shade(c, -0.35f);
    for (float side : {-1.f, 1.f}) {
        // The tails start at x 70 and 570 and reach 66 outwards, to 4 and 636, with a notch at 40.
        float x = 320 + side * 250;
        f.Polygon({{x, 70}, {x + side * 66, 70}, {x + side * 40, 120}, {x + side * 66, 170}, {x, 170}},
                  Paint::Solid(dark));
    }
    // Added after the tails to cover their inner ends: the band spans 58 to 582, hiding 12 units
    // of each.
    f.Box({320, 110}, {262, 62}, 22, Gloss(c, 48, 172)).Outline(dark, 5);
    DropShadow(f, 6, 6);
    Shine(f, {320, 82}, {230, 16});
    for (float x : {92.f, 548.f}) f.Polygon(Figure::StarPoints({x, 110}, 22, 9, 5), Paint::Solid(Hex(0xfff3bf)));
    return r;
}

// Soft rays behind the winner.
Recipe Rays() {
    Recipe r = Sized(512, 512);
    Figure& f = r.figure;
    // Glow and rays share one centre and radius, and both fade to alpha 0 at 250, inside the
    // picture's half size of 256, so no hard edge shows.
    f.Circle({256, 256}, 250, Paint::Radial(Hex(0xfff3bf, 0.75f), Hex(0xffd43b, 0), {256, 256}, 250));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, each 11.25 degrees wide.
        float a = i * kPi / 6, b = a + kPi / 16;
        f.Polygon({{256, 256}, {256 + 250 * std::cos(a), 256 + 250 * std::sin(a)}, {256 + 250 * std::cos(b), 256 + 250 * std::sin(b)}},
                  Paint::Radial(Hex(0xffffff, 0.55f), Hex(0xffe066, 0), {256, 256}, 250));
    }
    return r;
}

// Paper confetti falling over the result.
Recipe Confetti() {
    Recipe r = Sized(512, 512);
    static const unsigned colours[] = {0xff6fa8, 0x4dabf7, 0xffd43b, 0x69db7c, 0xb197fc, 0xff922b};
    for (int i = 0; i < 64; ++i) {
        // A fixed scatter instead of random numbers, so each build gives the same picture. Piece 1
        // lands at x 140, y 82. The steps 97 and 53 share no factor with 488, so no two of the 64
        // pieces have the same x or y.
        float x = std::fmod(i * 97.f + 31, 488) + 12, y = std::fmod(i * 53.f + 17, 488) + 12;
        // A box looks the same after half a turn, so angles below 180 are enough.
        r.figure.Box({x, y}, {14, 6}, 3, Paint::Solid(Hex(colours[i % 6])), static_cast<float>(i * 37 % 180));
    }
    return r;
}

// A round "VS" mark between the two sides.
Recipe Versus() {
    Recipe r = Sized(128, 128);
    Figure& f = r.figure;
    f.Circle({64, 62}, 56, Paint::Vertical(Hex(0xffe066), Hex(0xff922b), 8, 118)).Outline(Hex(0xffffff), 6);
    DropShadow(f, 4, 4);
    return r;
}

// The camera of the live mode's photo panel.
Recipe Camera() {
    Recipe r = Sized(160, 128);
    Figure& f = r.figure;
    f.Box({80, 72}, {70, 46}, 16, Gloss(Hex(0xff6fa8), 26, 118)).Outline(Line(Hex(0xff6fa8)), 4);
    f.Box({56, 24}, {22, 10}, 5, Paint::Solid(Line(Hex(0xff6fa8))));
    f.Circle({80, 74}, 32, Paint::Solid(Hex(0xffffff))).Outline(Line(Hex(0xff6fa8)), 4);
    // The gradient's centre sits 8 left of and 8 above the lens centre, which puts the bright spot
    // off centre like a reflection.
    f.Circle({80, 74}, 20, Paint::Radial(Hex(0x74c0fc), Hex(0x1c3d5a), {72, 66}, 26));
    return r;
}

// A girl's outline in a dress: grey to wait for pieces, coloured as they come.
Recipe Silhouette(int id, bool filled) {
    // Read only for a filled figure; the grey ones look alike for every id.
    static const unsigned fills[kRewardFigures] = {0xff6fa8, 0x4dabf7, 0x9775fa};
    Recipe r = Sized(360, 620);
    Figure& f = r.figure;
    Color c = filled ? Hex(fills[id]) : Hex(0xd9cfe0);
    Paint body = filled ? Gloss(c, 20, 600) : Paint::Solid(c);
    // Both states use the same coordinates, so a filled figure lines up with its grey one. Order
    // matters once filled: the face must come after the hair, or the hair would cover it.
    f.Ellipse({180, 96}, {84, 90}, body);                                   // hair
    f.Circle({180, 110}, 58, filled ? Paint::Solid(Skin()) : body);         // face
    f.Box({180, 196}, {22, 20}, 8, filled ? Paint::Solid(Skin()) : body);   // neck
    // Starts at y 212, over the last 4 units of the neck, so no gap shows between them.
    f.Polygon({{120, 212}, {240, 212}, {262, 330}, {318, 520}, {42, 520}, {98, 330}}, body);  // dress
    for (float x : {140.f, 220.f}) f.Box({x, 560}, {16, 44}, 10, filled ? Paint::Solid(Skin()) : body);  // legs
    for (float side : {-1.f, 1.f})
        f.Stroke({{180 + side * 62, 222}, {180 + side * 110, 330}, {180 + side * 118, 420}}, 17, filled ? Paint::Solid(Skin()) : body);
    if (filled) Shine(f, {180, 300}, {60, 40}, 0.3f);
    return r;
}

}  // namespace

// Builds only the list of shapes for a name; an unknown name gives nullopt.
std::optional<Recipe> LiveRecipe(std::string_view name) {
    if (name == "live/pill") return LivePill();
    if (name == "live/bar_a") return BarFill(Hex(0xff5c9a));
    if (name == "live/bar_b") return BarFill(Hex(0x4c8dff));
    if (name == "live/banner_win") return Ribbon(Hex(0xffb703));
    if (name == "live/banner_lose") return Ribbon(Hex(0x748ffc));
    if (name == "live/rays") return Rays();
    if (name == "live/stripes") return Stripes();
    if (name == "live/confetti") return Confetti();
    if (name == "live/vs") return Versus();
    if (name == "live/camera") return Camera();
    int i = 0;
    if (IndexAfter(name, "reward/silhouette/", kRewardFigures, i)) return Silhouette(i, false);
    if (IndexAfter(name, "reward/fill/", kRewardFigures, i)) return Silhouette(i, true);
    return std::nullopt;
}

// Must stay in step with the names LiveRecipe answers to: a new picture needs an entry in both.
std::vector<std::string> LiveSpriteNames() {
    std::vector<std::string> names = {"live/pill", "live/bar_a", "live/bar_b", "live/banner_win", "live/banner_lose",
                                      "live/rays", "live/stripes", "live/confetti", "live/vs", "live/camera"};
    for (int i = 0; i < kRewardFigures; ++i) {
        names.push_back("reward/silhouette/" + std::to_string(i));
        names.push_back("reward/fill/" + std::to_string(i));
    }
    return names;
}

}  // namespace stylora::art
