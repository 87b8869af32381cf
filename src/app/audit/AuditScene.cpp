/*
 * Turns the current frame into data the rules can question: items with bounds and visibility,
 * labels, open popups and the picture behind the texts. Capture builds it in a fixed order, since
 * labels, popups and the cover are read off the finished item list and refer to items by index.
 * The other functions answer questions about a captured scene, such as the colour an item paints
 * at a point or the popup an item belongs to. The scene points at live objects and texts, so it is
 * only good while they exist.
 */
#include "app/audit/AuditScene.h"

#include <algorithm>
#include <optional>

#include "app/audit/Bodies.h"
#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sim/SimAdPanel.h"
#include "platform/sim/SimConsentDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragTarget.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/TapCollider.h"
#include "platform/ui/SpriteParts.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace stylora::app::audit {
namespace {

constexpr float kLeastAlpha = 0.02f;  // fainter than this is not seen

// A button counts here even when it does not react; Tappable below is the stricter test.
bool CatchesTaps(const SceneObject& o) {
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        const Component* p = c.get();
        if (dynamic_cast<const Button*>(p) || dynamic_cast<const InputBlocker*>(p) ||
            dynamic_cast<const TapCollider*>(p) || dynamic_cast<const DragTarget*>(p))
            return true;
        if (auto* img = dynamic_cast<const Image*>(p); img && img->raycastTarget) return true;
    }
    return false;
}

// A control of its own: a button that reacts, or a tap collider with an action.
bool Tappable(const DrawList::Item& item) {
    if (!item.raycastable) return false;
    if (auto* b = item.object->GetComponent<Button>(); b && b->enabled() && b->interactable && item.interactable)
        return true;
    auto* t = item.object->GetComponent<TapCollider>();
    return t && t->enabled() && t->onTap;
}

// A rectangle must be larger than half a unit both ways and share area with the canvas; one that
// only touches its edge is off.
bool OnCanvas(Rect r) {
    return r.w > 0.5f && r.h > 0.5f && Intersect(r, {0, 0, kCanvasWidth, kCanvasHeight}).w > 0 &&
           Intersect(r, {0, 0, kCanvasWidth, kCanvasHeight}).h > 0;
}

Rect Transformed(const Affine2& m, Rect r) {
    // All four corners are needed, since a turn or mirror can make any of them the outermost: a 10
    // by 10 square turned by 45 degrees gives a box about 14.1 wide.
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                 m.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The popup a root object stands for, when it shows: a game popup whose panel
// is open, the simulated full-screen ad, or the consent dialog.
bool IsOpenPopup(const AuditScene& scene, const SceneObject& o) {
    if (o.GetComponent<SimAdPanel>() || o.GetComponent<SimConsentDialog>()) return true;
    auto* popup = o.GetComponent<PopupInit>();
    if (!popup || !popup->enabled() || !popup->root) return false;
    // Reads visibility off the item list, so it only works once the items have all been added. A
    // panel that is not drawn, or is at half alpha or less, counts as closed.
    const int panel = scene.IndexOf(popup->root);
    if (panel < 0) return false;
    const auto& item = scene.items[static_cast<size_t>(panel)];
    return item.visible && item.drawn.alpha > 0.5f;
}

}  // namespace

