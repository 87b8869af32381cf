/*
 * Draws the parts of a body as separate figures, each on a small canvas of its own. One table
 * links part names to drawing functions, and both the lookup and the list of names read it, so a
 * new part needs only a function and a table entry.
 */
#include <map>

#include "art/Style.h"
#include "art/Wardrobe.h"
#include "platform/Errors.h"

namespace stylora::art {
namespace {

using namespace style;

// Takes the vertical extent of the shape it fills: the head's ellipse, centred at 64 with half
// height 44, passes 20 and 108.
Paint SkinPaint(float top, float bottom) { return Paint::Vertical(Shade(Skin(), 0.2f), Skin(), top, bottom); }

Figure Sized(float w, float h) {
    Figure f;
    f.width = w, f.height = h;
    return f;
}

Figure Head() {
    Figure f = Sized(100, 120);
    f.Ellipse({50, 64}, {38, 44}, SkinPaint(20, 108)).Outline(SkinLine(), 2.5f);
    f.Ellipse({12, 66}, {6, 9}, Paint::Solid(Skin())).Outline(SkinLine(), 2);
    f.Ellipse({88, 66}, {6, 9}, Paint::Solid(Skin())).Outline(SkinLine(), 2);
    // The eyes mirror each other about the middle of the canvas, x = 50. White, iris and highlight
    // are added in that order so that each lies on top of the one before.
    for (float x : {35.f, 65.f}) {  // big glossy eyes
        f.Ellipse({x, 66}, {8, 10}, Paint::Solid(Hex(0xffffff))).Outline(Ink(), 2);
        f.Ellipse({x, 68}, {6, 8}, Paint::Radial(Hex(0x9775fa), Hex(0x4c2a85), {x, 66}, 8));
        f.Circle({x + 2, 64}, 2.5f, Paint::Solid(Hex(0xffffff)));
        f.Stroke(Figure::Curve({x - 9, 56}, {x, 51}, {x + 9, 56}, 8), 1.6f, Paint::Solid(Ink()));
    }
    f.Ellipse({26, 82}, {7, 4}, Paint::Solid(Hex(0xff8fab, 0.55f))).Soft(2);
    f.Ellipse({74, 82}, {7, 4}, Paint::Solid(Hex(0xff8fab, 0.55f))).Soft(2);
    f.Stroke(Figure::Curve({43, 90}, {50, 96}, {57, 90}, 8), 2, Paint::Solid(Hex(0xd6336c)));
    return f;
}

Figure Neck() {
    Figure f = Sized(40, 50);
    f.Box({20, 25}, {11, 22}, 6, SkinPaint(3, 47)).Outline(SkinLine(), 2);
    return f;
}

Figure Torso() {
    Figure f = Sized(100, 140);
    // The outline is 56 wide at the shoulders, 40 at the waist and 60 at the hips.
    f.Polygon({{22, 10}, {78, 10}, {70, 70}, {80, 132}, {20, 132}, {30, 70}}, SkinPaint(10, 132)).Outline(SkinLine(), 2.5f);
    return f;
}

// Leaves a margin of 4 on each side for the outline. An upper arm of 22 by 80 gets a canvas of 30
// by 88, and its rounding of 11, half the width, makes the ends fully round.
Figure Limb(float w, float h, float round) {
    Figure f = Sized(w + 8, h + 8);
    f.Box({(w + 8) / 2, (h + 8) / 2}, {w / 2, h / 2}, round, SkinPaint(4, h + 4)).Outline(SkinLine(), 2);
    return f;
}

Figure HandPart() {
    Figure f = Sized(40, 44);
    f.Ellipse({20, 22}, {13, 16}, SkinPaint(6, 38)).Outline(SkinLine(), 2);
    return f;
}

Figure Foot() {
    Figure f = Sized(60, 30);
    f.Ellipse({30, 15}, {24, 10}, SkinPaint(5, 25)).Outline(SkinLine(), 2);
    return f;
}

// The transparent comparison lets BodyFigure search with a string view without building a string.
const std::map<std::string, Figure (*)(), std::less<>>& Parts() {
    static const std::map<std::string, Figure (*)(), std::less<>> parts = {
        {"Head", Head},
        {"Neck", Neck},
        {"Torso", Torso},
        {"UpperArm", [] { return Limb(22, 80, 11); }},
        {"LowerArm", [] { return Limb(18, 76, 9); }},
        {"Hand", HandPart},
        {"Thigh", [] { return Limb(32, 110, 16); }},
        {"Shin", [] { return Limb(24, 110, 12); }},
        {"Foot", Foot},
    };
    return parts;
}

}  // namespace

// Draws the figure afresh on each call; an unknown name throws.
Figure BodyFigure(std::string_view part) {
    auto& parts = Parts();
    auto it = parts.find(part);
    if (it == parts.end()) throw LookupError("no body part named \"" + std::string(part) + "\"");
    return it->second();
}

// Built on first use, in the map's alphabetical order and not the order of the table above.
const std::vector<std::string>& BodyPartNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto& [name, draw] : Parts()) out.push_back(name);
        return out;
    }();
    return names;
}

}  // namespace stylora::art
