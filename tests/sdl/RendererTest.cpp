#include <gtest/gtest.h>


#include <filesystem>
#include <new>

#include <SDL2/SDL.h>

#include "platform/sdl/ComposedImages.h"
#include "platform/sdl/RichText.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/Input.h"
#include "support/PngRead.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace stylora {
namespace {

constexpr int kW = 540, kH = 960;  // half the canvas: one surface pixel is two canvas units

struct Rgb {
    int r, g, b;
};
// Pixels are packed as 0xRRGGBBAA, so the lowest byte, alpha, is dropped: 0x10108fff gives 16, 16,
// 143.
Rgb Split(uint32_t p) { return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)}; }
// Shifts the 24-bit colour up by eight bits to match the pixel layout, then applies the tolerance
// to each channel on its own. Alpha is not compared.
bool Near(uint32_t pixel, unsigned rgb, int tolerance = 6) {
    Rgb a = Split(pixel), b = Split(rgb << 8);
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class RendererTest : public ::testing::Test {
protected:
    RendererTest() : renderer(kW, kH) {
        canvas = h.engine().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->StretchToParent();
        // Covers the whole canvas and comes first, so later boxes draw over it and a probe that
        // hits none of them reads 0x202020.
        Box("Back", canvas, {0, 0}, {1080, 1920}, 0x202020);
    }
    // Places a box by its offset from the parent's centre, y up: {-300, 0} on the canvas is
    // centred at canvas point (240, 960). The colour is made opaque, 0x202020 becoming 0x202020ff;
    // tests that need transparency change the returned image afterwards.
    Image* Box(const char* name, SceneObject* parent, Vec2 at, Vec2 size, unsigned rgb) {
        SceneObject* o = h.engine().CreateObject(name, parent);
        o->sizeDelta = size;
        o->SetAnchoredPosition(at);
        auto* img = o->AddComponent<Image>();
        img->color = Color::Rgba(rgb << 8 | 0xff);
        return img;
    }
    // The surface pixel at a canvas point (1080 x 1920, y up).
    uint32_t At(float x, float y) {
        // Surface rows run downwards, so y is flipped: (540, 1560) becomes column 270 and row
        // (1920 - 1560) / 2 = 180. The point must lie inside the canvas; y = 0 would already give
        // row 960, one past the last.
        return renderer.PixelAt(static_cast<int>(x * kW / 1080), static_cast<int>((1920 - y) * kH / 1920));
    }
    void Draw() { renderer.Draw(h.engine()); }

    test::Harness h;
    sdl::SdlRenderer renderer;
    // Not owned here: the engine creates and destroys it. Once a test has destroyed it, this
    // pointer must not be used again.
    SceneObject* canvas = nullptr;
};

TEST_F(RendererTest, PlainColoursAlphaGroupsAndSortingOrders) {
    Box("Red", canvas, {-300, 0}, {200, 200}, 0xff0000);
    Image* faded = Box("Faded", canvas, {0, 0}, {200, 200}, 0x0000ff);
    faded->object()->AddComponent<AlphaGroup>()->alpha = 0.5f;
    Image* tinted = Box("HalfAlpha", canvas, {300, 0}, {200, 200}, 0x00ff00);
    tinted->color.a = 0.25f;
    // A second canvas drawn above the first though it comes earlier in the hierarchy.
    SceneObject* top = h.engine().CreateObject("Top");
    top->SetSiblingIndex(0);
    top->AddComponent<Canvas>()->sortingOrder = 5;
    top->StretchToParent();
    Box("OnTop", top, {0, 600}, {200, 200}, 0xffff00);
    // Twice as wide as OnTop around the same centre: 150 units to the side is outside OnTop's half
    // width of 100 but inside this one's 200, so both layers can be probed.
    Box("Under", canvas, {0, 600}, {400, 400}, 0xff00ff);
    Draw();
    EXPECT_TRUE(Near(At(540 - 300, 960), 0xff0000));
    // The group halves both layers' share: red and green are 32 / 2 = 16 (0x10), blue is (255 +
    // 32) / 2 = 143 (0x8f).
    EXPECT_TRUE(Near(At(540, 960), 0x10108f, 8)) << std::hex << At(540, 960);  // half blue over dark grey
    // A quarter of green over three quarters of grey: 32 * 0.75 = 24 (0x18), and green adds 255 *
    // 0.25 to reach about 88 (0x58).
    EXPECT_TRUE(Near(At(840, 960), 0x185818, 8)) << std::hex << At(840, 960);
    EXPECT_TRUE(Near(At(540, 1560), 0xffff00));
    EXPECT_TRUE(Near(At(540 - 150, 1560), 0xff00ff));
    EXPECT_TRUE(Near(At(20, 20), 0x202020));
}

TEST_F(RendererTest, FilledImagesCoverTheirAmount) {
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        Vec2 covered, uncovered;  // offsets from the image's centre
    };
    // The bar reaches from -100 to 100. Filling 0.3 of it from the start ends at -40, so -80 is
    // painted and the centre is not; from the end, the fill begins at 40. A radial quarter covers
    // the top right, and three quarters leave only the top left open.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.3f, {-80, 0}, {0, 0}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::End, 0.3f, {80, 0}, {0, 0}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Start, 0.5f, {0, -50}, {0, 50}},
        {Image::FillMethod::Radial360, Image::FillOrigin::Start, 0.25f, {50, 50}, {-50, 50}},  // clockwise from the top
        {Image::FillMethod::Radial360, Image::FillOrigin::Start, 0.75f, {-50, -50}, {-50, 50}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.f, {-999, -999}, {-80, 0}},
    };
    for (const Case& c : cases) {
        Image* bar = Box("Bar", canvas, {0, 0}, {200, 200}, 0x00ff00);
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        Draw();
        // An x of -999 marks a case without a painted point: at amount 0 only the uncovered probe
        // applies.
        if (c.covered.x > -999) {
            EXPECT_TRUE(Near(At(540 + c.covered.x, 960 + c.covered.y), 0x00ff00)) << c.amount;
        }
        EXPECT_TRUE(Near(At(540 + c.uncovered.x, 960 + c.uncovered.y), 0x202020)) << c.amount;
        h.engine().Destroy(bar->object());
        // Lets the removal take effect before the next case. A bar left behind would show green at
        // a point that should be uncovered.
        h.Frames(1);
    }
}

