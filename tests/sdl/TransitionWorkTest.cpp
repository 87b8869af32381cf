#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/Art.h"
#include "live/LiveFixture.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextPainter.h"

namespace stylora::test {
namespace {

// A window's renderer that notes the most work any one frame of the game
// scene did: pictures composed (in pixels) and glyphs loaded, and when.
class CountingRenderer final : public Renderer {
public:
    struct Most {
        long long pixels = 0, glyphs = 0;
        double pixelsAt = 0, glyphsAt = 0;
    };
    void Draw(Engine& engine) override {
        const sdl::SdlRenderer::Work before = inner.workSoFar();
        inner.Draw(engine);
        const sdl::SdlRenderer::Work after = inner.workSoFar();
        // From the game scene's first frame: the loading screen's are the game's start.
        if (engine.activeScene() != GameManager::kSceneName) return;
        const long long pixels = after.composedPixels - before.composedPixels, glyphs = after.glyphsLoaded - before.glyphsLoaded;
        lastPixels = pixels;
        if (pixels > most.pixels) most.pixels = pixels, most.pixelsAt = engine.time().time;
        if (glyphs > most.glyphs) most.glyphs = glyphs, most.glyphsAt = engine.time().time;
    }
    bool ReadPixels(int x, int y, int width, int height, Sprite& out) override {
        return inner.ReadPixels(x, y, width, height, out);
    }
    bool DrawWorld(Engine& engine, Sprite& out) override { return inner.DrawWorld(engine, out); }
    void PrepareAhead(SceneObject& root) override { inner.PrepareAhead(root); }
    int screenWidth() const override { return inner.screenWidth(); }
    int screenHeight() const override { return inner.screenHeight(); }

    sdl::SdlRenderer inner{540, 960};
    Most most;
    long long lastPixels = 0;  // composed in the last frame drawn
};

class TransitionWork : public LiveFixture {
protected:
    TransitionWork() {
        art::InstallArt(h.engine());
        h.engine().SetRenderer(&renderer);
    }
    ~TransitionWork() override { h.engine().SetRenderer(nullptr); }
    CountingRenderer renderer;
};

// The first game drawn every frame in a 540 x 960 window, from the loading
// screen through the stage, the show and the reward to home: no frame makes a
// whole screen's pictures or loads a whole font at once. The show is made
// behind the stage's curtain, the reward screen while the show's home button
// waits, and the fonts a screen's changing labels compose with a few glyphs a
// frame. Counts, not times, so a busy machine cannot fail it.
TEST_F(TransitionWork, NoFrameOfTheFirstGameMakesAWholeScreenOrFontAtOnce) {
    Start();
    for (int turn = 0; turn < 6; ++turn) Pick(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    LeaveShow();
    ASSERT_TRUE(h.game().UIWinReward->activeSelf());
    ASSERT_TRUE(h.StepUntil([&] { return reward()->btnNext->localScale.x > 0.99f; }, 6));
    h.Tap("UIWinReward.btnNext");
    ASSERT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIHome->activeSelf(); }, 5));
    h.Seconds(2);

    // Half a screen made ahead a frame, the picture that passes that, and what the frame itself shows anew
    // (the reward screen, made all at once, is five screens).
    const long long screen = 540 * 960;
    EXPECT_LE(renderer.most.pixels, screen * 3 / 2) << "composed in one frame, at " << renderer.most.pixelsAt << " s";
    // A label's new text may yet load its few glyphs not warmed (a whole screen's fonts are over a thousand).
    EXPECT_LE(renderer.most.glyphs, 2 * sdl::TextPainter::kWarmGlyphsPerFrame)
        << "glyphs loaded in one frame, at " << renderer.most.glyphsAt << " s";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The show's world (its topic's background, the rays) lives outside the
// screen's root, and the verdict's ribbons and sparkles first show inside the
// show: all are made ahead, so neither the show's first frame nor the
// verdict's composes them (the background alone is a whole screen).
TEST_F(TransitionWork, TheShowsWorldAndVerdictAreMadeBeforeTheyShow) {
    Start();
    for (int turn = 0; turn < 6; ++turn) Pick(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    const long long screen = 540 * 960;
    EXPECT_LT(renderer.lastPixels, screen / 8) << "composed in the show's first frame";
    auto* show = h.game().UIPKLiveMain->GetComponent<UIPKLive>();
    ASSERT_TRUE(h.StepUntil([&] { return show->uiWin->activeSelf() || show->uiLose->activeSelf(); }, 30));
    EXPECT_LT(renderer.lastPixels, screen / 8) << "composed in the verdict's first frame";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora::test
