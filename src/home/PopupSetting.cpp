/*
 * Drives the settings popup's vibration switch, opening sound and close button. The switch's state
 * lives in the preferences, and ShowVibration redraws both marks from there.
 */
#include "home/PopupSetting.h"

#include "audio/AudioManager.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/Require.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupSetting)

void PopupSetting::OnEnable() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->PopupOpen);
}

void PopupSetting::ShowVibration() {
    // The stored value is inverted: 1 means vibration is off, and anything else shows as on.
    const bool off = engine().prefs().GetInt(PlayerPrefManager::VibrationSave) == 1;
    Off->SetActive(off);
    On->SetActive(!off);
}

void PopupSetting::VibraClick() {
    Prefs& prefs = engine().prefs();
    // 0 becomes 1 and any other value becomes 0, so each click switches to the opposite state.
    prefs.SetInt(PlayerPrefManager::VibrationSave, prefs.GetInt(PlayerPrefManager::VibrationSave) == 0 ? 1 : 0);
    ShowVibration();
}

void PopupSetting::ExitDialog() {
    btnX->OnClick([self = Handle<PopupSetting>(this)] {
        if (PopupSetting* s = self.Get()) Require<PopupInit>(s->object()).ExitDialog();
    });
}

}  // namespace stylora
