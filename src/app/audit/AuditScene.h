#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace stylora {
class Engine;
class Text;
namespace sdl {
class SdlRenderer;
}
}  // namespace stylora

namespace stylora::app::audit {

// A character drawn on screen: where its face and its feet are, in canvas units.
struct Body {
    SceneObject* object = nullptr;
    Rect face, feet;
    int index = 0;  // its place in the drawing order
};

// A popup that shows: its root and the first of its objects in drawing order.
struct OpenPopup {
    SceneObject* root = nullptr;
    int first = 0;
};

// One settled frame, as the rules read it: everything drawn, in order, with
// its rectangle on the canvas, what catches taps, the popups, the characters,
// where each label's text is painted and the pixels drawn behind the labels.
class AuditScene {
public:
    struct Item {
        DrawList::Item drawn;
        Rect bounds;            // canvas units
        bool visible = false;   // drawn with some alpha and some size, on the canvas
        bool tappable = false;  // a tap there reaches its button or tap collider
        bool catchesTaps = false;
    };
    struct Label {
        const Text* text = nullptr;
        int index = 0;
        Rect block;        // where the text is painted, object units
        Rect canvasBlock;  // the same on the canvas
        float lineHeight = 0;  // of one line of it, object units
    };

    // Draws the engine's current frame twice (with and without its texts) on `renderer`.
    static AuditScene Capture(Engine& engine, sdl::SdlRenderer& renderer);

    std::vector<Item> items;
    std::vector<Label> labels;
    std::vector<OpenPopup> popups;  // in drawing order; the last is on top
    std::vector<Body> bodies;
    std::vector<std::string> people;  // who is on screen, by the name a label would use ("You", a rival's name)
    // The frame drawn without any text, 0xRRGGBBAA, rows top first, `width` x `height` pixels.
    std::vector<uint32_t> background;
    int width = 0, height = 0;

    // The last full-screen cover that takes every tap (a tutorial's shade), or -1.
    int cover = -1;

    // The first object of the top-most popup or cover, or 0: the rules about
    // reading and tapping look at what is drawn from there on.
    int TopLayerStart() const { return std::max({0, cover, popups.empty() ? 0 : popups.back().first}); }
    int IndexOf(const SceneObject* object) const;
    // 0xRRGGBBAA of the background at a canvas point.
    uint32_t BackgroundAt(Vec2 canvas) const;
    // Which open popup (index into `popups`) holds the item; -1 for none.
    int PopupOf(int item) const;
};

// The colour (tinted, with its alpha) an item's picture draws at a canvas point; none outside it.
std::optional<Color> ColourAt(const AuditScene::Item& item, Vec2 canvas);
// How much of a canvas box an item's picture hides (0 to 1): its opaque
// pixels, where it is drawn at least 60 % opaque. Skeletons count as nothing.
float Coverage(const AuditScene::Item& item, Rect box);
// True when `o` is `root` or below it.
bool Within(const SceneObject* o, const SceneObject* root);
// The object's path, for a finding.
std::string PathOf(const SceneObject* o);

}  // namespace stylora::app::audit
