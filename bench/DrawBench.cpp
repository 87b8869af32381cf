// Draws a busy screen of 300 objects in the software renderer: a background,
// sliced panels, piece icons, labels and plain rectangles, some turning.
#include <benchmark/benchmark.h>

#include <string>

#include "art/Art.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace stylora;

// One root canvas fills the screen and everything else hangs under it. Item kinds repeat every
// four indexes: panel, icon, text, plain rectangle.
void BuildScene(Engine& e) {
    SceneObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->StretchToParent();
    SceneObject* bg = e.CreateObject("Background", canvas);
    bg->StretchToParent();
    bg->AddComponent<Image>()->sprite = e.sprites().Find("bg/2");
    const char* slots[] = {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"};
    // 299 items and the background make the 300 objects of the label; the canvas itself is not
    // counted.
    for (int i = 0; i < 299; ++i) {
        SceneObject* o = e.CreateObject("Item" + std::to_string(i), canvas);
        // Ten columns 100 apart and rows 62 apart, by integer division: the last item, 298, is in
        // column 8 of row 29, at x = 350, y = 898.
        const float x = -450 + (i % 10) * 100.f, y = -900 + (i / 10) * 62.f;
        o->SetAnchoredPosition({x, y});
        switch (i % 4) {
            case 0: {
                o->sizeDelta = {180, 110};
                o->AddComponent<Image>()->sprite = e.sprites().Find("ui/panel");
                break;
            }
            case 1: {
                o->sizeDelta = {120, 120};
                auto* img = o->AddComponent<Image>();
                // This case sees odd indexes only, and i % 6 picks both the look and the slot, so
                // three names come up: Party2/Shirt, Party4/Shoes and Party6/Face.
                img->sprite = e.sprites().Find(std::string("icon/Party") + std::to_string(1 + i % 6) + "/" + slots[i % 6]);
                img->preserveAspect = true;
                // Turns by 0, 8 or 16: item 1 gets 8, item 5 gets 16, item 9 stays straight.
                o->localRotation = static_cast<float>(i % 3) * 8;
                break;
            }
            case 2: {
                o->sizeDelta = {200, 60};
                auto* t = o->AddComponent<Text>();
                t->text = "Look " + std::to_string(i);
                t->fontSize = 34;
                t->color = Color::Rgba(0x862e9cff);
                break;
            }
            default: {
                o->sizeDelta = {90, 40};
                auto* img = o->AddComponent<Image>();
                img->color = Color::Rgba(0xff6fa880);
                img->fillMethod = Image::FillMethod::Horizontal;
                img->fillAmount = 0.6f;
                break;
            }
        }
    }
}

// The two arguments are width and height. The scene is built once and the engine is never stepped,
// so the timed loop holds drawing alone.
void DrawScene(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine;
    // Has to come before BuildScene, which already looks sprites up.
    engine.sprites().SetGenerator(art::PlanSprite);
    BuildScene(engine);
    sdl::SdlRenderer renderer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    renderer.Draw(engine);  // the first frame uploads every texture
    for (auto _ : state) renderer.Draw(engine);
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) + ", 300 objects");
}
BENCHMARK(DrawScene)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
