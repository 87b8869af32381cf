#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace stylora {

class Button;
class ButtonClick;
class Engine;
class Image;
class SceneObject;
class Text;

// Small builders the scene files share: every picture also gets a sensible
// colour, so the scene reads well before the art is generated.
namespace widgets {

// A root canvas drawn in order of sortingOrder.
SceneObject* CanvasRoot(Engine& e, std::string name, int sortingOrder);
// An object stretched over its parent.
SceneObject* Stretched(Engine& e, std::string name, SceneObject* parent, bool active = true);
Image* Picture(Engine& e, std::string name, SceneObject* parent, std::string_view sprite, Color color, Vec2 at,
               Vec2 size);
Text* Label(Engine& e, std::string name, SceneObject* parent, std::string text, float fontSize, Color color, Vec2 at,
            Vec2 size);
// A tappable picture with the press animation and the press sequence.
ButtonClick* PressButton(Engine& e, std::string name, SceneObject* parent, std::string_view sprite, Color color,
                         Vec2 at, Vec2 size);
// A tap on the button runs its press sequence, then action.
void OnPress(ButtonClick* press, std::function<void()> action);
// A button's caption.
Text* Caption(Engine& e, SceneObject* button, std::string text, float fontSize);

constexpr Color kPink = Color::Rgba(0xff6fa8ff);
constexpr Color kDeepPink = Color::Rgba(0xd6336cff);
constexpr Color kCream = Color::Rgba(0xfff4f8ff);
constexpr Color kShade = Color::Rgba(0x1a0d1499);
constexpr Color kInk = Color::Rgba(0x5a2a44ff);

}  // namespace widgets
}  // namespace stylora
