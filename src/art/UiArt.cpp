/*
 * Builds the fixed UI sprites in code. UiRecipe looks a name up in one table of builder functions
 * and runs the match, which makes a fresh Recipe. Builders size it through Sized or start from a
 * shared body such as RoundButton, then add shapes in paint order, later ones on top. DropShadow
 * copies the last shape added, so its place among the calls decides what casts the shadow.
 * Coordinates are figure units, one per pixel, with y growing downwards.
 */
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "art/Recipe.h"
#include "art/Style.h"

namespace stylora::art {
namespace {

using namespace style;
constexpr float kPi = std::numbers::pi_v<float>;

// Sets the figure's units equal to its pixels, so builders can write shape coordinates in pixels.
// pixelsPerUnit keeps its default of 100, so a 128-pixel sprite is 1.28 world units wide.
Recipe Sized(int w, int h, int border = 0) {
    Recipe r;
    r.width = w, r.height = h, r.border = border;
    r.figure.width = static_cast<float>(w), r.figure.height = static_cast<float>(h);
    return r;
}

// A 9-slice rounded box with a shadow, a gradient, an outline and a shine.
Recipe GlossyBox(Color fill, int w, int h, float radius, bool shine = true) {
    // The border has to reach past the rounding, or widening the sprite would distort its corners:
    // with radius 40 the left corners end at 6 + 40 = 46, and the border is 48.
    Recipe r = Sized(w, h, static_cast<int>(radius) + 8);
    Figure& f = r.figure;
    // Sits 3 units above the middle to leave room for the shadow. At height 112 the box spans y 5
    // to 101, and the shadow, 5 lower, ends at 106 before its blur.
    Vec2 c{w / 2.f, h / 2.f - 3}, half{w / 2.f - 6, h / 2.f - 8};
    f.Box(c, half, radius, Gloss(fill, c.y - half.y, c.y + half.y)).Outline(Line(fill), 4);
    // Must come before the shine, or the streak would cast the shadow instead of the box.
    DropShadow(f, 5, 4);
    if (shine) Shine(f, {c.x, c.y - half.y * 0.45f}, {half.x - radius * 0.6f, half.y * 0.32f});
    return r;
}

Recipe Panel() {
    Recipe r = Sized(128, 128, 48);
    Figure& f = r.figure;
    f.Box({64, 62}, {56, 54}, 36, Paint::Vertical(Hex(0xffffff), Hex(0xfff0f6), 8, 116)).Outline(Hex(0xf3b6cf), 4);
    DropShadow(f, 4, 5);
    return r;
}

// Size 96 gives a disc of radius 41 centred at (48, 46), size 128 one of radius 57 at (64, 62).
// Callers place their marks by these numbers, so a change of offset or radius here means moving
// those too.
Recipe RoundButton(Color fill, int size) {
    Recipe r = Sized(size, size);
    Figure& f = r.figure;
    float c = size / 2.f, rad = size / 2.f - 7;
    f.Circle({c, c - 2}, rad, Gloss(fill, c - rad, c + rad)).Outline(Line(fill), 4);
    DropShadow(f, 4, 4);
    // The fade spans exactly the ellipse's own height, from 0.75 to 0.15 of the radius above c, so
    // the highlight is gone by its lower edge.
    f.Ellipse({c, c - rad * 0.45f}, {rad * 0.6f, rad * 0.3f}, Paint::Vertical(Hex(0xffffff, 0.5f), Hex(0xffffff, 0), c - rad * 0.75f, c - rad * 0.15f));
    return r;
}

// A gradient passed as fill must have bounds that suit h, such as 0 to 40 for a height of 40. The
// corner radius equals the half height, which makes the ends half circles; at height 40 the border
// of 16 leaves 8 rows to stretch.
Recipe Pill(Paint fill, Color outline, int w, int h) {
    // The slices stop short of the middle: a band a few rows high stretches, not a single seam row.
    Recipe r = Sized(w, h, h / 2 - 4);
    r.figure.Box({w / 2.f, h / 2.f}, {w / 2.f - 2, h / 2.f - 2}, h / 2.f - 2, fill).Outline(outline, 3);
    return r;
}

// A round pink button with a two-tone plate inside its rim, pale above and deep
// plum below: a piece of any shade, pink, white, pale or dark, has a good part of
// its shape against the half it stands out on.
Recipe PlateButton() {
    Recipe r = RoundButton(Pink(), 128);
    // Radius 47 inside the button's 57 leaves a pink ring of 10 units. The change from pale to
    // plum is packed into y 46 to 78, 16 units either side of the centre.
    r.figure.Circle({64, 62}, 47, Paint::Vertical(Hex(0xfff4f8), Hex(0x4a2150), 46, 78)).Outline(Hex(0xe7a3c4), 3);
    return r;
}

Recipe Toggle(bool on) {
    Recipe r = Sized(128, 72);
    Figure& f = r.figure;
    Color track = on ? Hex(0x51cf66) : Hex(0xced4da);
    f.Box({64, 36}, {58, 28}, 28, Gloss(track, 8, 64)).Outline(Line(track), 3);
    // The two places mirror each other about x = 64 and keep the knob 7 units from the track's
    // end: 36 - 23 = 13 against 6, and 92 + 23 = 115 against 122.
    float knob = on ? 92 : 36;
    f.Circle({knob, 36}, 23, Paint::Vertical(Hex(0xffffff), Hex(0xf1f3f5), 13, 59)).Outline(Hex(0xadb5bd), 2);
    // Only the knob casts this shadow, as the track was added before it.
    DropShadow(f, 3, 3);
    return r;
}

Recipe Close() {
    Recipe r = RoundButton(Hex(0xff6b81), 96);
    r.figure.Stroke({{34, 32}, {62, 60}}, 6, Paint::Solid(Hex(0xffffff)));
    r.figure.Stroke({{62, 32}, {34, 60}}, 6, Paint::Solid(Hex(0xffffff)));
    return r;
}

// The verdict's marks: a green disc with a tick, a red one with a cross, told
// apart by their shapes as well as their colours.
Recipe Right() {
    Recipe r = RoundButton(Hex(0x2f9e44), 96);
    r.figure.Stroke({{28, 48}, {42, 62}}, 9, Paint::Solid(Hex(0xffffff)));
    r.figure.Stroke({{42, 62}, {68, 34}}, 9, Paint::Solid(Hex(0xffffff)));
    return r;
}

Recipe Wrong() {
    Recipe r = RoundButton(Hex(0xe03131), 96);
    // The same cross as in Close, but 9 thick instead of 6 to match the weight of the tick in
    // Right.
    r.figure.Stroke({{34, 32}, {62, 60}}, 9, Paint::Solid(Hex(0xffffff)));
    r.figure.Stroke({{62, 32}, {34, 60}}, 9, Paint::Solid(Hex(0xffffff)));
    return r;
}

Recipe Badge() {
    Recipe r = Sized(64, 64);
    r.figure.Circle({32, 32}, 26, Gloss(Hex(0xfa5252), 6, 58)).Outline(Hex(0xffffff), 5);
    DropShadow(r.figure, 2, 2);
    return r;
}

Recipe Heart() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Polygon(Figure::HeartPoints({48, 50}, 80), Gloss(Hex(0xff4d8d), 14, 86)).Outline(Hex(0xc2255c), 4);
    DropShadow(f, 3, 3);
    // Added after the shadow, so that the heart and not this highlight is what gets copied.
    f.Ellipse({32, 34}, {10, 7}, Paint::Solid(Hex(0xffffff, 0.6f)));
    return r;
}

Recipe Star() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Polygon(Figure::StarPoints({48, 51}, 42, 19, 5), Gloss(Hex(0xffd43b), 10, 90)).Outline(Hex(0xe67700), 4);
    DropShadow(f, 3, 3);
    f.Ellipse({40, 36}, {8, 5}, Paint::Solid(Hex(0xffffff, 0.55f)));
    return r;
}

