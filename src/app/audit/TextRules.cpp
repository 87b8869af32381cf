/*
 * Checks the labels of a captured frame in three ways: whether the text fits and shows, whether it
 * can be read against what is behind it, and whether a win verdict names someone on screen. The
 * first two skip labels below the top popup or cover; the verdict check reads every label.
 * Contrast is measured on the frame drawn without text, so a label's own ink never counts as its
 * background. CheckContrast also compares icon pieces with the buttons they sit on.
 */
#include "app/audit/TextRules.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "app/audit/Contrast.h"
#include "platform/Sprite.h"
#include "platform/sdl/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/SpriteParts.h"

namespace stylora::app::audit {
namespace {

constexpr float kSlack = 2;             // canvas units a text may pass its box by (rounding)
constexpr float kOneLineSlack = 1.25f;  // a single line may be this much taller than a box made for it
constexpr float kCoveredShare = 0.05f;  // of a text's block hidden before it counts as covered
constexpr float kWorstShare = 0.2f;     // contrast is judged at the worst fifth of the pixels behind a text

std::string Numbers(const char* format, double a, double b = 0, double c = 0, double d = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

bool Inside(Rect inner, Rect outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

float Area(Rect r) { return r.w * r.h; }

// The text as the player reads it, with the rich text markup taken out, so that findings quote it
// and verdicts are split into words correctly.
std::string Plain(const Text& text) {
    std::string plain;
    for (const auto& run : sdl::ParseRichText(text.text, text.color, text.richText)) plain += run.text;
    return plain;
}

// What a picture drawn over a label hides of it: an image or a skeleton at
// least this opaque.
const Image* Picture(const SceneObject* o) {
    if (!o) return nullptr;
    auto* image = o->GetComponent<Image>();
    return image && image->enabled() && image->color.a > 0.3f ? image : nullptr;
}

// A piece against its item button, where the piece is drawn: each of its opaque
// pixels against the button's pixel under it, judged at its most distinct fifth
// (its outline and darkest parts, which are what tell its shape from the button).
void PieceContrast(const AuditScene& scene, const std::string& screen, Findings& out) {
    constexpr int kSamples = 24;
    constexpr float kDistinctShare = 0.8f;
    // Kept outside the loop and cleared for each piece, so its memory is used again.
    std::vector<float> ratios;
    for (size_t i = static_cast<size_t>(scene.TopLayerStart()); i < scene.items.size(); ++i) {
        const auto& item = scene.items[i];
        const Image* piece = Picture(item.drawn.object);
        if (!item.visible || !piece || !piece->sprite || !piece->sprite->name.starts_with("icon/")) continue;
        // The item button it sits on: the nearest object above it with a button and a picture.
        const SceneObject* holder = item.drawn.object->parent();
        // Looks at the parent and at most three objects above it; a piece nested deeper than that
        // is not judged.
        for (int up = 0; holder && up < 3 && !holder->GetComponent<Button>(); ++up) holder = holder->parent();
        const int button = holder && holder->GetComponent<Button>() && Picture(holder) ? scene.IndexOf(holder) : -1;
        if (button < 0) continue;
        ratios.clear();
        const Rect r = item.bounds;
        for (int y = 0; y < kSamples; ++y)
            for (int x = 0; x < kSamples; ++x) {
                // Samples the middle of each cell of a 24 x 24 grid: a piece 240 units wide is
                // read 5 units in from its left edge, then every 10.
                const Vec2 at{r.x + r.w * (x + 0.5f) / kSamples, r.y + r.h * (y + 0.5f) / kSamples};
                const auto ink = ColourAt(item, at), under = ColourAt(scene.items[static_cast<size_t>(button)], at);
                // Points where either picture is missing or mostly see-through are left out, so
                // the empty corners of an icon do not count.
                if (ink && under && ink->a >= 0.5f && under->a >= 0.5f) ratios.push_back(ContrastRatio(*ink, *under));
            }
        if (ratios.empty()) continue;
        // A fifth of the ratios lie at or above this place: of 11 ratios it is index 8, the ninth
        // lowest. Using size - 1 keeps the index in range even for a single ratio.
        auto at = ratios.begin() + static_cast<long>(kDistinctShare * static_cast<float>(ratios.size() - 1));
        std::nth_element(ratios.begin(), at, ratios.end());
        if (*at < kPieceContrast)
            out.push_back({screen, PathOf(item.drawn.object), "contrast",
                           Numbers("piece %.2f:1 on its button (at least %.1f:1)", *at, kPieceContrast)});
    }
}

}  // namespace

// Reports at most one finding a label: the tests run from the box to the mask, the parent's
// picture and what is drawn above, and the first that fails ends the label's turn.
Findings CheckTextFits(const AuditScene& scene, const std::string& screen) {
    Findings out;
    for (const auto& label : scene.labels) {
        if (label.index < scene.TopLayerStart()) continue;
        const auto& item = scene.items[static_cast<size_t>(label.index)];
        const SceneObject* o = item.drawn.object;
        const Vec2 box = o->RectSize();
        const std::string said = "\"" + Plain(*label.text) + "\" ";
        // One line may stand a little taller than its box (the font's ascent and descent); a
        // second line that does not fit is a line wrapped out of it.
        const bool oneLine = label.block.h < 1.5f * label.lineHeight;
        const float tallest = oneLine ? std::max(box.y, label.lineHeight) * kOneLineSlack : box.y;
        if (label.block.w > box.x + kSlack || label.block.h > tallest + kSlack) {
            out.push_back({screen, PathOf(o), "text",
                           said + Numbers("painted %.0fx%.0f in a box of %.0fx%.0f", label.block.w, label.block.h, box.x, box.y)});
            continue;
        }
        if (item.drawn.clipped && !Inside(label.canvasBlock, item.drawn.clip, kSlack)) {
            const Rect shown = Intersect(label.canvasBlock, item.drawn.clip);
            // A block 200 wide with 150 of it inside the mask, at full height, reports 75 %.
            out.push_back({screen, PathOf(o), "text",
                           said + Numbers("clipped by a mask: %.0f%% of it shows", 100 * Area(shown) / Area(label.canvasBlock))});
            continue;
        }
        const SceneObject* parent = o->parent();
        const int parentIndex = scene.IndexOf(parent);
        if (Picture(parent) && parentIndex >= 0) {
            const Rect on = scene.items[static_cast<size_t>(parentIndex)].bounds;
            // Only a label whose centre lies on the parent's picture is held to its edges; a
            // caption placed beside the picture is not.
            if (on.Contains(item.bounds.Center()) && !Inside(label.canvasBlock, on, kSlack)) {
                out.push_back({screen, PathOf(o), "text",
                               said + Numbers("spills out of the picture it sits on: text %.0f..%.0f, picture %.0f..%.0f",
                                              label.canvasBlock.x, label.canvasBlock.x + label.canvasBlock.w, on.x, on.x + on.w)});
                continue;
            }
        }
        for (size_t j = static_cast<size_t>(label.index) + 1; j < scene.items.size(); ++j) {
            const auto& above = scene.items[j];
            // Objects below the label in the tree are part of it and do not count as covering it.
            if (Within(above.drawn.object, o)) continue;
            const float hidden = Coverage(above, label.canvasBlock);
            if (hidden < kCoveredShare) continue;
            out.push_back({screen, PathOf(o), "text",
                           said + Numbers("%.0f%% of it is under ", 100 * hidden) + PathOf(above.drawn.object)});
            // The first picture that hides enough is named; further ones add nothing to the
            // finding.
            break;
        }
    }
    return out;
}

Findings CheckContrast(const AuditScene& scene, const std::string& screen) {
    Findings out;
    std::vector<float> ratios;
    for (const auto& label : scene.labels) {
        if (label.index < scene.TopLayerStart()) continue;
        const auto& item = scene.items[static_cast<size_t>(label.index)];
        const Text& text = *label.text;
        // Only the part on the canvas is judged, because there are no background pixels to read
        // beyond it.
        const Rect r = Intersect(label.canvasBlock, {0, 0, kCanvasWidth, kCanvasHeight});
        if (r.w < 1 || r.h < 1) continue;
        const bool large = text.fontSize >= kLargeText || (text.bold && text.fontSize >= kLargeBoldText);
        const float needed = large ? kLargeContrast : kNormalContrast;
        // Starts at the highest ratio there is, so a label without any run to measure reports
        // nothing.
        float worst = 21;
        // Each colour run is measured against the whole block, not just its own place in it, and
        // the weakest run decides for the label.
        for (const auto& run : sdl::ParseRichText(text.text, text.color, text.richText)) {
            Color ink = run.color;
            // Fading the object weakens the ink as well, so the run's alpha is multiplied by the
            // alpha the item was drawn with.
            ink.a *= item.drawn.alpha;
            ratios.clear();
            // Samples every third unit, starting one unit inside the edge; a block just one unit
            // wide or high yields no samples and its runs are skipped below.
            for (float y = r.y + 1; y < r.y + r.h; y += 3)
                for (float x = r.x + 1; x < r.x + r.w; x += 3) {
                    const Color behind = FromRgba(scene.BackgroundAt({x, y}));
                    // The ink is blended over the pixel first, so half-transparent white on black
                    // is judged as the grey it appears as.
                    ratios.push_back(ContrastRatio(Over(ink, behind), behind));
                }
            if (ratios.empty()) continue;
            // With 10 samples this is index 2, the third lowest, so a few bad pixels do not fail a
            // label but a bad fifth does.
            auto at = ratios.begin() + static_cast<long>(kWorstShare * static_cast<float>(ratios.size()));
            std::nth_element(ratios.begin(), at, ratios.end());
            float ratio = *at;
            // A mostly opaque outline separates the letters from any background, so the better of
            // the two ratios counts.
            if (text.outline.a >= 0.5f) ratio = std::max(ratio, ContrastRatio(ink, text.outline));
            worst = std::min(worst, ratio);
        }
        if (worst < needed)
            out.push_back({screen, PathOf(item.drawn.object), "contrast",
                           "\"" + Plain(text) + "\" " +
                               Numbers("%.2f:1 against what is drawn behind it (at least %.1f:1 for ", worst, needed) +
                               (large ? "large" : "normal") + Numbers(" text, size %.0f)", text.fontSize)});
    }
    PieceContrast(scene, screen, out);
    return out;
}

Findings CheckWinLabels(const AuditScene& scene, const std::string& screen) {
    Findings out;
    for (const auto& label : scene.labels) {
        const std::string plain = Plain(*label.text);
        // A verdict: "<name> Win" (a sentence such as "Win duels to ..." is not one).
        std::istringstream words(plain);
        std::vector<std::string> all;
        for (std::string word; words >> word;) all.push_back(word);
        // Only the last word makes a verdict: "You Win" is one, "Win duels" is not.
        if (all.empty() || (all.back() != "Win" && all.back() != "Win!" && all.back() != "Wins")) continue;
        // The name is the single word before the verdict. A lone "Win" leaves it empty and is
        // reported as naming no one, as PeopleOnScreen never lists an empty name.
        const std::string name = all.size() > 1 ? all[all.size() - 2] : "";
        if (std::find(scene.people.begin(), scene.people.end(), name) != scene.people.end()) continue;
        std::string onScreen;
        for (const auto& p : scene.people) onScreen += (onScreen.empty() ? "" : ", ") + p;
        out.push_back({screen, PathOf(scene.items[static_cast<size_t>(label.index)].drawn.object), "win-label",
                       "\"" + plain + "\" names " + (name.empty() ? std::string("no one") : "\"" + name + "\"") +
                           ", on screen: " + (onScreen.empty() ? std::string("no one") : onScreen)});
    }
    return out;
}

}  // namespace stylora::app::audit
