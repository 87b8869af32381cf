/*
 * Opens a live show with the colour-safe option on or off, renders it through SDL and counts sharp
 * colour steps along each side's bar to tell stripes from a plain fill. OpenShowWith brings the
 * show to a settled state; the test then attaches the renderer and draws before measuring.
 * ColourChanges takes its scan range from a freshly built DrawList and its pixels from the last
 * drawing, so no frame may run between the two.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "art/Art.h"
#include "live/LiveFixture.h"
#include "platform/Comfort.h"
#include "platform/DrawList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace stylora::test {
namespace {

constexpr int kW = 540, kH = 960;

// The live show drawn as the player sees it, to read the two sides' bars.
class ColourSafeBars : public LiveFixture {
protected:
    ColourSafeBars() { art::InstallArt(h.engine()); }
    // The engine outlives the renderer, a member of this derived fixture, so its pointer is
    // cleared first.
    void TearDown() override { h.engine().SetRenderer(nullptr); }

    void OpenShowWith(bool colourSafe) {
        h.engine().prefs().SetInt(ComfortOptions::kColourSafe, colourSafe ? 1 : 0);
        OpenShow(ModePlay::MainMode, 6);
        h.Seconds(8);  // the rival is in and the bars have moved
        while (h.engine().sprites().preparing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            h.Frames(1);
        }
        renderer.DrawNow(h.engine());
    }
    // Where the bar's filled part shows on the canvas.
    Rect FilledPart(const Slider& bar) {
        DrawList list;
        list.Build(h.engine());
        SceneObject* fill = bar.object()->Find("Fill");
        for (const DrawList::Item& item : list.items())
            if (item.object == fill) return DrawList::CanvasBounds(item);
        // The empty rectangle leaves ColourChanges nothing to scan, so it returns 0; the failure
        // recorded here keeps the plain-bar checks from passing on that.
        ADD_FAILURE() << "no fill drawn for " << bar.object()->Path();
        return {};
    }
    // Where labels are drawn (the bars carry their points).
    std::vector<Rect> Labels() {
        DrawList list;
        list.Build(h.engine());
        std::vector<Rect> labels;
        for (const DrawList::Item& item : list.items())
            if (const auto* text = item.object->GetComponent<Text>(); text && !text->text.empty())
                labels.push_back(DrawList::CanvasBounds(item));
        return labels;
    }
    // Along the middle of the filled part, away from labels: how often the colour changes sharply.
    int ColourChanges(const Slider& bar) {
        const Rect r = FilledPart(bar);
        const std::vector<Rect> labels = Labels();
        const auto underLabel = [&](int px) {
            const Vec2 canvas{(static_cast<float>(px) + 0.5f) * kCanvasWidth / kW, r.Center().y};
            for (const Rect& l : labels)
                if (l.Contains(canvas)) return true;
            return false;
        };
        // Canvas y runs up and surface y down: with a 1920-unit canvas, a centre at 1440 lands on
        // row (1920 - 1440) * 960 / 1920 = 240.
        const int y = static_cast<int>((kCanvasHeight - r.Center().y) * kH / kCanvasHeight);
        const int x0 = static_cast<int>((r.x + 8) * kW / kCanvasWidth), x1 = static_cast<int>((r.x + r.w - 8) * kW / kCanvasWidth);
        int changes = 0;
        uint32_t before = renderer.PixelAt(x0, y);
        for (int x = x0 + 1; x < x1; ++x) {
            const uint32_t now = renderer.PixelAt(x, y);
            // Both pixels of a step must be clear of labels, or the edge where a label's box
            // begins or ends could count as a stripe.
            if (underLabel(x) || underLabel(x - 1)) {
                before = now;
                continue;
            }
            int difference = 0;
            for (int shift = 8; shift < 32; shift += 8)
                difference += std::abs(static_cast<int>((now >> shift) & 0xff) - static_cast<int>((before >> shift) & 0xff));
            // The three channel differences are summed: 20 in each makes 60 and passes as shading,
            // 21 in each makes 63 and counts.
            if (difference > 60) ++changes;
            before = now;
        }
        return changes;
    }

    sdl::SdlRenderer renderer{kW, kH, sdl::SdlRenderer::Mode::OnDemand};
};

TEST_F(ColourSafeBars, TheRivalsBarIsStripedOnlyWithTheOption) {
    OpenShowWith(true);
    ASSERT_TRUE(comfortOptions->colourSafe);
    h.engine().SetRenderer(&renderer);
    // On demand, PixelAt reads what was drawn and draws nothing itself, so this must come before
    // the counts.
    renderer.DrawNow(h.engine());
    EXPECT_GE(ColourChanges(*show().sliderB), 4) << "stripes across the rival's bar";
    EXPECT_EQ(ColourChanges(*show().sliderA), 0) << "the player's bar stays plain: the sides differ by pattern";
}

TEST_F(ColourSafeBars, WithoutTheOptionBothBarsArePlain) {
    OpenShowWith(false);
    h.engine().SetRenderer(&renderer);
    renderer.DrawNow(h.engine());
    EXPECT_EQ(ColourChanges(*show().sliderB), 0);
    EXPECT_EQ(ColourChanges(*show().sliderA), 0);
}

}  // namespace
}  // namespace stylora::test