// The mark under the stage's current slot symbol: a white point aimed up at it, which tells
// the slot apart by shape as well as by its green.
Recipe Pointer() {
    Recipe r = Sized(64, 48);
    Figure& f = r.figure;
    f.Polygon({{32, 7}, {57, 39}, {7, 39}}, Paint::Vertical(Hex(0xffffff), Hex(0xffe3f1), 7, 39)).Outline(Ink(), 5);
    DropShadow(f, 3, 3);
    return r;
}

Recipe Eye() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    std::vector<Vec2> lid;
    // The upper lid runs left to right as half a sine wave: i = 12 gives (48, 22), the top of the
    // arch.
    for (int i = 0; i <= 24; ++i) lid.push_back({8 + 80.f * i / 24, 48 - 26 * std::sin(kPi * i / 24)});
    // The lower lid runs back from right to left, with i = 12 at (48, 74). It skips i = 24 and i =
    // 0 because the first pass already added both corners.
    for (int i = 23; i > 0; --i) lid.push_back({8 + 80.f * i / 24, 48 + 26 * std::sin(kPi * i / 24)});
    f.Polygon(lid, Paint::Solid(Hex(0xffffff))).Outline(Ink(), 5);
    f.Circle({48, 48}, 17, Paint::Radial(Hex(0x9775fa), Hex(0x5f3dc4), {48, 48}, 17));
    f.Circle({48, 48}, 8, Paint::Solid(Hex(0x1b0b2e)));
    f.Circle({54, 41}, 5, Paint::Solid(Hex(0xffffff)));
    return r;
}

