/*
 * Adds shadows and highlights to a figure by editing its list of shapes, where later shapes are
 * painted over earlier ones.
 */
#include "art/Style.h"

namespace stylora::art {

void DropShadow(Figure& figure, float offset, float blur) {
    if (figure.shapes.empty()) return;
    Shape shadow = figure.shapes.back();
    shadow.fill = Paint::Solid(style::Shadow());
    shadow.outlineWidth = 0;
    shadow.softness = blur;
    shadow.centre.y += offset;
    for (Vec2& p : shadow.points) p.y += offset;
    // Inserted just before the last shape: {a, b} becomes {a, shadow, b}, so b is still last for
    // the next call.
    figure.shapes.insert(figure.shapes.end() - 1, std::move(shadow));
}

void Shine(Figure& figure, Vec2 centre, Vec2 half, float alpha) {
    figure.Box(centre, half, half.y, Paint::Vertical(Hex(0xffffff, alpha), Hex(0xffffff, 0), centre.y - half.y,
                                                    centre.y + half.y));
}

}  // namespace stylora::art
