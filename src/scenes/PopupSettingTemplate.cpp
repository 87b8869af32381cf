/*
 * Builds the settings popup's object tree and registers it as a template under the popup folder's
 * name. Build gets a root and panel from PopupFrame, then lays three switch rows, a close button
 * and an OK button on the panel. SwitchRow makes a row but attaches no behaviour; Build passes the
 * row's two pictures to the component that looks after them. For music and sound that is a
 * ButtonMusic on the switch itself, for vibration the PopupSetting beside the PopupInit.
 */
#include "audio/ButtonMusic.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "home/PopupSetting.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

// The pieces of one row that Build still has to wire: object is the tap box that carries the
// Button, on and off are its child pictures.
struct Switch {
    SceneObject* object;
    SceneObject* on;
    SceneObject* off;
};

using namespace widgets;

constexpr Vec2 kPanelSize{860, 980};
constexpr Vec2 kTitleAt{0, 370}, kTitleSize{700, 120};
constexpr float kTitleFont = 80;
// A row's parts, left to right, at the row's height.
constexpr float kIconX = -300, kNameX = -40, kSwitchX = 260;
// The switch box is 144 high, exactly kMinTapSide; the art below is 20 smaller each way, which
// leaves 10 at every edge.
constexpr Vec2 kIconSize{110, 110}, kNameSize{360, 90}, kSwitchSize{240, 144};
constexpr Vec2 kSwitchArtSize{220, 124};  // the switch art, inside its tap box
constexpr float kNameFont = 54;
// Rows 170 apart: the switches' tap boxes keep 26 between them, and a row more
// takes 170 more of the panel.
constexpr float kMusicY = 190, kSoundY = 20, kVibrationY = -150;
constexpr Color kSwitchOff = Color::Rgba(0xb9a9b2ff);
// The box reaches x 440 and y 500, 10 past the panel's edges at 430 and 490, so the button
// straddles the corner.
constexpr Vec2 kCloseAt{360, 420}, kCloseSize = kCloseButtonSize;
// Spans y -432 to -288, 66 below the vibration switch, which ends at -222. A fourth row at -320
// would overlap it, so the button has to move down with the panel's edge.
constexpr Vec2 kOkAt{0, -360}, kOkSize{420, 144};
constexpr float kOkFont = 60;

// A row: icon, name and an on/off switch whose two pictures the owner shows.
Switch SwitchRow(Engine& e, SceneObject* panel, const char* name, const char* icon, const char* title, float y) {
    Picture(e, {.name = std::string(name) + "Icon", .parent = panel, .sprite = icon, .color = kPink, .at = {kIconX, y},
                .size = kIconSize});
    Label(e, {.name = std::string(name) + "Label", .parent = panel, .text = title, .fontSize = kNameFont, .color = kInk,
              .at = {kNameX, y}, .size = kNameSize, .align = Text::Align::Left});
    // With no sprite named, Picture falls back to .color, which is clear here: the box itself is
    // invisible and only its two children show.
    SceneObject* toggle = Picture(e, {.name = name, .parent = panel, .color = Color::Clear(), .at = {kSwitchX, y},
                                      .size = kSwitchSize})
                              ->object();
    toggle->AddComponent<Button>();
    // On and Off are both created active at the box's centre, so they overlap until the owner
    // hides one.
    SceneObject* on = Picture(e, {.name = "On", .parent = toggle, .sprite = "ui/toggle_on", .color = kGreen,
                                  .size = kSwitchArtSize})
                          ->object();
    SceneObject* off = Picture(e, {.name = "Off", .parent = toggle, .sprite = "ui/toggle_off", .color = kSwitchOff,
                                   .size = kSwitchArtSize})
                           ->object();
    return {toggle, on, off};
}

SceneObject* Build(Engine& e, SceneObject* parent) {
    PopupInit* init = PopupFrame(e, parent, "PopupSetting", kPanelSize);
    SceneObject* panel = init->root;
    Label(e, {.name = "Title", .parent = panel, .text = "Settings", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true});

    Switch music = SwitchRow(e, panel, "Music", "ui/icon_music", "Music", kMusicY);
    // The switch already has its Button from SwitchRow. No listener is added here, unlike for
    // vibration below.
    auto* musicSwitch = music.object->AddComponent<ButtonMusic>();
    musicSwitch->typeMusic = ButtonMusic::TypeMusic::Music;
    musicSwitch->On = music.on;
    musicSwitch->Off = music.off;

    Switch sound = SwitchRow(e, panel, "Sound", "ui/icon_sound", "Sound", kSoundY);
    auto* soundSwitch = sound.object->AddComponent<ButtonMusic>();
    soundSwitch->typeMusic = ButtonMusic::TypeMusic::Sound;
    soundSwitch->On = sound.on;
    soundSwitch->Off = sound.off;

    // Created before its row because the row's listener captures it.
    auto* setting = init->object()->AddComponent<PopupSetting>();
    Switch vibration = SwitchRow(e, panel, "Vibration", "ui/icon_vibration", "Vibration", kVibrationY);
    setting->On = vibration.on;
    setting->Off = vibration.off;
    vibration.object->GetComponent<Button>()->AddListener([setting] { setting->VibraClick(); });

    setting->btnX = PressButton(e, {.name = "BtnX", .parent = panel, .sprite = "ui/close", .color = kDeepPink,
                                    .at = kCloseAt, .size = kCloseSize});
    PressedByBackKey(setting->btnX);
    setting->btnX->object()->GetComponent<Button>()->AddListener([setting] { setting->ExitDialog(); });
    // Closes through PopupInit directly, and by way of .onPress, so the press sequence comes
    // first; the X goes through PopupSetting and listens on its Button.
    PressButton(e, {.name = "BtnOk", .parent = panel, .sprite = "ui/button_green", .color = kGreen, .at = kOkAt,
                    .size = kOkSize, .caption = "OK", .captionSize = kOkFont,
                    .onPress = [init] { init->ExitDialog(); }});
    return init->object();
}

}  // namespace

void RegisterPopupSetting(Engine& e) {
    e.resources().RegisterTemplate(std::string(PopupManager::kFolder) + "PopupSetting",
                                   [&e](SceneObject* parent) { return Build(e, parent); });
}

}  // namespace stylora::gameplay
