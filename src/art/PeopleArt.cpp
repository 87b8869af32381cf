/*
 * Draws the round portraits and the reaction faces from an index alone, so a given name leads to
 * the same shapes each time. PeopleRecipe reads the index from the sprite name and passes it to
 * Avatar or Emoji. Both start from a square recipe with a filled disc and then add features in
 * painting order, where later shapes cover earlier ones.
 */
#include <cmath>

#include "art/Art.h"
#include "art/Recipe.h"
#include "art/Style.h"

namespace stylora::art {
namespace {

using namespace style;
// The length of the three colour tables in Avatar and also the number of portraits that share a
// hairstyle, so changing it affects both.
constexpr int kTones = 8;

// Recipe and figure get the same size, so one figure unit is one unit of the recipe.
Recipe Square(int size) {
    Recipe r;
    r.width = r.height = size;
    r.figure.width = r.figure.height = static_cast<float>(size);
    return r;
}

// Round portraits of the rivals and commenters: a coloured ring, a face and
// hair. Ring, hair colour, skin tone and hairstyle vary independently, so the
// comment feed rarely shows the same fan twice in a row.
Recipe Avatar(int i) {
    static const unsigned rings[kTones] = {0xf783ac, 0x74c0fc, 0xb197fc, 0x63e6be, 0xffa94d, 0xff8787, 0x9775fa, 0x69db7c};
    static const unsigned hairs[kTones] = {0x3b2314, 0xf4d58d, 0x8a2be2, 0x212529, 0xc92a2a, 0xff8fab, 0x74c0fc, 0x5c3d2e};
    static const unsigned skins[kTones] = {0xffdcc8, 0xf1c27d, 0xffe0bd, 0xc68642, 0xffdcc8, 0xe0ac69, 0xffe0bd, 0x8d5524};
    Recipe r = Square(128);
    Figure& f = r.figure;
    // The factors 3 and 5 have no divisor in common with 8, so a run of eight portraits uses every
    // hair and skin entry once, in different orders. Adding i / kTones shifts the pairing for the
    // next run. Portrait 9 takes ring 1, hair (27 + 1) % 8 = 4 and skin (45 + 1) % 8 = 6.
    Color ring = Hex(rings[i % kTones]), hair = Hex(hairs[(i * 3 + i / kTones) % kTones]),
          skin = Hex(skins[(i * 5 + i / kTones) % kTones]);
    // Portraits 0 to 7 get style 0, 8 to 15 style 1, and 16 to 23 style 2. A higher style would
    // draw just the fringe.
    const int style = i / kTones;  // 0 long, 1 pigtails, 2 a top bun
    f.Circle({64, 64}, 58, Paint::Vertical(Shade(ring, 0.5f), ring, 6, 122)).Outline(Hex(0xffffff), 5);
    // The long hair, pigtails and bun come before the face, so the face hides the parts that reach
    // behind it.
    if (style == 0) f.Ellipse({64, 84}, {40, 50}, Gloss(hair, 34, 124));  // hair behind
    if (style == 1)
        for (float x : {28.f, 100.f}) f.Circle({x, 76}, 17, Gloss(hair, 59, 93)).Outline(Shade(hair, -0.3f), 2);
    if (style == 2) f.Circle({64, 26}, 18, Gloss(hair, 8, 44)).Outline(Shade(hair, -0.3f), 2);
    f.Ellipse({64, 68}, {28, 32}, Paint::Vertical(Shade(skin, 0.2f), skin, 36, 100)).Outline(Shade(skin, -0.3f), 2);
    // The fringe comes after the face because it has to lie on the forehead.
    f.Polygon({{34, 60}, {40, 36}, {64, 28}, {88, 36}, {94, 60}, {78, 46}, {54, 50}}, Gloss(hair, 28, 60));
    for (float x : {53.f, 75.f}) f.Ellipse({x, 70}, {4, 5}, Paint::Solid(Ink()));
    for (float x : {46.f, 82.f}) f.Ellipse({x, 80}, {5, 3}, Paint::Solid(Hex(0xff8fab, 0.6f)));
    f.Stroke(Figure::Curve({56, 84}, {64, 90}, {72, 84}, 6), 2, Paint::Solid(Hex(0xd6336c)));
    // The fill is fully transparent, so only the white ring shows. It is drawn last to restore the
    // rim where hair has crossed it.
    f.Circle({64, 64}, 60, Paint::Solid(Hex(0, 0))).Outline(Hex(0xffffff), 5);
    return r;
}

// Reaction faces for the live comments: smile, laugh, heart eyes, wow, cool, kiss, star eyes, tears,
// wink, tongue out, shy, angel, party, thinking, fire eyes, kiss with hearts.
Recipe Emoji(int i) {
    Recipe r = Square(96);
    Figure& f = r.figure;
    // The gradient centre lies up and left of the disc's centre, so the face looks lit from that
    // corner.
    f.Circle({48, 48}, 42, Paint::Radial(Hex(0xfff3bf), Hex(0xfcc419), {40, 36}, 50)).Outline(Hex(0xe67700), 3);
    Paint ink = Paint::Solid(Hex(0x5c3d2e));
    // Draws the two open eyes with a chosen half height. Expressions with closed or shaped eyes
    // draw their own instead.
    auto eyes = [&](float h) { for (float x : {34.f, 62.f}) f.Ellipse({x, 40}, {4, h}, ink); };
    switch (i) {
        // With y pointing down, a control point below the ends bends the mouth into a smile. Here
        // the middle reaches y = 67 between ends at 60.
        case 0: eyes(6); f.Stroke(Figure::Curve({30, 60}, {48, 74}, {66, 60}), 3, ink); break;
        case 1:
            // The control point is above the ends, so these closed eyes arch upwards, peaking at y
            // = 37.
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
            // The right end is 4 units higher than the left, which makes the smile lopsided.
            f.Stroke(Figure::Curve({34, 62}, {50, 70}, {64, 58}), 3, ink);
            break;
        case 5:
            eyes(5);
            // Both ends share x = 44 and the control is to their right, so the curve bulges
            // sideways as puckered lips.
            f.Stroke(Figure::Curve({44, 58}, {54, 63}, {44, 68}, 6), 3, ink);
            f.Polygon(Figure::HeartPoints({72, 66}, 18), Paint::Solid(Hex(0xf03e3e)));
            break;
        case 6:
            for (float x : {33.f, 63.f}) f.Polygon(Figure::StarPoints({x, 40}, 11, 5, 5), Paint::Solid(Hex(0xff922b)));
            f.Ellipse({48, 64}, {14, 8}, Paint::Solid(Hex(0x862e2e)));
            break;
        case 7:
            // The reverse of the laughing eyes: the control is below the ends, so the lids droop.
            // The mouth below bends the other way for the same reason.
            for (float x : {34.f, 62.f}) f.Stroke(Figure::Curve({x - 7, 38}, {x, 44}, {x + 7, 38}, 6), 3, ink);
            f.Stroke(Figure::Curve({34, 68}, {48, 58}, {62, 68}), 3, ink);
            f.Ellipse({28, 56}, {5, 9}, Paint::Solid(Hex(0x74c0fc)));
            break;
        case 8:  // wink
            f.Ellipse({34, 40}, {4, 6}, ink);
            f.Stroke(Figure::Curve({55, 42}, {62, 36}, {69, 42}, 6), 3, ink);
            f.Stroke(Figure::Curve({32, 60}, {50, 72}, {64, 58}), 3, ink);
            break;
        case 9:  // tongue out
            eyes(6);
            f.Stroke({{32, 60}, {64, 60}}, 3, ink);
            f.Ellipse({54, 68}, {8, 9}, Paint::Solid(Hex(0xff6b81))).Outline(Hex(0xc2255c), 2);
            break;
        case 10:  // shy blush
            for (float x : {34.f, 62.f}) f.Stroke(Figure::Curve({x - 7, 40}, {x, 36}, {x + 7, 40}, 6), 3, ink);
            for (float x : {26.f, 70.f}) f.Ellipse({x, 54}, {9, 5}, Paint::Solid(Hex(0xff6b81, 0.7f)));
            f.Stroke(Figure::Curve({40, 64}, {48, 68}, {56, 64}), 3, ink);
            break;
        case 11:  // angel
            // A transparent ellipse with an outline gives a ring. The outline is drawn inward, so
            // the 4 units come off the radii of 24 and 6 and still leave a narrow hole.
            f.Ellipse({48, 8}, {24, 6}, Paint::Solid(Hex(0, 0))).Outline(Hex(0xffd43b), 4);
            for (float x : {34.f, 62.f}) f.Stroke(Figure::Curve({x - 7, 42}, {x, 36}, {x + 7, 42}, 6), 3, ink);
            f.Stroke(Figure::Curve({34, 60}, {48, 70}, {62, 60}), 3, ink);
            break;
        case 12:  // party
            // The direction from (0, 0) to (1, 1) makes the colour bands of the hat change along
            // the diagonal, every 6 units.
            f.Polygon({{60, 4}, {82, 30}, {56, 26}}, Paint{Paint::Kind::Stripes, Hex(0x4dabf7), Hex(0xff6b81), {0, 0}, {1, 1}, 6});
            eyes(6);
            f.Polygon({{30, 58}, {66, 58}, {48, 76}}, Paint::Solid(Hex(0x862e2e)));
            break;
        case 13:  // thinking
            eyes(5);
            f.Stroke({{38, 64}, {58, 60}}, 3, ink);
            f.Circle({70, 70}, 9, Paint::Solid(Hex(0xffc078))).Outline(Hex(0xe67700), 2);
            break;
        case 14:  // fire eyes
            // The gradient's ends match the flame's tip at 26 and its base at 46, so the full
            // colour range shows.
            for (float x : {33.f, 63.f}) f.Polygon({{x - 8, 46}, {x, 26}, {x + 8, 46}}, Paint::Vertical(Hex(0xffe066), Hex(0xff6b00), 26, 46));
            f.Stroke(Figure::Curve({32, 62}, {48, 74}, {64, 62}), 3, ink);
            break;
        // Takes 15 and would also take any higher index, so a new face needs its own case above.
        default:  // kiss with hearts
            eyes(5);
            f.Circle({48, 66}, 5, Paint::Solid(Hex(0, 0))).Outline(Hex(0x862e2e), 3);
            for (float x : {18.f, 80.f}) f.Polygon(Figure::HeartPoints({x, 22}, 14), Paint::Solid(Hex(0xf03e3e)));
            break;
    }
    // The shine is common to all faces and is painted last, over whatever the case has drawn.
    f.Ellipse({34, 22}, {10, 5}, Paint::Solid(Hex(0xffffff, 0.5f)));
    return r;
}

}  // namespace

// Tries the two prefixes in turn and gives nullopt if neither fits, which tells the caller that
// the name belongs elsewhere.
std::optional<Recipe> PeopleRecipe(std::string_view name) {
    int i = 0;
    if (IndexAfter(name, "avatar/", kAvatars, i)) return Avatar(i);
    if (IndexAfter(name, "emoji/", kEmoji, i)) return Emoji(i);
    return std::nullopt;
}

}  // namespace stylora::art
