/*
 * Turns the layout structs into scene objects with their components. Picture, Label, PressButton,
 * Panel and Group start from Placed, which creates the object inactive and sets its place; the
 * helper then adds and fills the components and activates the object last, so they hold their
 * values by then. PressButton builds its icon and caption with Picture and Label and connects its
 * action through OnPress. CanvasRoot skips Placed, since it has no parent and no hidden phase.
 */
#include "scenes/SceneWidgets.h"

#include "audio/ButtonClick.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"

namespace stylora::widgets {
namespace {

// An icon's distance from a button's left end, as a share of its width (clear of the rounded corner).
constexpr float kIconInset = 0.07f;

// The caller has to activate the result. With stretch set, at and size are ignored.
SceneObject* Placed(Engine& e, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, bool stretch) {
    SceneObject* o = e.CreateObject(name, parent, false);
    if (stretch) {
        o->StretchToParent();
    } else {
        o->sizeDelta = size;
        o->SetAnchoredPosition(at);
    }
    return o;
}

}  // namespace

Image* Picture(Engine& e, const PictureSpec& spec) {
    SceneObject* o = Placed(e, spec.name, spec.parent, spec.at, spec.size, spec.stretch);
    auto* image = o->AddComponent<Image>();
    image->sprite = spec.sprite.empty() ? nullptr : e.sprites().Find(spec.sprite);
    // The two colours never mix: a spec with only .color set shows a found sprite in plain white,
    // and .color appears only when the lookup gives null.
    image->color = image->sprite ? spec.tint : spec.color;
    image->preserveAspect = spec.preserveAspect;
    image->raycastTarget = spec.raycastTarget;
    o->SetActive(spec.active);
    return image;
}

Text* Label(Engine& e, const LabelSpec& spec) {
    SceneObject* o = Placed(e, spec.name, spec.parent, spec.at, spec.size, false);
    auto* label = o->AddComponent<Text>();
    label->text = spec.text;
    label->fontSize = spec.fontSize;
    label->color = spec.color;
    label->bold = spec.bold;
    label->outline = spec.outline;
    label->align = spec.align;
    o->SetActive(spec.active);
    return label;
}

// Takes the spec by value because the caption and onPress are moved out of it below.
ButtonClick* PressButton(Engine& e, ButtonSpec spec) {
    SceneObject* o = Placed(e, spec.name, spec.parent, spec.at, spec.size, false);
    auto* image = o->AddComponent<Image>();
    image->sprite = e.sprites().Find(spec.sprite);
    image->color = image->sprite ? Color::White() : spec.color;
    o->AddComponent<Button>();
    auto* pressAnimation = o->AddComponent<Animator>();
    pressAnimation->clip = "press";
    // Disabled from the start, so activating the button does not play the press clip.
    pressAnimation->SetEnabled(false);
    auto* press = o->AddComponent<ButtonClick>();
    o->SetActive(true);
    float captionLeft = 0;  // the room the icon takes at the left end
    if (!spec.icon.empty()) {
        // For a 560 wide button with a 100 wide icon the inset is 39.2 and the icon's centre is at
        // -280 + 39.2 + 50 = -190.8. captionLeft becomes 139.2, so the caption is centred at 69.6
        // and 420.8 wide: it runs from -140.8, the icon's right edge, to 280.
        const float inset = kIconInset * spec.size.x;
        Picture(e, {.name = spec.iconName, .parent = o, .sprite = spec.icon, .color = spec.iconColor,
                    .tint = spec.iconColor, .at = {-spec.size.x / 2 + inset + spec.iconSize.x / 2, 0},
                    .size = spec.iconSize});
        captionLeft = inset + spec.iconSize.x;
    }
    if (!spec.caption.empty())
        Label(e, {.name = "Caption", .parent = o, .text = std::move(spec.caption), .fontSize = spec.captionSize,
                  .at = {captionLeft / 2, 0}, .size = {spec.size.x - captionLeft, spec.size.y}, .bold = true,
                  .outline = kDeepPink});
    // Without an action no listener is added, and ButtonClick::OnClick is not called from here;
    // the caller connects the Button itself.
    if (spec.onPress) OnPress(press, std::move(spec.onPress));
    return press;
}

Image* Panel(Engine& e, const PanelSpec& spec) {
    SceneObject* o = Placed(e, spec.name, spec.parent, {}, {}, true);
    auto* image = o->AddComponent<Image>();
    image->color = spec.color;
    o->AddComponent<InputBlocker>();
    o->SetActive(spec.active);
    return image;
}

ButtonClick* PressedByBackKey(ButtonClick* button) {
    button->object()->AddComponent<BackKey>();
    return button;
}

SceneObject* Group(Engine& e, const GroupSpec& spec) {
    SceneObject* o = Placed(e, spec.name, spec.parent, spec.at, spec.size, spec.stretch);
    o->SetActive(spec.active);
    return o;
}

SceneObject* CanvasRoot(Engine& e, std::string name, int sortingOrder) {
    SceneObject* o = e.CreateObject(std::move(name));
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    o->StretchToParent();
    return o;
}

// Needs a Button on the same object as the press, as PressButton makes it. Each call adds one more
// listener, so two calls on one button would run OnClick twice per tap. The action is kept in the
// listener and not moved out, so it is there for the next tap.
void OnPress(ButtonClick* press, std::function<void()> action) {
    // The listener lives on the same object as the press, so it cannot outlive it.
    press->object()->GetComponent<Button>()->AddListener(
        [press, action = std::move(action)] { press->OnClick(action); });
}

}  // namespace stylora::widgets