TEST_F(RendererTest, SlicedSpritesKeepTheirBorders) {
    Sprite frame;
    frame.name = "frame";
    frame.width = frame.height = 32;
    frame.border = 8;
    frame.pixels.assign(32 * 32, 0x00ff00ff);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (x < 8 || y < 8 || x >= 24 || y >= 24) frame.pixels[y * 32 + x] = 0xff0000ff;
    Image* img = Box("Frame", canvas, {0, 0}, {400, 200}, 0xffffff);
    img->sprite = &frame;
    Draw();
    EXPECT_TRUE(Near(At(540 - 196, 960), 0xff0000)) << "the left border stays 8 units wide";
    // Stretched along with the sprite, the border would be 8 * 400 / 32 = 100 units wide and this
    // point, 20 units in from the edge, would be red.
    EXPECT_TRUE(Near(At(540 - 180, 960), 0x00ff00)) << "and does not stretch";
    EXPECT_TRUE(Near(At(540, 960 + 97), 0xff0000));
    EXPECT_TRUE(Near(At(540, 960), 0x00ff00));
    // Tint multiplies the sprite.
    img->color = Color::Rgba(0x808080ff);
    Draw();
    EXPECT_TRUE(Near(At(540, 960), 0x008000, 3));
}

// A bar whose middle is the same all across (a score bar) is drawn at every
// width from one copy of its ends and a stretch of middle, pixel for pixel as
// a copy composed at that width, mirrored and filled too.
TEST_F(RendererTest, ASlicedBarWithAnEvenMiddleLooksComposedAtEveryWidthFromOneCopy) {
    constexpr int kSide = 48, kTall = 20, kBorder = 10;
    Sprite bar;
    bar.name = "bar";
    bar.width = kSide, bar.height = kTall, bar.border = kBorder;
    bar.pixels.resize(kSide * kTall);
    for (int y = 0; y < kTall; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool end = x < kBorder || x >= kSide - kBorder;
            const uint32_t alpha = end ? static_cast<uint32_t>(255 - 12 * std::min(x, kSide - 1 - x)) : 255;
            bar.pixels[y * kSide + x] = (end ? 0x30a0ff00u + static_cast<uint32_t>(x) * 0x05000000 : 0xff5c9a00u - y * 0x0200) | alpha;
        }
    Image* img = Box("Bar", canvas, {0, 0}, {100, 60}, 0xffffff);
    img->sprite = &bar;

    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(expected);
    ASSERT_TRUE(expected && software);
    {
        sdl::ComposedImages reference(software);
        struct Case {
            int width;  // surface pixels
            bool mirrored;
            float fill;
        };
        for (const Case& c : {Case{20, false, 1}, Case{50, false, 1}, Case{331, false, 1}, Case{520, true, 1},
                              Case{400, false, 0.37f}, Case{278, true, 0.61f}}) {
            img->object()->sizeDelta = {2.f * static_cast<float>(c.width), 60};
            img->object()->localScale = {c.mirrored ? -1.f : 1.f, 1};
            img->fillMethod = c.fill < 1 ? Image::FillMethod::Horizontal : Image::FillMethod::None;
            img->fillAmount = c.fill;
            Draw();
            const sdl::ComposedImages::Picture picture =
                reference.Get(bar, {c.width, 30, true, 0xffffff, c.mirrored, false}, true);
            ASSERT_TRUE(picture.texture);
            SDL_SetRenderDrawColor(software, 0x20, 0x20, 0x20, 255);
            SDL_RenderClear(software);
            const int x0 = kW / 2 - c.width / 2, filled = static_cast<int>(std::lround(c.width * c.fill));
            const SDL_Rect src{c.mirrored ? c.width - filled : 0, 0, filled, 30};
            const SDL_Rect dst{x0 + src.x, kH / 2 - 15, filled, 30};
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(software, picture.texture, &src, &dst);
            SDL_RenderFlush(software);
            int differing = 0;
            for (int y = kH / 2 - 17; y < kH / 2 + 17; ++y)
                for (int x = x0 - 2; x < x0 + c.width + 2; ++x) {
                    const uint32_t want = static_cast<const uint32_t*>(expected->pixels)[y * expected->pitch / 4 + x];
                    differing += (renderer.PixelAt(x, y) >> 8) != (want & 0xffffff);  // colour, not the surface's alpha
                }
            EXPECT_EQ(differing, 0) << c.width << " pixels wide" << (c.mirrored ? ", mirrored" : "") << ", filled " << c.fill;
        }
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(expected);
    // The first width has its copy, as any picture's; every later width and
    // side came from two more (one mirrored). The background is plain.
    EXPECT_EQ(renderer.copiesBytes(), (20u + 2u * (2 * kBorder + sdl::SdlRenderer::kSpanMiddle)) * 30 * 4);
}

// A picture that grows every frame (a tween) is scaled from its texture rather
// than composed anew; it must look the same: where it is, tinted, its left part
// when filled, and back to a composed copy once its size stays put.
TEST_F(RendererTest, PicturesThatKeepChangingSizeAreStillDrawnInPlace) {
    Sprite halves;
    halves.name = "halves";
    halves.width = halves.height = 16;
    halves.pixels.assign(16 * 16, 0xff0000ff);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) halves.pixels[y * 16 + x] = 0x0000ffff;  // right half blue
    Image* img = Box("Growing", canvas, {0, 0}, {200, 200}, 0xffffff);
    img->sprite = &halves;
    for (int frame = 0; frame < 40; ++frame) {
        // Grows from 200 to 434 units over the loop, so no two draws in a row see the same size.
        img->object()->sizeDelta = {200.f + 6 * frame, 200.f + 6 * frame};
        Draw();
        const float half = (200.f + 6 * frame) / 2;
        // The probes sit 12 canvas units, or 6 surface pixels, on either side of the edges. The
        // wide tolerance leaves room for the softening that scaling a 16-pixel texture brings;
        // outside, the flat back needs none.
        ASSERT_TRUE(Near(At(540 - half + 12, 960), 0xff0000, 40)) << "frame " << frame;
        ASSERT_TRUE(Near(At(540 + half - 12, 960), 0x0000ff, 40)) << "frame " << frame;
        ASSERT_TRUE(Near(At(540 + half + 12, 960), 0x202020)) << "nothing outside, frame " << frame;
    }
    img->color = Color::Rgba(0x808080ff);
    img->fillMethod = Image::FillMethod::Horizontal;
    // At 500 wide the picture starts 250 units left of the centre and half of it ends at the
    // centre, so -200 is painted and +100 is not.
    img->fillAmount = 0.5f;
    img->object()->sizeDelta = {500, 500};
    Draw();
    EXPECT_TRUE(Near(At(540 - 200, 960), 0x800000, 40)) << "tinted";
    EXPECT_TRUE(Near(At(540 + 100, 960), 0x202020)) << "the unfilled half is not drawn";
    for (int frame = 0; frame < 40; ++frame) Draw();  // settled
    // The tolerance falls from 40 to 3 because the settled picture comes from the composed copy,
    // not from the scaled texture.
    EXPECT_TRUE(Near(At(540 - 200, 960), 0x800000, 3));
    EXPECT_TRUE(Near(At(540 + 100, 960), 0x202020));
}

