/*
 * Picks the characters out of a captured frame by their skeletons and measures the head and the
 * feet as upright boxes on the canvas. BodiesOnScreen drops a skeleton that is faint, small,
 * without feet or fully covered by a later picture. PeopleOnScreen turns the result into names,
 * but it reads `scene.bodies` and does not measure anything itself, so that list has to be filled
 * first.
 */
#include "app/audit/Bodies.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/GameManager.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora::app::audit {
namespace {

// Slot names are compared whole, so a renamed slot in the skeleton data no longer counts as a head
// or a foot.
constexpr std::string_view kFace[] = {"head"};
constexpr std::array<std::string_view, 4> kFeet = {"foot_l", "foot_r", "shoe_l", "shoe_r"};
constexpr float kHidden = 0.95f;     // of a box under one picture: not on screen
constexpr float kSmallestHead = 60;  // canvas units: smaller figures are pictures on cards, not characters

// An `a` without width or height counts as nothing yet, so a box can grow from empty. {0, 0, 10,
// 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
Rect Union(Rect a, Rect b) {
    if (a.w <= 0 || a.h <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The box of every shown attachment of the named slots, on the canvas.
template <typename Names>
Rect SlotsBox(const Skeleton& skeleton, const Affine2& toCanvas, const Names& names) {
    Rect box;
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* a = slot.attachment;
        if (!a || std::find(std::begin(names), std::end(names), slot.data().name) == std::end(names)) continue;
        // Read from right to left: the attachment's own place in its bone, the bone's current
        // pose, then the canvas. The attachment's size is the scale, so corners at half a unit
        // span the whole picture.
        const Affine2 m = toCanvas * skeleton.bone(slot.data().bone).world *
                          Affine2::Trs(a->position, a->rotation, a->size);
        Vec2 c[4] = {m.Apply({-0.5f, -0.5f}), m.Apply({0.5f, -0.5f}), m.Apply({0.5f, 0.5f}), m.Apply({-0.5f, 0.5f})};
        float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
        // The box stays upright around a turned picture and so can be larger than it: a 100 x 100
        // square turned by 45 degrees gives about 141 x 141.
        for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        box = Union(box, {x0, y0, x1 - x0, y1 - y0});
    }
    return box;
}

// A girl under a screen's backdrop (the stage's actors while home shows) is not on screen.
bool HiddenBehind(const AuditScene& scene, size_t index, Rect box) {
    // Only later items can cover the box, and one of them must hide 95 % of it alone; two pictures
    // hiding half each do not add up.
    for (size_t j = index + 1; j < scene.items.size(); ++j)
        if (Coverage(scene.items[j], box) >= kHidden) return true;
    return false;
}

}  // namespace

std::vector<Body> BodiesOnScreen(const AuditScene& scene) {
    std::vector<Body> bodies;
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const auto& item = scene.items[i];
        if (item.drawn.alpha <= 0.1f) continue;
        auto* renderer = item.drawn.object->GetComponent<SkeletonRenderer>();
        if (!renderer || !renderer->enabled() || !renderer->skeleton()) continue;
        const Skeleton& skeleton = *renderer->skeleton();
        Rect face = SlotsBox(skeleton, item.drawn.toCanvas, kFace);
        Rect feet = SlotsBox(skeleton, item.drawn.toCanvas, kFeet);
        // Clipping comes before the size tests, so a head 80 units high with 30 showing in its
        // mask is too small to count.
        if (item.drawn.clipped) face = Intersect(face, item.drawn.clip), feet = Intersect(feet, item.drawn.clip);
        if (face.h < kSmallestHead || feet.h <= 0) continue;
        // One visible end is enough: a girl whose feet are behind a panel stays in the list while
        // her face shows.
        if (!HiddenBehind(scene, i, face) || !HiddenBehind(scene, i, feet))
            bodies.push_back({item.drawn.object, face, feet, static_cast<int>(i)});
    }
    return bodies;
}

std::vector<std::string> PeopleOnScreen(const AuditScene& scene) {
    std::vector<std::string> people;
    const GameManager* game = GameManager::Instance();
    if (!game) return people;
    auto shows = [&scene](const SceneObject* actor) {
        // The skeleton may sit on a child of the actor, so the whole branch below the actor is
        // searched.
        return actor && std::any_of(scene.bodies.begin(), scene.bodies.end(),
                                    [actor](const Body& b) { return Within(b.object, actor); });
    };
    if (shows(game->playerA)) people.push_back("You");
    if (shows(game->playerB) && !game->session.namePlayer.empty()) people.push_back(game->session.namePlayer);
    return people;
}

}  // namespace stylora::app::audit
