/*
 * Shows the inspector through the renderer's overlay hook and judges it in two ways: by the text
 * lines it produced and by one pixel near the picture's corner. That pixel is sampled before the
 * overlay is switched on, while it is on and after it is off again, so the scene's own picture
 * serves as the reference. Each change of pointer, trace or visibility is followed by a Draw
 * before anything is read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Trace.h"
#include "platform/sdl/Inspector.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/Scenes.h"
#include "support/Harness.h"

namespace stylora {
namespace {

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(InspectorTest, ShowsTheScreenTheObjectUnderThePointerAndItsFields) {
    test::Harness h;
    RegisterScenes(h.engine());
    h.engine().LoadSceneNow("Demo");
    h.Frames(2);
    sdl::SdlRenderer renderer(540, 960);
    sdl::Inspector inspector(h.engine());
    renderer.overlay = [&](sdl::SdlRenderer& r) { inspector.Paint(r); };

    renderer.Draw(h.engine());
    const uint32_t before = renderer.PixelAt(5, 5);
    inspector.Toggle();
    inspector.SetPointer({100, 100});  // only the demo's full-screen root is there
    h.engine().trace().Write("screen", {{"screen", "UIHome"}});
    renderer.Draw(h.engine());
    const auto& lines = inspector.lines();
    EXPECT_TRUE(HasLine(lines, "Scene: Demo")) << lines.at(1);
    EXPECT_TRUE(HasLine(lines, "Screen: UIHome"));
    EXPECT_TRUE(HasLine(lines, "Object: Canvas/Demo"));
    EXPECT_TRUE(HasLine(lines, "DemoCounter"));
    EXPECT_TRUE(HasLine(lines, "button: Canvas/Demo/DemoButton"));
    EXPECT_TRUE(HasLine(lines, "clock: Canvas/Demo/Clock"));
    EXPECT_NE(renderer.PixelAt(5, 5), before) << "the overlay is drawn";

    // Pointers are in canvas units: this is the middle of the 1080 x 1920 canvas, not the corner
    // of the 540 x 960 surface.
    inspector.SetPointer({540, 960});  // the button's label
    renderer.Draw(h.engine());
    EXPECT_TRUE(HasLine(inspector.lines(), "Object: Canvas/Demo/DemoButton/Label"));
    EXPECT_TRUE(HasLine(inspector.lines(), "Text"));

    inspector.Toggle();
    renderer.Draw(h.engine());
    EXPECT_EQ(renderer.PixelAt(5, 5), before) << "hidden again";
}

}  // namespace
}  // namespace stylora
