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

struct Switch {
    SceneObject* object;
    SceneObject* on;
    SceneObject* off;
};

// A row: icon, name and an on/off switch whose two pictures the owner shows.
Switch SwitchRow(Engine& e, SceneObject* panel, const char* name, const char* icon, const char* title, float y) {
    using namespace widgets;
    Picture(e, std::string(name) + "Icon", panel, icon, kPink, {-300, y}, {110, 110});
    Label(e, std::string(name) + "Label", panel, title, 54, kInk, {-40, y}, {360, 90})->align = Text::Align::Left;
    Image* toggle = Picture(e, name, panel, "", Color::Clear(), {260, y}, {220, 110});
    toggle->object()->AddComponent<Button>();
    Image* on = Picture(e, "On", toggle->object(), "ui/toggle_on", Color::Rgba(0x5ccf8aff), {0, 0}, {220, 110});
    Image* off = Picture(e, "Off", toggle->object(), "ui/toggle_off", Color::Rgba(0xb9a9b2ff), {0, 0}, {220, 110});
    return {toggle->object(), on->object(), off->object()};
}

SceneObject* Build(Engine& e, SceneObject* parent) {
    using namespace widgets;
    PopupInit* init = PopupFrame(e, parent, "PopupSetting", {860, 980});
    SceneObject* panel = init->root;
    Label(e, "Title", panel, "Settings", 80, kDeepPink, {0, 370}, {700, 120})->bold = true;

    Switch music = SwitchRow(e, panel, "Music", "ui/icon_music", "Music", 180);
    auto* musicSwitch = music.object->AddComponent<ButtonMusic>();
    musicSwitch->typeMusic = ButtonMusic::TypeMusic::Music;
    musicSwitch->On = music.on;
    musicSwitch->Off = music.off;

    Switch sound = SwitchRow(e, panel, "Sound", "ui/icon_sound", "Sound", 20);
    auto* soundSwitch = sound.object->AddComponent<ButtonMusic>();
    soundSwitch->typeMusic = ButtonMusic::TypeMusic::Sound;
    soundSwitch->On = sound.on;
    soundSwitch->Off = sound.off;

    auto* setting = init->object()->AddComponent<PopupSetting>();
    Switch vibration = SwitchRow(e, panel, "Vibration", "ui/icon_vibration", "Vibration", -140);
    setting->On = vibration.on;
    setting->Off = vibration.off;
    vibration.object->GetComponent<Button>()->AddListener([setting] { setting->VibraClick(); });

    setting->btnX = PressButton(e, "BtnX", panel, "ui/close", kDeepPink, {360, 420}, {110, 110});
    setting->btnX->object()->GetComponent<Button>()->AddListener([setting] { setting->ExitDialog(); });
    ButtonClick* ok = PressButton(e, "BtnOk", panel, "ui/button_green", Color::Rgba(0x5ccf8aff), {0, -360}, {420, 140});
    Caption(e, ok->object(), "OK", 60);
    OnPress(ok, [init] { init->ExitDialog(); });
    return init->object();
}

}  // namespace

void RegisterPopupSetting(Engine& e) {
    e.resources().RegisterTemplate(std::string(PopupManager::kFolder) + "PopupSetting",
                                   [&e](SceneObject* parent) { return Build(e, parent); });
}

}  // namespace stylora::gameplay
