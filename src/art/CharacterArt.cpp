/*
 * Describes the cat and the pets as lists of vector shapes and registers them with the sprite
 * library. Each builder fills a Figure back to front, because later shapes are painted over
 * earlier ones. AddCharacterSprites pairs a sprite name with a builder, and AddOnce works out size
 * and key at once but leaves the pixels to a callback. A builder runs once for planning and again
 * whenever that callback paints, so it must return the same shapes each time.
 */
#include "art/CharacterArt.h"

#include <functional>
#include <string>

#include "art/Art.h"
#include "art/Figure.h"
#include "art/Palette.h"
#include "art/Rasterizer.h"
#include "art/Style.h"
#include "platform/Sprite.h"

namespace stylora::art {
namespace {

using namespace style;

Color Fur() { return Hex(0xffb36b); }
Color FurLine() { return Line(Fur()); }

// Sets the coordinate field that the shapes are placed in. These are figure units, not pixels;
// AddOnce multiplies them up.
Figure Sized(float w, float h) {
    Figure f;
    f.width = w, f.height = h;
    return f;
}

// Mirrors one eye about cx, but shifts the white glint to the right on both, as if lit from one
// side. With size 6 an eye has radii 4.8 and 6, and its glint has radius 1.8, moved 1.8 right and
// 2.1 up.
void Eyes(Figure& f, float cx, float y, float spread, float size) {
    for (float x : {cx - spread, cx + spread}) {
        f.Ellipse({x, y}, {size * 0.8f, size}, Paint::Solid(Ink()));
        f.Circle({x + size * 0.3f, y - size * 0.35f}, size * 0.3f, Paint::Solid(Hex(0xffffff)));
    }
}

Figure CatHead() {
    Figure f = Sized(100, 84);
    f.Ellipse({50, 46}, {44, 34}, Gloss(Fur(), 12, 80)).Outline(FurLine(), 2.5f);
    f.Ellipse({50, 58}, {22, 16}, Paint::Solid(Cream()));
    Eyes(f, 50, 42, 17, 6);
    f.Polygon({{46, 52}, {54, 52}, {50, 57}}, Paint::Solid(Pink()));
    f.Stroke(Figure::Curve({42, 62}, {46, 66}, {50, 60}, 6), 1.5f, Paint::Solid(Ink()));
    f.Stroke(Figure::Curve({50, 60}, {54, 66}, {58, 62}, 6), 1.5f, Paint::Solid(Ink()));
    // Two whiskers per side, mirrored by s about x = 50. For s = 1, dy = -3 gives a line from (74,
    // 56.5) rising to (94, 49.5), and dy = 4 a level one at y = 60.
    for (float s : {-1.f, 1.f})
        for (float dy : {-3.f, 4.f}) f.Stroke({{50 + s * 24, 58 + dy * 0.5f}, {50 + s * 44, 54 + dy * 1.5f}}, 0.9f, Paint::Solid(Ink()));
    return f;
}

Figure CatEar() {
    Figure f = Sized(40, 46);
    f.Polygon({{4, 44}, {20, 2}, {36, 44}}, Gloss(Fur(), 2, 44)).Outline(FurLine(), 2.5f);
    f.Polygon({{12, 40}, {20, 14}, {28, 40}}, Paint::Solid(Hex(0xffc9de)));
    return f;
}

Figure CatBody() {
    Figure f = Sized(90, 110);
    f.Ellipse({45, 58}, {40, 50}, Gloss(Fur(), 8, 108)).Outline(FurLine(), 2.5f);
    f.Ellipse({45, 66}, {24, 34}, Paint::Solid(Cream()));
    f.Box({45, 14}, {26, 5}, 4, Paint::Solid(Pink())).Outline(Berry(), 1.5f);  // a collar
    f.Circle({45, 22}, 5, Paint::Solid(Hex(0xffd43b))).Outline(Hex(0xe67700), 1.5f);
    return f;
}

Figure CatPaw() {
    Figure f = Sized(40, 30);
    f.Ellipse({20, 15}, {17, 12}, Paint::Solid(Cream())).Outline(FurLine(), 2);
    for (float x : {13.f, 20.f, 27.f}) f.Circle({x, 10}, 2.5f, Paint::Solid(Hex(0xffc9de)));
    return f;
}

Figure CatTail() {
    Figure f = Sized(24, 90);
    // The 7 is half the tail's thickness. The outline takes 2 of it, which leaves the fur 5 units
    // to each side of the curve.
    f.Stroke(Figure::Curve({12, 86}, {2, 40}, {14, 6}, 14), 7, Gloss(Fur(), 4, 86)).Outline(FurLine(), 2);
    return f;
}

// Pets: a round face each, told apart by their ears and colours.
Figure PetFace(int id) {
    Figure f = Sized(96, 96);
    static const unsigned kFur[] = {0xffb36b, 0xc99a6e, 0xf1f3f5, 0x9c6644, 0xffe066};
    // The id indexes the table unchecked, so it must be 0 to 4.
    const Color fur = Hex(kFur[id]);
    const Color line = Line(fur);
    switch (id) {
        case 0:  // kitten
            for (float s : {-1.f, 1.f}) f.Polygon({{48 + s * 36, 40}, {48 + s * 30, 6}, {48 + s * 10, 26}}, Paint::Solid(fur)).Outline(line, 2.5f);
            break;
        case 1:  // puppy: floppy ears
            for (float s : {-1.f, 1.f}) f.Ellipse({48 + s * 36, 48}, {11, 24}, Paint::Solid(Shade(fur, -0.25f))).Outline(line, 2.5f);
            break;
        case 2:  // bunny: long ears
            for (float s : {-1.f, 1.f}) {
                f.Ellipse({48 + s * 16, 20}, {9, 22}, Paint::Solid(fur)).Outline(line, 2.5f);
                f.Ellipse({48 + s * 16, 22}, {4, 15}, Paint::Solid(Hex(0xffc9de)));
            }
            break;
        case 3:  // bear cub: round ears
            for (float s : {-1.f, 1.f}) f.Circle({48 + s * 30, 22}, 13, Paint::Solid(fur)).Outline(line, 2.5f);
            break;
        default:  // chick: a tuft
            f.Stroke(Figure::Curve({44, 20}, {48, 4}, {56, 12}, 6), 3, Paint::Solid(Shade(fur, -0.2f)));
            break;
    }
    // The face goes on after the ears so that it hides their inner ends.
    f.Circle({48, 54}, 36, Gloss(fur, 18, 90)).Outline(line, 2.5f);
    Eyes(f, 48, 50, 14, 5);
    if (id == 4) f.Polygon({{40, 62}, {56, 62}, {48, 72}}, Paint::Solid(Hex(0xff922b))).Outline(Hex(0xe8590c), 1.5f);
    else f.Ellipse({48, 64}, {6, 4}, Paint::Solid(Ink()));
    // At 1.5 pixels per unit this softness spans 3 pixels, enough for Rasterize to blur the cheeks
    // instead of drawing them crisp.
    f.Ellipse({26, 66}, {7, 4}, Paint::Solid(Hex(0xff8fab, 0.55f))).Soft(2);
    f.Ellipse({70, 66}, {7, 4}, Paint::Solid(Hex(0xff8fab, 0.55f))).Soft(2);
    return f;
}

// Planned, so each is painted only when a character first shows it.
void AddOnce(SpriteLibrary& sprites, const std::string& name, std::function<Figure()> make, float pixelsPerFigureUnit) {
    // Checked before make() runs, so a name already present costs no figure.
    if (sprites.Find(name)) return;
    const Figure figure = make();
    SpriteLibrary::Plan plan;
    plan.sprite.name = name;
    // The cast drops any fraction. The cat's head, 100 x 84 units at 2, becomes 200 x 168 pixels;
    // a pet, 96 units at 1.5, becomes 144.
    plan.sprite.width = static_cast<int>(figure.width * pixelsPerFigureUnit);
    plan.sprite.height = static_cast<int>(figure.height * pixelsPerFigureUnit);
    plan.key = FigureKey(name, figure, plan.sprite.width, plan.sprite.height);
    // Captures copies of make and the size, because the callback may run after this function's
    // locals are gone.
    plan.paint = [make, w = plan.sprite.width, h = plan.sprite.height] { return Rasterize(make(), w, h).pixels; };
    sprites.Add(std::move(plan));
}

}  // namespace

void AddCharacterSprites(SpriteLibrary& sprites) {
    AddOnce(sprites, "att/cat/head", CatHead, 2);
    AddOnce(sprites, "att/cat/ear", CatEar, 2);
    AddOnce(sprites, "att/cat/body", CatBody, 2);
    AddOnce(sprites, "att/cat/paw", CatPaw, 2);
    AddOnce(sprites, "att/cat/tail", CatTail, 2);
    // The id is captured by value, since the builder is called again after the loop variable has
    // ended.
    for (int id = 0; id < 5; ++id) AddOnce(sprites, "pet/" + std::to_string(id), [id] { return PetFace(id); }, 1.5f);
}

}  // namespace stylora::art
