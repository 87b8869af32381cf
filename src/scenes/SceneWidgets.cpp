#include "scenes/SceneWidgets.h"

#include "audio/ButtonClick.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora::widgets {

SceneObject* CanvasRoot(Engine& e, std::string name, int sortingOrder) {
    SceneObject* o = e.CreateObject(std::move(name));
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    o->StretchToParent();
    return o;
}

SceneObject* Stretched(Engine& e, std::string name, SceneObject* parent, bool active) {
    SceneObject* o = e.CreateObject(std::move(name), parent, active);
    o->StretchToParent();
    return o;
}

Image* Picture(Engine& e, std::string name, SceneObject* parent, std::string_view sprite, Color color, Vec2 at,
               Vec2 size) {
    SceneObject* o = e.CreateObject(std::move(name), parent);
    o->sizeDelta = size;
    o->SetAnchoredPosition(at);
    auto* image = o->AddComponent<Image>();
    image->sprite = e.sprites().Find(sprite);
    image->color = image->sprite ? Color::White() : color;
    return image;
}

Text* Label(Engine& e, std::string name, SceneObject* parent, std::string text, float fontSize, Color color, Vec2 at,
            Vec2 size) {
    SceneObject* o = e.CreateObject(std::move(name), parent);
    o->sizeDelta = size;
    o->SetAnchoredPosition(at);
    auto* label = o->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

ButtonClick* PressButton(Engine& e, std::string name, SceneObject* parent, std::string_view sprite, Color color,
                         Vec2 at, Vec2 size) {
    Image* image = Picture(e, std::move(name), parent, sprite, color, at, size);
    SceneObject* o = image->object();
    o->AddComponent<Button>();
    auto* press = o->AddComponent<Animator>();
    press->clip = "press";
    press->SetEnabled(false);
    return o->AddComponent<ButtonClick>();
}

void OnPress(ButtonClick* press, std::function<void()> action) {
    // The listener lives on the same object as the press, so it cannot outlive it.
    press->object()->GetComponent<Button>()->AddListener([press, action = std::move(action)] { press->OnClick(action); });
}

Text* Caption(Engine& e, SceneObject* button, std::string text, float fontSize) {
    Text* label = Label(e, "Caption", button, std::move(text), fontSize, Color::White(), {0, 0}, button->sizeDelta);
    label->bold = true;
    label->outline = kDeepPink;
    return label;
}

}  // namespace stylora::widgets