// One picture shown at two new sizes at once (a panel behind a row and behind
// a badge) is composed at both once they hold, not sampled anew every frame.
TEST_F(RendererTest, APictureShownAtTwoNewSizesAtOnceIsComposedAtBoth) {
    Sprite panel;
    panel.name = "panel";
    panel.width = panel.height = 16;
    panel.pixels.assign(16 * 16, 0x336699ff);
    Image* first = Box("First", canvas, {-300, 0}, {200, 200}, 0xffffff);
    first->sprite = &panel;
    Draw();  // the first size a picture is asked for is composed at once
    for (Vec2 size : {Vec2{400, 400}, Vec2{600, 600}}) Box("Another", canvas, {size.x / 2, 0}, size, 0xffffff)->sprite = &panel;
    for (int frame = 0; frame < 40; ++frame) Draw();
    const size_t composed = 4 * (100 * 100 + 200 * 200 + 300 * 300);  // the three sizes in surface pixels
    EXPECT_GE(renderer.copiesBytes(), composed);
    EXPECT_TRUE(Near(At(300, 960), 0x336699, 3)) << "copied, not sampled";
}

// A picture drawn see-through has a copy of its own (SDL re-plans a copy each
// time its alpha crosses opaque); the size is settled all the same, so a
// picture that has faded in is copied at once, not sampled while it settles.
TEST_F(RendererTest, APictureThatFadedInIsCopiedAtOnceWhenOpaque) {
    Sprite panel;
    panel.name = "panel";
    panel.width = panel.height = 16;
    panel.pixels.assign(16 * 16, 0x336699ff);
    Image* img = Box("Fading", canvas, {0, 0}, {200, 200}, 0xffffff);
    img->sprite = &panel;
    img->color = Color::Rgba(0xffffff80);
    for (int frame = 0; frame < 5; ++frame) Draw();
    const long long composed = renderer.workSoFar().composedPixels;
    EXPECT_EQ(composed, 100 * 100) << "the see-through copy";
    img->color = Color::White();
    Draw();
    EXPECT_EQ(renderer.workSoFar().composedPixels, 2 * composed) << "the opaque one, in its first frame";
    EXPECT_TRUE(Near(At(540, 960), 0x336699, 0));
}