Recipe Video() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Box({40, 50}, {30, 22}, 8, Gloss(Hex(0xff922b), 28, 72)).Outline(Hex(0xd9480f), 4);
    f.Polygon({{68, 42}, {88, 30}, {88, 70}, {68, 58}}, Gloss(Hex(0xff922b), 30, 70)).Outline(Hex(0xd9480f), 4);
    f.Polygon({{32, 38}, {52, 50}, {32, 62}}, Paint::Solid(Hex(0xffffff)));
    return r;
}

Recipe Lock() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    // Drawn first so that the body hides its ends: they stop at y = 48, while the body starts at
    // 38.
    f.Stroke(Figure::Curve({30, 48}, {48, 2}, {66, 48}, 16), 7, Paint::Solid(Hex(0xadb5bd))).Outline(Hex(0x495057), 3);
    f.Box({48, 62}, {30, 24}, 8, Gloss(Hex(0xfcc419), 38, 86)).Outline(Hex(0xe67700), 4);
    DropShadow(f, 3, 3);
    f.Circle({48, 58}, 6, Paint::Solid(Hex(0x7a4b0b)));
    f.Box({48, 68}, {3, 8}, 2, Paint::Solid(Hex(0x7a4b0b)));
    return r;
}

// Icons are a deep berry glyph with a white rim, so they read on white panels and pink buttons.
Paint Glyph() { return Paint::Vertical(Hex(0xb5179e), Hex(0x7b2cbf), 10, 86); }
Color Rim() { return Hex(0xffffff); }

// The glyph gradient is fixed in figure units, not per shape, so stems, beam and heads share one
// colour at the same height. Each head is centred 10 units left of its stem and reaches 13 to the
// side, so the two overlap.
Recipe IconMusic() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Stroke({{38, 70}, {38, 20}, {74, 12}, {74, 62}}, 5, Glyph()).Outline(Rim(), 2);
    f.Stroke({{38, 22}, {74, 14}}, 7, Glyph());
    f.Ellipse({28, 72}, {13, 10}, Glyph()).Outline(Rim(), 2);
    f.Ellipse({64, 64}, {13, 10}, Glyph()).Outline(Rim(), 2);
    return r;
}

Recipe IconSound() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Polygon({{14, 36}, {32, 36}, {52, 18}, {52, 78}, {32, 60}, {14, 60}}, Glyph()).Outline(Rim(), 3);
    f.Stroke(Figure::Curve({62, 34}, {72, 48}, {62, 62}), 4, Glyph());
    f.Stroke(Figure::Curve({72, 24}, {90, 48}, {72, 72}), 4, Glyph());
    return r;
}

Recipe IconVibration() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Box({48, 48}, {18, 32}, 7, Glyph()).Outline(Rim(), 3);
    f.Box({48, 46}, {12, 22}, 3, Paint::Solid(Hex(0xf3d9fa)));
    f.Stroke({{18, 30}, {10, 40}, {18, 50}, {10, 60}}, 3, Glyph());
    f.Stroke({{78, 30}, {86, 40}, {78, 50}, {86, 60}}, 3, Glyph());
    return r;
}

Recipe IconSettings() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    std::vector<Vec2> gear;
    for (int i = 0; i < 48; ++i) {
        float a = 2 * kPi * i / 48;
        // Integer division groups the points in threes: i = 0 to 2 lie on the tooth radius 40, 3
        // to 5 in the gap at 31, and so on, giving 16 groups and 8 teeth. The point count must
        // stay a multiple of 6 for the last gap to meet the first tooth evenly.
        float rad = (i / 3) % 2 == 0 ? 40.f : 31.f;
        gear.push_back({48 + rad * std::cos(a), 48 + rad * std::sin(a)});
    }
    f.Polygon(gear, Glyph()).Outline(Rim(), 3);
    f.Circle({48, 48}, 13, Paint::Solid(Hex(0xffffff)));
    return r;
}

