#include "app/audit/TapRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/ui/Image.h"
#include "platform/ui/SpriteParts.h"

namespace stylora::app::audit {

// The parts of one native ad all open the same ad: a finger that lands between two of them taps what it meant.
constexpr const char* kOneAd = "the parts of one native ad all open that ad";
const std::vector<AllowedPair> kAllowedPairs = {
    {"NativeAds/Headline", "NativeAds/Advertiser", kOneAd},
    {"NativeAds/Headline", "NativeAds/CallToAction/Text", kOneAd},
    {"NativeAds/Advertiser", "NativeAds/CallToAction/Text", kOneAd},
    {"NativeAds/Icon", "NativeAds/Headline", kOneAd},
    {"NativeAds/Icon", "NativeAds/Advertiser", kOneAd},
};

namespace {

std::string Numbers(const char* format, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

float Area(Rect r) { return r.w * r.h; }

bool EndsWith(std::string_view s, std::string_view end) { return end.size() <= s.size() && s.substr(s.size() - end.size()) == end; }

bool Allowed(const std::string& a, const std::string& b) {
    for (const AllowedPair& pair : kAllowedPairs) {
        if ((EndsWith(a, pair.first) && EndsWith(b, pair.second)) || (EndsWith(b, pair.first) && EndsWith(a, pair.second)))
            return true;
    }
    return false;
}

// The gap between two rectangles that do not meet (0 when they do).
float Gap(Rect a, Rect b) {
    const float dx = std::max({0.f, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    const float dy = std::max({0.f, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return std::hypot(dx, dy);
}

constexpr float kSettledScale = 0.9f;

// The controls of the top layer a player can reach: tappable, and nothing
// drawn after them takes the taps at their centre.
std::vector<int> Controls(const AuditScene& scene) {
    std::vector<int> controls;
    for (size_t i = static_cast<size_t>(scene.TopLayerStart()); i < scene.items.size(); ++i) {
        const auto& item = scene.items[i];
        // Scaled well below its size, a control is still coming in or going out: not settled.
        const float scale = std::sqrt(std::fabs(item.drawn.toCanvas.Determinant()));
        if (!item.tappable || scale < kSettledScale) continue;
        const Vec2 centre = item.bounds.Center();
        bool covered = false;
        for (size_t j = i + 1; j < scene.items.size() && !covered; ++j) {
            const auto& above = scene.items[j];
            covered = above.catchesTaps && above.visible && above.bounds.Contains(centre) &&
                      !Within(above.drawn.object, item.drawn.object);
        }
        if (!covered) controls.push_back(static_cast<int>(i));
    }
    return controls;
}

// What the ad network and the touch feedback draw over the game is judged elsewhere.
bool AboveEverything(const SceneObject* o) {
    const std::string path = PathOf(o);
    return path.starts_with("SimBannerCanvas") || path.starts_with("TouchCanvas");
}

bool Related(const SceneObject* a, const SceneObject* b) { return Within(a, b) || Within(b, a); }

}  // namespace

Findings CheckTapTargets(const AuditScene& scene, const std::string& screen) {
    Findings out;
    const std::vector<int> controls = Controls(scene);
    for (size_t n = 0; n < controls.size(); ++n) {
        const auto& item = scene.items[static_cast<size_t>(controls[n])];
        // The box that takes the taps, as a finger's target; its picture may be drawn smaller.
        const Rect r = item.bounds;
        if (r.w < kLeastTapSize - 0.5f || r.h < kLeastTapSize - 0.5f)
            out.push_back({screen, PathOf(item.drawn.object), "tap-size",
                           Numbers("%.0fx%.0f, at least %.0fx%.0f", r.w, r.h, kLeastTapSize, kLeastTapSize)});
        for (size_t m = n + 1; m < controls.size(); ++m) {
            const auto& other = scene.items[static_cast<size_t>(controls[m])];
            if (Related(item.drawn.object, other.drawn.object)) continue;
            const float gap = Gap(r, other.bounds);
            if (gap <= 0 || gap >= kLeastTapGap) continue;  // meeting ones are overlaps
            const std::string a = PathOf(item.drawn.object), b = PathOf(other.drawn.object);
            if (!Allowed(a, b))
                out.push_back({screen, a, "tap-gap", Numbers("%.0f from ", gap) + b + Numbers(", at least %.0f", kLeastTapGap)});
        }
    }
    return out;
}

Findings CheckOverlaps(const AuditScene& scene, const std::string& screen) {
    Findings out;
    const std::vector<int> controls = Controls(scene);
    for (size_t n = 0; n < controls.size(); ++n) {
        const auto& item = scene.items[static_cast<size_t>(controls[n])];
        const std::string a = PathOf(item.drawn.object);
        for (size_t m = n + 1; m < controls.size(); ++m) {
            const auto& other = scene.items[static_cast<size_t>(controls[m])];
            if (Related(item.drawn.object, other.drawn.object)) continue;
            const Rect shared = Intersect(item.bounds, other.bounds);
            const std::string b = PathOf(other.drawn.object);
            if (Area(shared) > 0 && !Allowed(a, b))
                out.push_back({screen, a, "overlap", "overlaps " + b + Numbers(" by %.0fx%.0f", shared.w, shared.h)});
        }
        for (const Body& body : scene.bodies) {
            if (body.index < scene.TopLayerStart() || Related(item.drawn.object, body.object)) continue;
            for (auto [part, box] : {std::pair{"face of ", body.face}, std::pair{"feet of ", body.feet}}) {
                const Rect shared = Intersect(item.bounds, box);
                const std::string b = part + PathOf(body.object);
                if (Area(shared) > 0 && !Allowed(a, b))
                    out.push_back({screen, a, "overlap", "covers the " + b + Numbers(" by %.0fx%.0f", shared.w, shared.h)});
            }
        }
    }
    // Pictures drawn in front of a face or feet (a control's own were counted above).
    for (const Body& body : scene.bodies) {
        if (body.index < scene.TopLayerStart()) continue;
        for (auto [part, box] : {std::pair{"face of ", body.face}, std::pair{"feet of ", body.feet}}) {
            const std::string b = part + PathOf(body.object);
            for (size_t j = static_cast<size_t>(body.index) + 1; j < scene.items.size(); ++j) {
                const auto& above = scene.items[j];
                if (above.tappable || Related(above.drawn.object, body.object) || AboveEverything(above.drawn.object))
                    continue;
                const float hidden = Coverage(above, box);
                const std::string a = PathOf(above.drawn.object);
                if (hidden >= kCoveredBody && !Allowed(a, b))
                    out.push_back({screen, a, "overlap", Numbers("covers %.0f%% of the ", 100 * hidden) + b});
            }
        }
    }
    return out;
}

}  // namespace stylora::app::audit
