/*
 * Compares the game's visible controls with the drawn parts of the ad view and reports a control
 * whose bounds an ad overlaps. Both come from one captured scene, and the start of an object's
 * path tells which side it is on.
 */
#include "app/audit/AdRules.h"

#include <cstdio>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora::app::audit {
namespace {

bool InAdView(const SceneObject* o) { return PathOf(o).starts_with(kAdViewRoot); }

// A part of the ad that puts pixels on the screen (its canvas root does not).
bool Draws(const AuditScene::Item& item) {
    const SceneObject* o = item.drawn.object;
    // The image's own alpha is tested here; whether the object as a whole shows is the caller's
    // check.
    if (auto* image = o->GetComponent<Image>(); image && image->enabled() && image->color.a > 0.02f) return true;
    auto* text = o->GetComponent<Text>();
    return text && text->enabled() && !text->text.empty();
}

}  // namespace

Findings CheckAdsCoverNoControl(const AuditScene& scene, const std::string& screen) {
    Findings out;
    for (const auto& control : scene.items) {
        if (!control.tappable || !control.visible || InAdView(control.drawn.object)) continue;
        if (PathOf(control.drawn.object).starts_with("TouchCanvas")) continue;
        for (const auto& ad : scene.items) {
            if (!ad.visible || !InAdView(ad.drawn.object) || !Draws(ad)) continue;
            const Rect shared = Intersect(ad.bounds, control.bounds);
            // Bounds that only touch share no area and pass; an overlap 300 wide and 12 high is
            // reported as 300x12.
            if (shared.w <= 0 || shared.h <= 0) continue;
            char numbers[128];
            std::snprintf(numbers, sizeof numbers, "the ad %s covers it by %.0fx%.0f", PathOf(ad.drawn.object).c_str(),
                          shared.w, shared.h);
            out.push_back({screen, PathOf(control.drawn.object), "ad-cover", numbers});
            break;  // one line a control
        }
    }
    return out;
}

}  // namespace stylora::app::audit
