#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/ui/Text.h"

namespace stylora {

class ButtonClick;
class Engine;
class Image;
class SceneObject;

// The one set of helpers every builder makes its screens with. Each takes a
// struct with named members, so a call reads like the layout it makes:
//
//   Picture(e, {.name = "Logo", .parent = root, .sprite = "logo", .color = kPink,
//               .at = {0, 560}, .size = {760, 420}, .preserveAspect = true});
//
// Positions are from the parent's centre, in canvas units. Every object is
// filled in while hidden and shown at the end (unless .active is false).
namespace widgets {

// A picture by sprite name; where the sprite is missing (art not generated,
// as in tests) it shows its plain colour, so the screen still reads.
struct PictureSpec {
    std::string name;
    SceneObject* parent = nullptr;
    std::string sprite;              // empty: the plain colour
    Color color = Color::White();    // shown without the sprite
    Color tint = Color::White();     // the sprite's tint
    Vec2 at{};
    Vec2 size{};
    bool stretch = false;            // over the whole parent instead of at and size
    bool preserveAspect = false;
    bool raycastTarget = false;      // catches taps
    bool active = true;
};
Image* Picture(Engine& e, const PictureSpec& spec);

struct LabelSpec {
    std::string name;
    SceneObject* parent = nullptr;
    std::string text;
    float fontSize = 48;
    Color color = Color::White();
    Vec2 at{};
    Vec2 size{};
    bool bold = false;
    Color outline = Color::Clear();
    Text::Align align = Text::Align::Center;
    bool active = true;
};
Text* Label(Engine& e, const LabelSpec& spec);

// A tappable picture with the press animation and the press sequence; a tap
// runs the press sequence, then onPress. The caption is drawn bold and
// outlined over the whole button; with an icon (a video, a share mark) the
// icon takes the left end and the caption is centred in the rest, so neither
// covers the other.
struct ButtonSpec {
    std::string name;
    SceneObject* parent = nullptr;
    std::string sprite;
    Color color = Color::White();
    Vec2 at{};
    Vec2 size{};
    std::string caption;             // empty: none
    float captionSize = 56;
    std::string icon;                // sprite at the caption's left; empty: none
    std::string iconName = "Icon";
    Vec2 iconSize{};
    Color iconColor = Color::White();  // the icon's tint
    std::function<void()> onPress;   // empty: the owner listens itself
};
ButtonClick* PressButton(Engine& e, ButtonSpec spec);
// Makes the button the one the phone's back key (Escape) presses while it shows.
ButtonClick* PressedByBackKey(ButtonClick* button);

// A backdrop over the whole parent in a plain colour that stops every tap
// from reaching what is behind it.
struct PanelSpec {
    std::string name;
    SceneObject* parent = nullptr;
    Color color = Color::Clear();
    bool active = true;
};
Image* Panel(Engine& e, const PanelSpec& spec);

// An empty object that holds others: a screen root over the whole parent
// (.stretch), or a box of .size at .at.
struct GroupSpec {
    std::string name;
    SceneObject* parent = nullptr;
    Vec2 at{};
    Vec2 size{};
    bool stretch = false;
    bool active = true;
};
SceneObject* Group(Engine& e, const GroupSpec& spec);

// A root canvas over the screen, drawn in order of sortingOrder.
SceneObject* CanvasRoot(Engine& e, std::string name, int sortingOrder);
// Runs action after the button's press sequence, on each tap.
void OnPress(ButtonClick* press, std::function<void()> action);

// A finger needs 48 dp: 144 canvas pixels each way for anything tappable.
constexpr float kMinTapSide = 144;
// The round close button of every popup; its art fills about 90% of the box.
constexpr Vec2 kCloseButtonSize{160, 160};

constexpr Color kPink = Color::Rgba(0xff6fa8ff);
constexpr Color kDeepPink = Color::Rgba(0xd6336cff);
constexpr Color kCream = Color::Rgba(0xfff4f8ff);
constexpr Color kShade = Color::Rgba(0x1a0d1499);
constexpr Color kInk = Color::Rgba(0x5a2a44ff);
constexpr Color kGreen = Color::Rgba(0x5ccf8aff);

}  // namespace widgets
}  // namespace stylora