// The library lets go of pixels nobody uses; a picture on screen is in use
// even while its composed copy is what gets drawn, so showing it at a new
// size later paints nothing again.
TEST_F(RendererTest, PicturesOnScreenKeepTheirPixelsAndOnlyUnshownOnesAreLetGo) {
    int paintings = 0;
    auto plan = [&paintings](const char* name) {
        SpriteLibrary::Plan p;
        p.sprite.name = name;
        p.sprite.width = p.sprite.height = 8;
        // Both plans count into the same variable, so the total covers shown and hidden together.
        // The 64 pixels match the 8 x 8 size given above.
        p.paint = [&paintings] {
            ++paintings;
            return std::vector<uint32_t>(64, 0xff0000ff);
        };
        return p;
    };
    const Sprite* shown = h.engine().sprites().Add(plan("shown"));
    const Sprite* hidden = h.engine().sprites().Add(plan("hidden"));
    Image* img = Box("Shown", canvas, {0, 0}, {200, 200}, 0xffffff);
    img->sprite = shown;
    // Paints the hidden sprite once. Without this it would have no pixels to lose, and the check
    // that it is unpainted would prove nothing.
    hidden->Pixels();
    // From here the engine's frames draw by themselves, which is what keeps the shown sprite in
    // use.
    h.engine().SetRenderer(&renderer);
    // The keep time counted at 60 frames a second, plus 120 frames of margin.
    const int frames = static_cast<int>(SpriteLibrary::kKeepSeconds * 60) + 120;
    h.Frames(frames);
    EXPECT_TRUE(shown->painted());
    EXPECT_FALSE(hidden->painted()) << "neither read nor drawn for a while";
    img->object()->sizeDelta = {300, 300};
    h.Frames(60);
    // Inside the picture only after it has grown: its half width went from 100 to 150.
    EXPECT_TRUE(Near(At(540 + 140, 960), 0xff0000));
    // One painting is the shown sprite's and one the hidden sprite's; the new size must not add a
    // third.
    EXPECT_EQ(paintings, 2) << "the shown picture was painted once";
    // The renderer is declared after the harness and so destroyed before it; the engine must not
    // be left pointing at it.
    h.engine().SetRenderer(nullptr);
}

