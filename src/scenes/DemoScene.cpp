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

// A picture by sprite name, or a plain colour where the art is not generated (tests).
SceneObject* Picture(Engine& e, const char* name, SceneObject* parent, Vec2 at, Vec2 size, Color color,
                     const char* sprite, Color tint = Color::White()) {
    SceneObject* o = e.CreateObject(name, parent);
    o->sizeDelta = size;
    o->SetAnchoredPosition(at);
    auto* img = o->AddComponent<Image>();
    img->sprite = e.sprites().Find(sprite);
    img->color = img->sprite ? tint : color;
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
    auto* backgroundImage = background->AddComponent<Image>();
    backgroundImage->sprite = e.sprites().Find("bg/2");
    backgroundImage->color = backgroundImage->sprite ? Color::White() : Color::Rgba(0xffd6e8ff);

    SceneObject* counterObject = e.CreateObject("Demo", canvas, false);
    counterObject->StretchToParent();
    auto* counter = counterObject->AddComponent<DemoCounter>();

    Picture(e, "Logo", counterObject, {0, 660}, {300, 300}, Color::Clear(), "logo");
    Text* title = Label(e, "Title", counterObject, {0, 440}, 120, "Stylora");
    title->color = Color::Rgba(0xd6336cff);
    title->bold = true;
    title->outline = Color::White();
    counter->clock = Label(e, "Clock", counterObject, {0, 300}, 44, "");
    counter->clock->color = Color::Rgba(0x7a4b63ff);

    SceneObject* buttonObject =
        Picture(e, "DemoButton", counterObject, {0, 0}, {600, 200}, Color::Rgba(0xff6fa8ff), "ui/button");
    counter->button = buttonObject->AddComponent<Button>();
    counter->label = Label(e, "Label", buttonObject, {0, 4}, 68, "");
    counter->label->bold = true;

    counter->badge = Picture(e, "Badge", counterObject, {0, -300}, {420, 140}, Color::Rgba(0xffc94dff), "ui/panel",
                             Color::Rgba(0xffe08aff));
    counter->badge->AddComponent<AlphaGroup>();
    Label(e, "Text", counter->badge, {0, 0}, 56, "<color=#d6336cff>+1</color> tap!");
    counter->badge->SetActive(false);

    counterObject->SetActive(true);
}

}  // namespace stylora