Recipe IconShare() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    // The line goes down first so that the discs and their rims cover its ends and its bend.
    f.Stroke({{70, 22}, {28, 48}, {70, 74}}, 5, Glyph());
    for (Vec2 c : {Vec2{70, 22}, Vec2{28, 48}, Vec2{70, 74}}) f.Circle(c, 13, Glyph()).Outline(Rim(), 3);
    return r;
}

Recipe IconExit() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    f.Box({36, 48}, {22, 36}, 5, Glyph()).Outline(Rim(), 3);
    f.Circle({48, 50}, 3.5f, Paint::Solid(Hex(0xffffff)));
    // Painted over the door so that the arrow seems to leave it: the shaft starts at x = 54,
    // inside the door's edge at 58, and ends at 86 beneath the arrowhead.
    f.Stroke({{54, 48}, {86, 48}}, 5, Paint::Solid(Hex(0xff6b81))).Outline(Rim(), 2);
    f.Polygon({{76, 34}, {92, 48}, {76, 62}}, Paint::Solid(Hex(0xff6b81))).Outline(Rim(), 2);
    return r;
}

Recipe PenIcon() {
    Recipe r = Sized(96, 96);
    Figure& f = r.figure;
    // Tilted by 45 degrees, the shaft ends about 34 * 0.71 = 24 units from its centre in x and y,
    // near (26, 70) and (74, 22). The nib and the small pink box are placed by those points, so
    // move all three together.
    f.Box({50, 46}, {12, 34}, 4, Gloss(Hex(0xffa8cc), 12, 80), 45).Outline(Ink(), 3);
    f.Polygon({{14, 82}, {20, 62}, {34, 76}}, Paint::Solid(Hex(0xffe8cc))).Outline(Ink(), 3);
    f.Box({72, 24}, {12, 8}, 3, Paint::Solid(Hex(0xf06595)), 45).Outline(Ink(), 3);
    return r;
}

Recipe Touch() {
    Recipe r = Sized(128, 128);
    r.figure.Circle({64, 64}, 44, Paint::Radial(Hex(0xffffff, 0), Hex(0xffffff, 0.5f), {64, 64}, 44)).Soft(6);
    // The fill has alpha 0, so only the outline shows, as a ring around the soft glow.
    r.figure.Circle({64, 64}, 46, Paint::Solid(Hex(0xffffff, 0))).Outline(Hex(0xffffff, 0.9f), 6);
    return r;
}

Recipe Sparkle() {
    Recipe r = Sized(96, 96);
    r.figure.Circle({48, 48}, 30, Paint::Radial(Hex(0xfff3bf, 0.8f), Hex(0xfff3bf, 0), {48, 48}, 30)).Soft(4);
    r.figure.Polygon(Figure::StarPoints({48, 48}, 44, 9, 4), Paint::Radial(Hex(0xffffff), Hex(0xffe066), {48, 48}, 44));
    return r;
}

Recipe Bubble() {
    Recipe r = Sized(192, 192);
    Figure& f = r.figure;
    f.Circle({96, 96}, 88, Paint::Radial(Hex(0xffffff, 0.15f), Hex(0xbde0fe, 0.55f), {84, 80}, 92)).Outline(Hex(0xffffff, 0.85f), 4);
    f.Ellipse({66, 56}, {22, 13}, Paint::Solid(Hex(0xffffff, 0.75f)));
    f.Circle({134, 140}, 7, Paint::Solid(Hex(0xffffff, 0.5f)));
    return r;
}

Recipe Hand() {
    Recipe r = Sized(128, 160);
    Figure& f = r.figure;
    Paint skin = Gloss(Skin(), 10, 150);
    f.Box({64, 112}, {36, 38}, 22, skin).Outline(SkinLine(), 4);  // palm
    f.Box({56, 50}, {11, 40}, 11, skin).Outline(SkinLine(), 4);   // pointing finger
    // Folded fingers at x = 70, 83 and 96, drawn over the palm's top edge at y = 74.
    for (int i = 0; i < 3; ++i) f.Box({70 + i * 13.f, 86}, {7, 14}, 7, skin).Outline(SkinLine(), 3);
    f.Box({30, 110}, {9, 20}, 9, skin, -35).Outline(SkinLine(), 4);  // thumb
    f.Box({64, 148}, {30, 10}, 4, Paint::Solid(Hex(0xf06595))).Outline(Hex(0xc2255c), 3);  // cuff
    return r;
}