TEST_F(RendererTest, TurnedAndMirroredSpritesLandWhereTheTransformSays) {
    // Left half red, right half blue.
    Sprite halves;
    halves.width = halves.height = 64;
    halves.pixels.resize(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) halves.pixels[y * 64 + x] = x < 32 ? 0xff0000ff : 0x0000ffff;
    Image* img = Box("Turned", canvas, {0, 0}, {400, 400}, 0xffffff);
    img->sprite = &halves;
    img->object()->localRotation = 90;  // counter-clockwise: the left half now points down
    Draw();
    EXPECT_TRUE(Near(At(540, 960 - 100), 0xff0000, 12)) << std::hex << At(540, 960 - 100);
    EXPECT_TRUE(Near(At(540, 960 + 100), 0x0000ff, 12)) << std::hex << At(540, 960 + 100);
    img->object()->localRotation = 45;  // a diamond: the box's corners stay empty
    Draw();
    // The diamond's corners lie 200 * 1.41 = 283 units from the centre along each axis. This
    // point's offsets add up to 360, so it is outside, though the unturned box would cover it.
    EXPECT_TRUE(Near(At(540 - 180, 960 + 180), 0x202020)) << std::hex << At(540 - 180, 960 + 180);
    img->object()->localRotation = 0;
    img->object()->localScale = {-1, 1};  // mirrored
    Draw();
    EXPECT_TRUE(Near(At(540 - 100, 960), 0x0000ff));
    EXPECT_TRUE(Near(At(540 + 100, 960), 0xff0000));
}

TEST_F(RendererTest, TextsAreDrawnInTheirColours) {
    SceneObject* o = h.engine().CreateObject("Label", canvas);
    o->sizeDelta = {800, 200};
    auto* text = o->AddComponent<Text>();
    text->fontSize = 120;
    text->text = "<color=#00ff00ff>MMMM</color> MMMM";
    text->color = Color::Rgba(0xff0000ff);
    Draw();
    int green = 0, red = 0;
    // Scans surface pixels, not canvas units: 160 rows around the middle row 480. Glyph positions
    // depend on the font, so coloured pixels are counted instead of probing fixed points.
    for (int y = 400; y < 560; ++y)
        for (int x = 60; x < 480; ++x) {
            uint32_t p = renderer.PixelAt(x, y);
            green += Near(p, 0x00ff00, 40);
            red += Near(p, 0xff0000, 40);
        }
    EXPECT_GT(green, 500);
    EXPECT_GT(red, 500);
    // An emptied label has to vanish as well, not leave its last picture standing.
    text->text = "";
    Draw();
    EXPECT_TRUE(Near(At(540, 960), 0x202020));
}

