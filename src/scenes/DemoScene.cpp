#include "scenes/DemoScene.h"

#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/DemoCounter.h"

namespace stylora {
namespace {

SceneObject* Panel(Engine& e, const char* name, SceneObject* parent, Vec2 at, Vec2 size, Color color) {
    SceneObject* o = e.CreateObject(name, parent);
    o->sizeDelta = size;
    o->SetAnchoredPosition(at);
    auto* img = o->AddComponent<Image>();
    img->color = color;
    img->sprite = e.sprites().Find("ui/panel_round");
    return o;
}

Text* Label(Engine& e, const char* name, SceneObject* parent, Vec2 at, float size, const std::string& text) {
    SceneObject* o = e.CreateObject(name, parent);
    o->sizeDelta = {900, size * 1.5f};
    o->SetAnchoredPosition(at);
    auto* t = o->AddComponent<Text>();
    t->fontSize = size;
    t->text = text;
    return t;
}

}  // namespace

void BuildDemoScene(Engine& e) {
    SceneObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->StretchToParent();
    SceneObject* background = e.CreateObject("Background", canvas);
    background->StretchToParent();
    background->AddComponent<Image>()->color = Color::Rgba(0xffd6e8ff);

    SceneObject* counterObject = e.CreateObject("Demo", canvas, false);
    counterObject->StretchToParent();
    auto* counter = counterObject->AddComponent<DemoCounter>();

    Label(e, "Title", counterObject, {0, 600}, 96, "Stylora")->color = Color::Rgba(0xd6336cff);
    counter->clock = Label(e, "Clock", counterObject, {0, 420}, 40, "");
    counter->clock->color = Color::Rgba(0x7a4b63ff);

    SceneObject* buttonObject = Panel(e, "DemoButton", counterObject, {0, 0}, {600, 200}, Color::Rgba(0xff6fa8ff));
    counter->button = buttonObject->AddComponent<Button>();
    counter->label = Label(e, "Label", buttonObject, {0, 0}, 64, "");

    counter->badge = Panel(e, "Badge", counterObject, {0, -300}, {420, 140}, Color::Rgba(0xffc94dff));
    counter->badge->AddComponent<AlphaGroup>();
    Label(e, "Text", counter->badge, {0, 0}, 56, "<color=#d6336cff>+1</color> tap!");
    counter->badge->SetActive(false);

    counterObject->SetActive(true);
}

}  // namespace stylora