// Gives nothing where the item paints no picture, as outside its clip or rectangle, or when it has
// neither an image nor a world sprite. A fully transparent pixel still gives a colour, with alpha
// 0.
std::optional<Color> ColourAt(const AuditScene::Item& item, Vec2 at) {
    if (!item.visible || (item.drawn.clipped && !item.drawn.clip.Contains(at))) return std::nullopt;
    const SceneObject& o = *item.drawn.object;
    const Sprite* sprite = nullptr;
    Rect local;
    Color tint;
    if (auto* image = o.GetComponent<Image>(); image && image->enabled()) {
        sprite = image->sprite;
        tint = image->color;
        const Vec2 size = o.RectSize();
        local = {-o.pivot.x * size.x, -o.pivot.y * size.y, size.x, size.y};
    } else if (auto* world = o.GetComponent<SpriteRenderer>(); world && world->enabled() && world->sprite) {
        sprite = world->sprite;
        tint = world->color;
        // A world sprite is sized by its pixels and centred: 200 pixels at 100 per unit run from
        // -1 to 1.
        const float w = sprite->width / sprite->pixelsPerUnit, h = sprite->height / sprite->pixelsPerUnit;
        local = {-w / 2, -h / 2, w, h};
    } else {
        return std::nullopt;
    }
    Affine2 inverse;
    if (local.w <= 0 || local.h <= 0 || !item.drawn.toCanvas.Invert(inverse)) return std::nullopt;
    const Vec2 p = inverse.Apply(at);
    const float u = (p.x - local.x) / local.w, v = (p.y - local.y) / local.h;
    if (u < 0 || u >= 1 || v < 0 || v >= 1) return std::nullopt;
    tint.a *= item.drawn.alpha;
    const std::vector<uint32_t>* pixels = sprite ? &sprite->Pixels() : nullptr;
    // Without usable pixels the tint stands for the whole rectangle as a flat colour.
    if (!pixels || sprite->width <= 0 || pixels->size() < static_cast<size_t>(sprite->width) * sprite->height) return tint;
    const int x = std::min(static_cast<int>(u * sprite->width), sprite->width - 1);
    // v grows upwards while pixel rows are counted from the top: at height 100, v 0.75 is row 25,
    // and v 0 would be row 100, so it is held at 99.
    const int y = std::min(static_cast<int>((1 - v) * sprite->height), sprite->height - 1);
    const Color c = Color::Rgba((*pixels)[static_cast<size_t>(y) * sprite->width + x]);
    return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

float Coverage(const AuditScene::Item& item, Rect box) {
    constexpr float kOpaque = 0.6f;
    constexpr int kSamples = 12;  // a grid of 12 x 12 points over the box
    if (!item.visible || box.w <= 0 || box.h <= 0 || Intersect(item.bounds, box).w <= 0) return 0;
    int covered = 0;
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
            // Points lie at the middle of each grid cell: over a box 120 wide they fall at 5, 15
            // and so on to 115. With 36 of the 144 opaque enough the result is 0.25.
            const Vec2 at{box.x + box.w * (i + 0.5f) / kSamples, box.y + box.h * (j + 0.5f) / kSamples};
            const auto c = ColourAt(item, at);
            covered += c && c->a >= kOpaque;
        }
    return static_cast<float>(covered) / (kSamples * kSamples);
}

bool Within(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

std::string PathOf(const SceneObject* o) { return o ? o->Path() : std::string("?"); }

int AuditScene::IndexOf(const SceneObject* object) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].drawn.object == object) return static_cast<int>(i);
    return -1;
}

uint32_t AuditScene::BackgroundAt(Vec2 canvas) const {
    if (width <= 0 || height <= 0) return 0;
    const int x = std::clamp(static_cast<int>(canvas.x * width / kCanvasWidth), 0, width - 1);
    // Canvas y runs upwards and frame rows downwards; the clamp maps points off the canvas to the
    // nearest edge pixel.
    const int y = std::clamp(static_cast<int>((kCanvasHeight - canvas.y) * height / kCanvasHeight), 0, height - 1);
    return background[static_cast<size_t>(y) * width + x];
}

int AuditScene::PopupOf(int item) const {
    const SceneObject* o = items[static_cast<size_t>(item)].drawn.object;
    // Searched from the end, so of several popups holding the item the last one listed wins.
    for (size_t p = popups.size(); p-- > 0;)
        if (Within(o, popups[p].root)) return static_cast<int>(p);
    return -1;
}