TEST(RichTextTest, SplitsColourTagsAndKeepsOtherText) {
    // The second tag nests in the first, so closing it ends the green run and starts a new one for
    // d. Six hex digits mean an opaque colour, and tags that are not valid colours stay in the
    // text of the run around them.
    auto runs = sdl::ParseRichText("a<color=#ff0000ff>b<color=#00ff00>c</color>d</color>e <b> <color=#zz>", Color::White());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, Color::Rgba(0xff0000ff));
    EXPECT_EQ(runs[2].color, Color::Rgba(0x00ff00ff));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[4].text, "e <b> <color=#zz>");
    EXPECT_EQ(runs[4].color, Color::White());
    // A closing tag with nothing open is kept as text, and with the third argument false even
    // valid tags are.
    EXPECT_EQ(sdl::ParseRichText("</color>x", Color::White())[0].text, "</color>x");
    EXPECT_EQ(sdl::ParseRichText("<color=#ff0000ff>x", Color::White(), false)[0].text, "<color=#ff0000ff>x");
}

TEST_F(RendererTest, WorldSpritesGoThroughTheCameraBelowCanvases) {
    // The fixture's full-size grey back would cover the world sprites, since canvases are drawn
    // above them.
    h.engine().Destroy(canvas);
    h.Frames(1);
    SceneObject* cam = h.engine().CreateObject("Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->background = Color::Rgba(0x000080ff);
    Sprite dot;
    dot.width = dot.height = 100;  // one world unit at 100 pixels per unit
    dot.pixels.assign(100 * 100, 0xffffffff);
    SceneObject* world = h.engine().CreateObject("Dot");
    world->localPosition = {2, 0};
    auto* sr = world->AddComponent<SpriteRenderer>();
    sr->sprite = &dot;
    sr->color = Color::Rgba(0xff8000ff);
    Draw();
    const float unit = camera->CanvasUnitsPerWorldUnit();
    EXPECT_TRUE(Near(At(540 + 2 * unit, 960), 0xff8000));
    // The dot is one unit wide and centred 2 units to the right, so it begins 1.5 units from the
    // centre and the background shows here.
    EXPECT_TRUE(Near(At(540, 960), 0x000080));
}

TEST_F(RendererTest, AMaskedListShowsAndTakesTapsOnlyInsideItsWindowAndScrollsBetweenItsEnds) {
    // A 400-tall window over five 200-tall rows: the third row starts below the window.
    Image* window = Box("Window", canvas, {0, 0}, {600, 400}, 0x00ff00);
    window->object()->AddComponent<RectMask>();
    auto* list = window->object()->AddComponent<ScrollView>();
    list->content = h.engine().CreateObject("Content", window->object());
    list->cellSize = {500, 180};
    list->spacing = {0, 20};
    list->padding = 10;
    int taps[5] = {};
    for (int i = 0; i < 5; ++i) {
        Image* row = Box(("Row" + std::to_string(i)).c_str(), list->content, {}, {500, 180}, 0xff0000);
        // The row number is captured by value, so each listener keeps its own; the counters are
        // shared by reference.
        row->object()->AddComponent<Button>()->AddListener([&taps, i] { ++taps[i]; });
    }
    // The rows were all created at the same place; this lays them out, so it has to follow their
    // creation.
    list->Rebuild();
    Draw();
    EXPECT_TRUE(Near(At(540, 960 + 200 - 10 - 90), 0xff0000)) << "row 0 at the top";
    // Measured from the window's top, row 2 spans 410 to 590 and this point is at 420, just past
    // the window's 400. Only the mask keeps the row from showing here.
    EXPECT_TRUE(Near(At(540, 960 - 220), 0x202020)) << "row 2 is cut at the window's edge";
    h.engine().input().Tap({540, 960 - 220});
    EXPECT_EQ(taps[2], 0) << "a tap outside the window misses the row under it";
    h.engine().input().Tap({540, 960 + 100});
    EXPECT_EQ(taps[0], 1);

    // Five rows are 2*10 + 5*180 + 4*20 = 1000 tall: 600 more than the window.
    EXPECT_FLOAT_EQ(list->maxOffset(), 600);
    // Targets beyond either end are clamped: 5000 to 600, and -50 to 0.
    list->ScrollTo(5000);
    EXPECT_FLOAT_EQ(list->offset(), 600);
    list->ScrollTo(-50);
    EXPECT_FLOAT_EQ(list->offset(), 0);
    // One row's pitch is 180 + 20 = 200. The tap lands 100 below the window's top, which is now
    // 300 into the content, within row 1's 210 to 390.
    list->OnDrag({}, {0, 200});
    h.engine().input().Tap({540, 960 + 100});
    EXPECT_EQ(taps[1], 1) << "dragged up by a row, row 1 sits where row 0 was";
}

TEST_F(RendererTest, ReadsPixelsAndWritesPng) {
    Box("Red", canvas, {-270, 480}, {540, 960}, 0xff0000);  // the top-left quarter
    Draw();
    Sprite shot;
    ASSERT_TRUE(renderer.ReadPixels(0, 960, 540, 960, shot));
    EXPECT_EQ(shot.width, kW / 2);
    EXPECT_EQ(shot.height, kH / 2);
    EXPECT_TRUE(Near(shot.pixels[shot.width * 10 + 10], 0xff0000));
    ASSERT_TRUE(renderer.ReadPixels(540, 0, 540, 960, shot));
    EXPECT_TRUE(Near(shot.pixels[10], 0x202020));
    EXPECT_FALSE(renderer.ReadPixels(2000, 0, 10, 10, shot));
    EXPECT_FALSE(renderer.ReadPixels(0, 0, 0, 10, shot));

    auto path = std::filesystem::temp_directory_path() / "stylora-renderer-test.png";
    std::string error;
    ASSERT_TRUE(renderer.SavePng(path.string(), error)) << error;
    const auto png = test::ReadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, kW);
    EXPECT_EQ(png->height, kH);
    EXPECT_TRUE(Near(png->pixels[static_cast<size_t>(kW) * 10 + 10], 0xff0000)) << "the colours as drawn";
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer.SavePng("/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

// Drawn copies are known by the sprite's address and revision: a new photo
// read where a freed one lived must show its own pixels, never the old ones.
TEST_F(RendererTest, ANewPhotoWhereAFreedOneLivedShowsItsOwnPixels) {
    Image* scene = Box("Scene", canvas, {0, 0}, {1080, 1920}, 0);
    Image* photo = Box("Photo", canvas, {-340, 760}, {400, 400}, 0xffffff);
    alignas(Sprite) unsigned char place[sizeof(Sprite)];  // where each photo is made
    Sprite* shot = nullptr;
    for (unsigned colour : {0xff0000u, 0x0000ffu}) {
        photo->object()->SetActive(false);
        photo->sprite = nullptr;
        if (shot) shot->~Sprite();
        shot = new (place) Sprite();
        scene->color = Color::Rgba(colour << 8 | 0xff);
        Draw();
        ASSERT_TRUE(renderer.ReadPixels(0, 0, 1080, 1920, *shot));
        photo->sprite = shot;
        photo->object()->SetActive(true);
        scene->color = Color::Rgba(0x00ff00ff);
        for (int i = 0; i < 40; ++i) Draw();
        EXPECT_TRUE(Near(At(200, 1720), colour)) << std::hex << At(200, 1720);
    }
    photo->sprite = nullptr;
    shot->~Sprite();
}

// A headless run draws only for a shot: what it composed for one is freed by
// the engine's clock (once over budget), not by frames it never draws; the
// least recently drawn first, and only down to the budget.
TEST_F(RendererTest, HeadlessCopiesAreFreedByTheClockOnceOverTheirBudget) {
    sdl::SdlRenderer lazy(1080, 1920, sdl::SdlRenderer::Mode::OnDemand);
    h.engine().SetRenderer(&lazy);
    Image* screen = Box("Screen", canvas, {0, 0}, {1080, 1920}, 0xffffff);
    Sprite pictures[2];
    Sprite shot;
    for (unsigned i = 0; i < 2; ++i) {
        pictures[i].width = pictures[i].height = 64;
        pictures[i].pixels.assign(64 * 64, 0x336699ff + (i << 24));
        screen->sprite = &pictures[i];
        h.Frames(1);
        ASSERT_TRUE(lazy.ReadPixels(0, 0, 10, 10, shot));
    }
    const size_t one = size_t{1080 * 1920 * 4}, both = 2 * one;  // two whole-screen copies, past the 12 MB budget
    EXPECT_EQ(lazy.copiesBytes(), both);
    h.Seconds(0.25f);
    EXPECT_EQ(lazy.copiesBytes(), both) << "kept while just drawn";
    h.Seconds(1);
    EXPECT_EQ(lazy.copiesBytes(), one) << "the first shot's went, and that was enough";
    h.Seconds(5);
    EXPECT_EQ(lazy.copiesBytes(), one) << "within the budget a copy stays";
    h.engine().SetRenderer(nullptr);
}

// Over their budget, the composed pictures drawn longest ago go at once, not
// seconds later; those on screen stay whatever they cost, so nothing shown
// is freed and made again frame after frame.
TEST_F(RendererTest, OverTheBudgetCopiesNotOnScreenGoAndThoseOnScreenStay) {
    sdl::SdlRenderer window(1080, 1920);
    h.engine().SetRenderer(&window);
    Sprite pictures[3];
    for (unsigned i = 0; i < 3; ++i) {
        pictures[i].width = pictures[i].height = 64;
        pictures[i].pixels.assign(64 * 64, 0x336699ff + (i << 24));
    }
    Image* shown[2] = {Box("First", canvas, {0, 0}, {1080, 1920}, 0xffffff), Box("Second", canvas, {0, 0}, {1080, 1920}, 0xffffff)};
    shown[0]->sprite = &pictures[0], shown[1]->sprite = &pictures[1];
    const size_t screen = size_t{1080 * 1920 * 4};  // two of them pass the 12 MB budget
    h.Frames(10);
    const long long made = window.workSoFar().composedPixels;
    EXPECT_EQ(window.copiesBytes(), 2 * screen);
    h.Seconds(3);
    EXPECT_EQ(window.workSoFar().composedPixels, made) << "on screen: never freed and made again";
    shown[1]->sprite = &pictures[2];
    h.Frames(10);
    EXPECT_EQ(window.copiesBytes(), 3 * screen) << "the picture just hidden stays a moment";
    h.Seconds(1);
    EXPECT_EQ(window.copiesBytes(), 2 * screen) << "then goes, well within two seconds";
    h.engine().SetRenderer(nullptr);
}

TEST_F(RendererTest, OnDemandDrawsOnlyWhenPixelsAreAskedFor) {
    sdl::SdlRenderer lazy(kW, kH, sdl::SdlRenderer::Mode::OnDemand);
    Box("Red", canvas, {0, 0}, {1080, 1920}, 0xff0000);
    // In this mode Draw leaves the surface untouched. ReadPixels makes the picture when asked,
    // while PixelAt just reads what is there, hence the 0.
    lazy.Draw(h.engine());
    EXPECT_EQ(lazy.PixelAt(10, 10), 0u) << "nothing drawn yet";
    Sprite shot;
    ASSERT_TRUE(lazy.ReadPixels(0, 0, 100, 100, shot));
    EXPECT_TRUE(Near(shot.pixels[0], 0xff0000));
}

}  // namespace
}  // namespace stylora
