/*
 * Draws the clothes, hair and accessories of a look set as vector figures. PieceFigure asks LookOf
 * for the set's colours and style number, then hands that Look to the one function that draws the
 * wanted slot. The style number picks the shapes within each slot, while the colours fill them, so
 * the pieces of one set match. Nothing is stored between calls: the same set and slot lead to the
 * same steps each time.
 */
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/Style.h"
#include "art/Wardrobe.h"
#include "platform/Errors.h"

namespace stylora::art {
namespace {

using namespace style;
constexpr float kPi = std::numbers::pi_v<float>;

// What a look set's pieces share: the topic's colours and a style number.
struct Look {
    // The main colour, the contrast colour for details, the hair colour, and the outline used on
    // garments; Hair works out its own outline from the hair colour.
    Color cloth, trim, hair, line;
    // Variants 0 and 3 are striped, 1 and 4 smooth, 2 and 5 dotted. The range from top to bottom
    // matters only to the smooth fabric; the patterns ignore it.
    Paint Fabric(float top, float bottom) const {
        switch (variant % 3) {
            case 0: return Paint{Paint::Kind::Stripes, cloth, Shade(cloth, 0.45f), {0, 0}, {1, 1}, 6};
            case 1: return Gloss(cloth, top, bottom);
            default: return Paint{Paint::Kind::Dots, cloth, Shade(trim, 0.3f), {0, 0}, {0, 1}, 11};
        }
    }
    int variant;  // 0..5, from the set's number and topic
};

Look LookOf(std::string_view lookSet) {
    if (lookSet == kPlainLook) {
        Look plain;
        plain.cloth = Hex(0xf8f9fa);
        plain.trim = Hex(0x5c7cfa);
        plain.hair = Hex(0x6b4226);
        plain.line = Hex(0xadb5bd);
        // The same number also gives a sleeveless top, sneakers (1 % 4) and a skirt with a
        // waistband button (1 % 2).
        plain.variant = 1;  // smooth fabric, a ponytail, a plain cut
        return plain;
    }
    // A negative topic falls back to topic 0 and a number below 1 to set 1, so the indexes below
    // cannot go negative.
    int topic = std::max(0, TopicOfLookSet(lookSet));
    int n = std::max(1, LookSetNumber(lookSet));
    const Palette& p = TopicPalette(topic);
    Look look;
    // Cloth and trim lie two places apart in the palette and wrap round: set 1 takes garments 0
    // and 2, set 4 takes garments 3 and 0. The palette must hold at least five garment colours and
    // three hair colours.
    look.cloth = p.garments[(n - 1) % 5];
    // If both places hold the same colour the accent steps in, as trim in the cloth's own colour
    // would not stand out.
    look.trim = p.garments[(n + 1) % 5] == look.cloth ? p.accent : p.garments[(n + 1) % 5];
    look.hair = p.hair[(n - 1) % 3];
    look.line = Line(look.cloth);
    // Adding the topic shifts the styles, so set 1 of two neighbouring topics differs in shape as
    // well as colour. Set 3 of topic 5 gives (2 + 5) % 6 = 1.
    look.variant = (n - 1 + topic) % 6;
    return look;
}

// Returns the points of a wavy edge from x0 to x1, both ends included, with six steps to each
// scallop. The absolute sine makes every wave hang below y: with a count of 4, step 3 of 24
// reaches the full depth and step 6 is back at y. x0 may be the larger one, for an edge drawn
// right to left. The count must be at least 1, since it is also the divisor.
std::vector<Vec2> Scallops(float x0, float x1, float y, float depth, int count) {
    std::vector<Vec2> out;
    for (int i = 0; i <= count * 6; ++i) {
        float t = static_cast<float>(i) / (count * 6);
        out.push_back({x0 + (x1 - x0) * t, y + depth * std::fabs(std::sin(t * count * kPi))});
    }
    return out;
}

// The variant chooses only the hair around the head; the crown, fringe and highlight after the
// switch are common to all six.
void Hair(Figure& f, const Look& l) {
    Paint hair = Gloss(l.hair, 6, 96);
    Color line = Line(l.hair);
    switch (l.variant) {
        case 0:  // long and straight
            f.Box({24, 56}, {12, 38}, 10, hair).Outline(line, 2.5f);
            f.Box({76, 56}, {12, 38}, 10, hair).Outline(line, 2.5f);
            break;
        case 1:  // a high ponytail
            f.Stroke(Figure::Curve({70, 18}, {96, 40}, {80, 86}, 14), 9, hair).Outline(line, 2.5f);
            break;
        case 2:  // a bob to the chin
            f.Box({20, 52}, {10, 22}, 10, hair).Outline(line, 2.5f);
            f.Box({80, 52}, {10, 22}, 10, hair).Outline(line, 2.5f);
            break;
        case 3:  // curls
            for (int i = 0; i < 7; ++i) {
                // The angles go from 162 to 378 degrees in steps of 36. Past 180 the sine is
                // negative and the minus below turns that into a larger y, so the curls run from
                // the left side, under (50, 80) at the fourth, and up to the right side.
                float a = kPi * (0.9f + i * 0.2f);
                f.Circle({50 + 40 * std::cos(a), 46 - 34 * std::sin(a)}, 12, hair).Outline(line, 2);
            }
            break;
        case 4:  // two buns
            f.Circle({20, 16}, 14, hair).Outline(line, 2.5f);
            f.Circle({80, 16}, 14, hair).Outline(line, 2.5f);
            break;
        default:  // long waves
            f.Polygon({{14, 30}, {8, 60}, {16, 96}, {28, 80}, {26, 40}}, hair).Outline(line, 2.5f);
            f.Polygon({{86, 30}, {92, 60}, {84, 96}, {72, 80}, {74, 40}}, hair).Outline(line, 2.5f);
            break;
    }
    // The crown and fringe, leaving the face free.
    std::vector<Vec2> cap;
    // An arc from (12, 40) over the top at (50, 8) to (88, 40).
    for (int i = 0; i <= 16; ++i) {
        float a = kPi * i / 16;
        cap.push_back({50 - 38 * std::cos(a), 40 - 32 * std::sin(a)});
    }
    // The fringe goes back from right to left and closes the outline where the arc began. Its ends
    // must match the arc's, at x 88 and 12 and y 40.
    for (Vec2 p : Scallops(88, 12, 40, 8, 4)) cap.push_back(p);
    f.Polygon(cap, hair).Outline(line, 2.5f);
    f.Stroke(Figure::Curve({30, 16}, {42, 10}, {54, 12}, 8), 2.5f, Paint::Solid(Hex(0xffffff, 0.45f)));
}

void Shirt(Figure& f, const Look& l) {
    Paint cloth = l.Fabric(14, 90);
    bool sleeves = l.variant != 1;
    bool longSleeves = l.variant == 2 || l.variant == 4;
    if (sleeves) {
        // The lower end of the sleeve; its outer corner lies 6 units higher, which slants the
        // cuff.
        float down = longSleeves ? 80 : 44;
        f.Polygon({{24, 18}, {8, down - 6}, {20, down}, {32, 40}}, cloth).Outline(l.line, 2.5f);
        f.Polygon({{76, 18}, {92, down - 6}, {80, down}, {68, 40}}, cloth).Outline(l.line, 2.5f);
    }
    // Variant 3 is cropped. The trim band at the end is placed from this value, so it stays inside
    // the cloth: 57 to 63 when cropped, 81 to 87 otherwise.
    float hem = l.variant == 3 ? 64 : 88;
    f.Polygon({{24, 16}, {40, 12}, {50, 20}, {60, 12}, {76, 16}, {72, hem}, {28, hem}}, cloth).Outline(l.line, 2.5f);
    if (l.variant == 1) {  // straps of a tank top
        f.Stroke({{34, 4}, {34, 16}}, 2.5f, Paint::Solid(l.trim));
        f.Stroke({{66, 4}, {66, 16}}, 2.5f, Paint::Solid(l.trim));
    }
    if (l.variant == 2 || l.variant == 5)  // a collar
        for (float s : {-1.f, 1.f}) f.Polygon({{50, 20}, {50 + s * 14, 12}, {50 + s * 12, 30}}, Paint::Solid(Hex(0xffffff))).Outline(l.line, 2);
    // One polygon makes both loops of the bow, pinched to 2 units, from y 60 to 62, in the middle.
    if (l.variant == 3) f.Polygon({{50, 60}, {38, 52}, {38, 70}, {50, 62}, {62, 70}, {62, 52}}, Paint::Solid(l.trim)).Outline(l.line, 2);
    if (l.variant == 0 || l.variant == 4) f.Polygon(Figure::StarPoints({50, 50}, 11, 5, 5), Paint::Solid(Hex(0xffffff, 0.9f)));
    f.Box({50, hem - 4}, {22, 3}, 2, Paint::Solid(WithAlpha(l.trim, 0.8f)));
}

void Skirt(Figure& f, const Look& l) {
    Paint cloth = l.Fabric(16, 96);
    // Half the width at the hem, from 22 for variant 0 to 42 for variant 5, so the widest plain
    // skirt spans 8 to 92 of the 100 units.
    float spread = 22 + l.variant * 4.f;
    float hem = l.variant == 3 ? 64 : (l.variant == 5 ? 96 : 84);
    if (l.variant == 4) {  // a tutu: layered scallops
        std::vector<Vec2> tutu = {{30, 20}, {70, 20}};
        // The tutu is 10 units wider on each side than its spread of 38, so it spans 2 to 98.
        // Starting the scallops 10 above the hem lets their lowest points land on it at 84.
        for (Vec2 p : Scallops(50 + spread + 10, 50 - spread - 10, hem - 10, 10, 6)) tutu.push_back(p);
        f.Polygon(tutu, Paint::Vertical(Shade(l.cloth, 0.5f), l.cloth, 20, hem)).Outline(l.line, 2.5f);
    } else {
        // The outline goes from the waist to the right hem corner, then along the hem to the left
        // one. Scallops for variant 2 must therefore run right to left too, or the outline would
        // cross itself.
        std::vector<Vec2> skirt = {{30, 20}, {70, 20}, {50 + spread, hem}};
        if (l.variant == 2)
            for (Vec2 p : Scallops(50 + spread, 50 - spread, hem, 6, 5)) skirt.push_back(p);
        skirt.push_back({50 - spread, hem});
        f.Polygon(skirt, cloth).Outline(l.line, 2.5f);
        // The pleats fan out with the skirt: at spread 22 the outer ones go from x 40 and 60 at
        // the top to 32.4 and 67.6, short of the hem corners at 28 and 72.
        if (l.variant == 0 || l.variant == 5)  // pleats
            for (float x : {-0.5f, 0.f, 0.5f}) f.Stroke({{50 + x * 20, 24}, {50 + x * spread * 1.6f, hem - 4}}, 1.2f, Paint::Solid(WithAlpha(l.line, 0.6f)));
    }
    f.Box({50, 20}, {22, 6}, 3, Paint::Solid(l.trim)).Outline(l.line, 2);  // waistband
    if (l.variant % 2 == 1) f.Circle({50, 20}, 5, Paint::Solid(Hex(0xffd43b))).Outline(l.line, 1.5f);
}

// Draws one shoe around x. Sideways offsets are multiplied by s, so the left shoe is the mirror
// image of the right and both toes point outwards. There are four styles for six variants, so 4
// repeats the heels and 5 the sneakers.
void Shoe(Figure& f, const Look& l, float x, bool left) {
    float s = left ? -1.f : 1.f;
    Paint leather = Gloss(l.cloth, 30, 90);
    switch (l.variant % 4) {
        case 0:  // heels: a pointed pump on a thin heel
            f.Box({x - 12 * s, 78}, {2.5f, 9}, 1.5f, Paint::Solid(l.line), -8 * s);
            f.Polygon({{x - 16 * s, 62}, {x + 2 * s, 70}, {x + 22 * s, 80}, {x + 20 * s, 86}, {x - 2 * s, 84}, {x - 16 * s, 72}},
                      leather).Outline(l.line, 2.5f);
            f.Circle({x - 2 * s, 70}, 3, Paint::Solid(l.trim));
            break;
        case 1:  // sneakers
            f.Box({x + 4 * s, 74}, {20, 12}, 10, leather).Outline(l.line, 2.5f);
            f.Box({x + 4 * s, 86}, {21, 3}, 2, Paint::Solid(Hex(0xffffff))).Outline(l.line, 1.5f);
            f.Stroke({{x - 4 * s, 68}, {x + 8 * s, 66}}, 1.5f, Paint::Solid(Hex(0xffffff)));
            break;
        case 2:  // boots
            f.Box({x, 48}, {11, 34}, 6, leather).Outline(l.line, 2.5f);
            f.Box({x + 6 * s, 80}, {17, 8}, 7, leather).Outline(l.line, 2.5f);
            f.Box({x, 18}, {12, 4}, 2, Paint::Solid(l.trim));
            break;
        default:  // mary janes with a strap
            f.Box({x + 2 * s, 76}, {19, 11}, 9, leather).Outline(l.line, 2.5f);
            f.Stroke({{x - 12 * s, 70}, {x + 14 * s, 70}}, 2, Paint::Solid(l.trim));
            f.Circle({x + 10 * s, 70}, 2.5f, Paint::Solid(Hex(0xffd43b)));
            break;
    }
}

void Hat(Figure& f, const Look& l) {
    Paint cloth = Gloss(l.cloth, 10, 90);
    switch (l.variant) {
        case 0:  // a bow
            f.Polygon({{50, 50}, {14, 28}, {10, 72}}, cloth).Outline(l.line, 2.5f);
            f.Polygon({{50, 50}, {86, 28}, {90, 72}}, cloth).Outline(l.line, 2.5f);
            f.Circle({50, 50}, 10, Paint::Solid(l.trim)).Outline(l.line, 2.5f);
            break;
        case 1:  // a crown
            // The crown is gold in every set; only its gem takes the cloth colour.
            f.Polygon({{16, 76}, {16, 36}, {32, 54}, {50, 24}, {68, 54}, {84, 36}, {84, 76}}, Gloss(Hex(0xffd43b), 24, 76)).Outline(Hex(0xe67700), 2.5f);
            f.Circle({50, 62}, 6, Paint::Solid(l.cloth));
            break;
        case 2:  // a beret
            f.Ellipse({50, 56}, {40, 20}, cloth).Outline(l.line, 2.5f);
            f.Circle({50, 34}, 5, Paint::Solid(l.trim));
            break;
        case 3:  // a top hat
            f.Ellipse({50, 78}, {42, 8}, cloth).Outline(l.line, 2.5f);
            f.Box({50, 48}, {24, 30}, 4, cloth).Outline(l.line, 2.5f);
            f.Box({50, 68}, {24, 5}, 1, Paint::Solid(l.trim));
            break;
        case 4:  // a cap with a peak
            f.Ellipse({44, 60}, {34, 26}, cloth).Outline(l.line, 2.5f);
            f.Box({40, 76}, {50, 6}, 5, Paint::Solid(l.trim)).Outline(l.line, 2);
            break;
        default:  // a flower crown
            f.Stroke(Figure::Curve({10, 60}, {50, 40}, {90, 60}, 12), 3, Paint::Solid(Hex(0x69db7c)));
            for (int i = 0; i < 5; ++i) {
                // Five flowers from x 18 to 82 follow the bend of the stem: y is 54 at both ends
                // and 46 at the middle one. Trim and cloth colours alternate, with trim at the
                // ends.
                Vec2 c{18 + i * 16.f, 54 - 8 * std::sin(kPi * i / 4)};
                f.Polygon(Figure::StarPoints(c, 9, 5, 5), Paint::Solid(i % 2 ? l.cloth : l.trim)).Outline(l.line, 1.5f);
                f.Circle(c, 2.5f, Paint::Solid(Hex(0xffe066)));
            }
            break;
    }
}

void Face(Figure& f, const Look& l) {
    switch (l.variant) {
        case 0:  // round glasses
        case 3:
            // The lenses are mostly transparent, so the eyes stay visible. Their inner edges lie
            // at x 45 and 55, just where the bridge below starts and ends.
            for (float x : {30.f, 70.f}) f.Circle({x, 50}, 15, Paint::Solid(Hex(0xe7f5ff, 0.35f))).Outline(l.cloth, 4);
            f.Stroke(Figure::Curve({45, 48}, {50, 44}, {55, 48}, 6), 2.5f, Paint::Solid(l.cloth));
            break;
        case 1:  // heart sunglasses
            for (float x : {30.f, 70.f}) f.Polygon(Figure::HeartPoints({x, 50}, 32), Paint::Vertical(l.cloth, Shade(l.cloth, -0.5f), 36, 64)).Outline(l.line, 2.5f);
            f.Stroke({{44, 46}, {56, 46}}, 2, Paint::Solid(l.line));
            break;
        case 2:  // a masquerade mask
            f.Box({50, 50}, {40, 14}, 13, Gloss(l.cloth, 36, 64)).Outline(l.line, 2.5f);
            for (float x : {32.f, 68.f}) f.Ellipse({x, 50}, {9, 6}, Paint::Solid(Hex(0x1b0b2e)));
            f.Polygon(Figure::StarPoints({86, 34}, 8, 3, 4), Paint::Solid(l.trim));
            break;
        case 4:  // star stickers and blush
            for (Vec2 c : {Vec2{24, 60}, Vec2{76, 60}}) f.Ellipse(c, {10, 6}, Paint::Solid(Hex(0xff8fab, 0.6f))).Soft(2);
            f.Polygon(Figure::StarPoints({80, 44}, 8, 3.5f, 5), Paint::Solid(l.trim)).Outline(l.line, 1.5f);
            f.Polygon(Figure::StarPoints({20, 44}, 6, 2.5f, 5), Paint::Solid(l.cloth)).Outline(l.line, 1.5f);
            break;
        default:  // sparkly earrings
            for (float x : {12.f, 88.f}) {
                f.Stroke({{x, 44}, {x, 60}}, 1.5f, Paint::Solid(Hex(0xadb5bd)));
                // The gradient from 59 to 77 is the gem's centre at 68 plus and minus its radius
                // of 9, so move these together.
                f.Polygon(Figure::RegularPoints({x, 68}, 9, 4), Gloss(l.cloth, 59, 77)).Outline(l.line, 2);
            }
            break;
    }
}

}  // namespace

// The two special cases of the plain look come before the general choice of slot. An empty figure
// is a valid answer there and not an error.
Figure PieceFigure(std::string_view lookSet, std::string_view slot) {
    Figure f;
    const Look look = LookOf(lookSet);
    const bool plain = lookSet == kPlainLook;
    if (plain && (slot == "Hat" || slot == "Face")) return f;  // nothing on her head or face
    if (plain && slot == "Skirts") {
        // The plain look's cloth is white for the shirt, so the skirt works on a copy with its own
        // cloth and outline. The trim is already this blue, which makes the waistband match.
        Look denim = look;
        denim.cloth = Hex(0x5c7cfa);
        denim.line = Line(denim.cloth);
        Skirt(f, denim);
        return f;
    }
    if (slot == "Hair") Hair(f, look);
    else if (slot == "Shirt") Shirt(f, look);
    else if (slot == "Skirts") Skirt(f, look);
    else if (slot == "Shoes") Shoe(f, look, 30, true), Shoe(f, look, 70, false);
    else if (slot == "Hat") Hat(f, look);
    else if (slot == "Face") Face(f, look);
    else throw LookupError("no clothing slot named \"" + std::string(slot) + "\"");
    return f;
}

}  // namespace stylora::art