AuditScene AuditScene::Capture(Engine& engine, sdl::SdlRenderer& renderer) {
    AuditScene scene;
    // The frame without its texts: what each label is read against.
    std::vector<std::pair<Text*, std::string>> hidden;
    DrawList list;
    list.Build(engine);
    for (const DrawList::Item& item : list.items())
        for (auto& c : item.object->components())
            if (auto* text = dynamic_cast<Text*>(c.get()); text && !text->text.empty()) {
                hidden.emplace_back(text, std::string());
                // The texts are blank from here until the swap after the first draw, so nothing in
                // between may leave the function.
                std::swap(hidden.back().second, text->text);
            }
    renderer.DrawNow(engine);
    for (auto& [text, words] : hidden) std::swap(text->text, words);
    scene.width = renderer.width(), scene.height = renderer.height();
    scene.background.resize(static_cast<size_t>(scene.width) * scene.height);
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x) scene.background[static_cast<size_t>(y) * scene.width + x] = renderer.PixelAt(x, y);
    renderer.DrawNow(engine);  // and with them, so that what the screen shows is drawn last

    for (const DrawList::Item& drawn : renderer.drawList().items()) {
        Item item{drawn, DrawList::CanvasBounds(drawn)};
        if (auto* sprite = drawn.object->GetComponent<SpriteRenderer>();
            sprite && sprite->enabled() && sprite->sprite && drawn.object->RectSize().x <= 0) {
            const float w = sprite->sprite->width / sprite->sprite->pixelsPerUnit;
            const float h = sprite->sprite->height / sprite->sprite->pixelsPerUnit;
            item.bounds = Transformed(drawn.toCanvas, {-w / 2, -h / 2, w, h});
        }
        // Clipping comes before the visibility test, so an item scrolled out of its clip counts as
        // not visible.
        if (drawn.clipped) item.bounds = Intersect(item.bounds, drawn.clip);
        item.visible = drawn.alpha > kLeastAlpha && OnCanvas(item.bounds);
        item.catchesTaps = drawn.raycastable && CatchesTaps(*drawn.object);
        item.tappable = item.visible && Tappable(drawn);
        scene.items.push_back(item);
    }
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const Item& item = scene.items[i];
        if (!item.visible) continue;
        auto* text = item.drawn.object->GetComponent<Text>();
        // The two alphas multiply: 0.5 times 0.15 is 0.075, too faint to be a label.
        if (!text || !text->enabled() || text->text.empty() || text->color.a * item.drawn.alpha < 0.1f) continue;
        auto block = renderer.TextBlock(*text, *item.drawn.object);
        auto line = renderer.TextBlock(*text, *item.drawn.object, false);
        if (block && line)
            scene.labels.push_back({text, static_cast<int>(i), *block, Transformed(item.drawn.toCanvas, *block), line->h});
    }
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const SceneObject* o = scene.items[i].drawn.object;
        // An object inside a popup already listed does not open another; the list keeps draw
        // order.
        const bool inside = std::any_of(scene.popups.begin(), scene.popups.end(),
                                        [o](const OpenPopup& p) { return Within(o, p.root); });
        if (!inside && IsOpenPopup(scene, *o)) scene.popups.push_back({scene.items[i].drawn.object, static_cast<int>(i)});
    }
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const Item& item = scene.items[i];
        const Rect r = item.bounds;
        const bool wholeCanvas = r.x <= 1 && r.y <= 1 && r.x + r.w >= kCanvasWidth - 1 && r.y + r.h >= kCanvasHeight - 1;
        // Later items replace earlier ones, so cover ends as the last drawn one. The edges may
        // miss the canvas by one unit.
        if (item.visible && item.catchesTaps && wholeCanvas && item.drawn.alpha > 0.3f) scene.cover = static_cast<int>(i);
    }
    // Both take the scene itself, so they come last, after items, labels, popups and cover are
    // set.
    scene.bodies = BodiesOnScreen(scene);
    scene.people = PeopleOnScreen(scene);
    return scene;
}

}  // namespace stylora::app::audit
