#pragma once
#include <cstdint>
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

    // The first object of the top-most popup, or 0: the rules about reading
    // and tapping look at what is drawn from there on.
    int TopLayerStart() const { return popups.empty() ? 0 : popups.back().first; }
    int IndexOf(const SceneObject* object) const;
    // 0xRRGGBBAA of the background at a canvas point.
    uint32_t BackgroundAt(Vec2 canvas) const;
    // Which open popup (index into `popups`) holds the item; -1 for none.
    int PopupOf(int item) const;
};

// A picture or skeleton drawn opaque enough to hide what is behind it.
bool HidesWhatIsBehind(const AuditScene::Item& item);
// True when `o` is `root` or below it.
bool Within(const SceneObject* o, const SceneObject* root);
// The object's path, for a finding.
std::string PathOf(const SceneObject* o);

}  // namespace stylora::app::audit
