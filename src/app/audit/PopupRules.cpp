/*
 * Looks for anything below an open popup that still reaches the player, in two passes. The first
 * goes through the items drawn after each popup's start and reports those that belong neither to
 * it nor to a later popup. The second tries a tap at the centre of each control below the top
 * layer and reports the control if the tap still lands on it.
 */
#include "app/audit/PopupRules.h"

#include "core/Toast.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteParts.h"
#include "platform/ui/Text.h"

namespace stylora::app::audit {

const AbovePopups kAboveEveryPopup[] = {
    {"OverlayCanvas/LoadingAds", "the cover while an ad is prepared hides everything, popups too"},
    {"OverlayCanvas/NoClick", "the input blocker draws nothing and stops every tap while a step runs"},
    {"TouchCanvas", "the touch feedback follows the finger wherever it taps"},
    {"SimBannerCanvas", "the banner is the ad network's own view over the game, as on a phone"},
};

namespace {

bool AboveOnPurpose(const SceneObject* o) {
    // An exemption covers everything below the exempt object, so the ancestors are searched too.
    for (const SceneObject* up = o; up; up = up->parent())
        if (up->GetComponent<Toast>()) return true;  // a toast answers the tap that opened it, over anything
    const std::string path = PathOf(o);
    for (const AbovePopups& allowed : kAboveEveryPopup) {
        const std::string_view p = allowed.path;
        // The path must end or go on with a slash after the match: "TouchCanvas/Ring" passes,
        // "TouchCanvas2" does not.
        if (path.compare(0, p.size(), p) == 0 && (path.size() == p.size() || path[p.size()] == '/')) return true;
    }
    return false;
}

// Something that puts pixels on the screen.
bool Draws(const AuditScene::Item& item) {
    if (!item.visible) return false;
    const SceneObject* o = item.drawn.object;
    if (auto* image = o->GetComponent<Image>(); image && image->enabled() && image->color.a > 0.02f) return true;
    if (auto* text = o->GetComponent<Text>(); text && text->enabled() && !text->text.empty()) return true;
    return o->GetComponent<SpriteParts>() != nullptr;
}

// The item that takes a tap at a point: the last drawn one that catches taps there.
int TapTaker(const AuditScene& scene, Vec2 point) {
    // Runs backwards because the last drawn item is on top; the test lowers `i` before the body
    // uses it, so index 0 is reached without the unsigned counter wrapping.
    for (size_t i = scene.items.size(); i-- > 0;) {
        const auto& item = scene.items[i];
        if (item.catchesTaps && item.bounds.w > 0 && item.bounds.Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

Findings CheckPopupsOnTop(const AuditScene& scene, const std::string& screen) {
    Findings out;
    for (size_t p = 0; p < scene.popups.size(); ++p) {
        const OpenPopup& popup = scene.popups[p];
        const std::string name = PathOf(popup.root);
        for (size_t j = static_cast<size_t>(popup.first) + 1; j < scene.items.size(); ++j) {
            const auto& item = scene.items[j];
            const int holder = scene.PopupOf(static_cast<int>(j));
            // Popups are in drawing order, so a holder of `p` or higher is this popup or one
            // rightly above it; -1, no popup, is always lower.
            if (holder >= static_cast<int>(p) || !Draws(item) || AboveOnPurpose(item.drawn.object)) continue;
            const int parent = scene.IndexOf(item.drawn.object->parent());
            // Only the topmost stray object of a branch is reported, not each picture and label
            // inside it.
            if (parent > popup.first && scene.PopupOf(parent) < static_cast<int>(p) && Draws(scene.items[static_cast<size_t>(parent)]))
                continue;  // its parent is named already
            out.push_back({screen, PathOf(item.drawn.object), "popup", "drawn above the open popup " + name});
        }
    }
    if (scene.popups.empty()) return out;
    const int top = scene.TopLayerStart();
    for (int i = 0; i < top; ++i) {
        const auto& item = scene.items[static_cast<size_t>(i)];
        if (!item.tappable) continue;
        const int taker = TapTaker(scene, item.bounds.Center());
        // The taker may be a child of the control, which still means that the control's branch
        // gets the tap.
        if (taker >= 0 && Within(scene.items[static_cast<size_t>(taker)].drawn.object, item.drawn.object))
            out.push_back({screen, PathOf(item.drawn.object), "popup",
                           "takes taps while " + PathOf(scene.popups.back().root) + " is open"});
    }
    return out;
}

}  // namespace stylora::app::audit
