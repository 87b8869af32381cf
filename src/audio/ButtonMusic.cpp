/*
 * Switches the music or sound setting on a tap and shows the matching one of two objects. The
 * state lives in the preferences, where 1 means off, and is read back after each toggle.
 */
#include "audio/ButtonMusic.h"

#include "core/DelegateManager.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace stylora {

STYLORA_FIELD_TABLE(ButtonMusic)
namespace {

void Toggle(Prefs& prefs, IntKey key) { prefs.SetInt(key, prefs.GetInt(key) == 0 ? 1 : 0); }

}  // namespace

void ButtonMusic::OnCreate() {
    auto* button = object()->GetComponent<Button>();
    if (!button) return;
    if (typeMusic == TypeMusic::Sound) button->AddListener([this] { OnClickSound(); });
    if (typeMusic == TypeMusic::Music) button->AddListener([this] { OnClickMusic(); });
}

void ButtonMusic::OnStart() {
    if (typeMusic == TypeMusic::Sound) Show(PlayerPrefManager::Sound);
    if (typeMusic == TypeMusic::Music) Show(PlayerPrefManager::Music);
}

// Both On and Off must be set before this runs; exactly one of them is left active.
void ButtonMusic::Show(IntKey key) {
    const bool off = engine().prefs().GetInt(key) == 1;
    Off->SetActive(off);
    On->SetActive(!off);
}

void ButtonMusic::OnClickSound() {
    Toggle(engine().prefs(), PlayerPrefManager::Sound);
    Show(PlayerPrefManager::Sound);
}

void ButtonMusic::OnClickMusic() {
    Toggle(engine().prefs(), PlayerPrefManager::Music);
    Show(PlayerPrefManager::Music);
    // Passes true when the music is now off, the sense in which Music::HandleMusic takes its
    // state.
    DelegateManager::OnStateMusicInvoke(engine().prefs().GetInt(PlayerPrefManager::Music) == 1);
}

}  // namespace stylora