Recipe Logo() {
    Recipe r = Sized(256, 256);
    Figure& f = r.figure;
    f.Circle({128, 128}, 112, Paint::Radial(Hex(0xffdeeb), Hex(0xf783ac), {110, 100}, 130)).Outline(Hex(0xffffff), 8);
    // Comes straight after the disc; later on, a piece of the dress or a star would cast the
    // shadow instead.
    DropShadow(f, 6, 6);
    // A dress: bodice and a flared skirt.
    f.Polygon({{104, 70}, {152, 70}, {146, 120}, {110, 120}}, Gloss(Hex(0xd6336c), 70, 120)).Outline(Hex(0x862e5c), 4);
    f.Polygon({{110, 118}, {146, 118}, {190, 196}, {66, 196}}, Gloss(Hex(0xe64980), 118, 196)).Outline(Hex(0x862e5c), 4);
    // Covers y 116 to 126 and so hides the seam where the skirt, from 118, overlaps the bodice,
    // which ends at 120.
    f.Box({128, 121}, {22, 5}, 3, Paint::Solid(Hex(0xffd43b)));
    f.Polygon(Figure::StarPoints({188, 66}, 22, 6, 4), Paint::Solid(Hex(0xffffff)));
    f.Polygon(Figure::StarPoints({64, 96}, 14, 4, 4), Paint::Solid(Hex(0xffffff)));
    return r;
}

// The one list behind both lookup and listing, so a new sprite needs just an entry here. It is
// built on the first call and holds builders, not finished recipes, so nothing is drawn until a
// name is asked for. The keys are views of string literals, which live as long as the program.
const std::map<std::string_view, std::function<Recipe()>, std::less<>>& Recipes() {
    static const std::map<std::string_view, std::function<Recipe()>, std::less<>> recipes = {
        {"ui/panel", Panel},
        {"ui/button", [] { return GlossyBox(Pink(), 160, 112, 40); }},
        {"ui/button_green", [] { return GlossyBox(Hex(0x40c057), 160, 112, 40); }},
        {"ui/button_round", [] { return RoundButton(Pink(), 128); }},
        {"ui/button_plate", PlateButton},
        {"ui/badge", Badge},
        {"ui/bar_back", [] { return Pill(Paint::Solid(Hex(0x5a2a4a, 0.35f)), Hex(0xffffff, 0.8f), 96, 40); }},
        {"ui/bar_fill", [] { return Pill(Paint::Vertical(Hex(0xffe066), Hex(0xff8787), 0, 40), Hex(0xffffff, 0.6f), 96, 40); }},
        {"ui/loading_bar_back", [] { return Pill(Paint::Solid(Hex(0xffffff, 0.7f)), Hex(0xd6336c), 96, 48); }},
        {"ui/loading_bar_fill", [] { return Pill(Paint::Vertical(Hex(0xff8fab), Hex(0xd6336c), 0, 48), Hex(0xffffff, 0.7f), 96, 48); }},
        {"ui/toast", [] { return Pill(Paint::Solid(Hex(0x2b1030, 0.82f)), Hex(0xffffff, 0.35f), 128, 80); }},
        {"ui/toggle_on", [] { return Toggle(true); }},
        {"ui/toggle_off", [] { return Toggle(false); }},
        {"ui/close", Close},
        {"ui/right", Right},
        {"ui/wrong", Wrong},
        {"ui/heart", Heart},
        {"ui/eye", Eye},
        {"ui/video", Video},
        {"ui/lock", Lock},
        {"ui/star", Star},
        {"ui/pointer", Pointer},
        {"ui/icon_music", IconMusic},
        {"ui/icon_sound", IconSound},
        {"ui/icon_vibration", IconVibration},
        {"ui/icon_settings", IconSettings},
        {"ui/icon_share", IconShare},
        {"ui/icon_exit", IconExit},
        {"ui/pen", PenIcon},
        {"fx/touch", Touch},
        {"fx/sparkle", Sparkle},
        {"bubble", Bubble},
        {"hand", Hand},
        {"logo", Logo},
    };
    return recipes;
}

}  // namespace

std::optional<Recipe> UiRecipe(std::string_view name) {
    auto& all = Recipes();
    auto it = all.find(name);
    // The match is exact, and an unknown name is an ordinary result here, not an error.
    if (it == all.end()) return std::nullopt;
    return it->second();
}

std::vector<std::string> UiSpriteNames() {
    std::vector<std::string> out;
    // The map keeps its keys sorted, so the names come out in alphabetical order, "bubble" first,
    // and not in the order of the table.
    for (auto& [name, recipe] : Recipes()) out.emplace_back(name);
    return out;
}

}  // namespace stylora::art
