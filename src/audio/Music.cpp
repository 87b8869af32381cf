/*
 * Drives one AudioSource from two events, mute and track change, and listens only while enabled.
 */
#include "audio/Music.h"

#include "core/DelegateManager.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/ui/AudioSource.h"

namespace stylora {

void Music::OnCreate() {
    source_ = object()->GetComponent<AudioSource>();
    if (!source_) throw LookupError("Music needs an AudioSource on \"" + object()->Path() + "\"");
}

void Music::OnEnable() {
    muted_ = DelegateManager::OnStateMusic.Add(this, &Music::HandleMusic);
    track_ = DelegateManager::dlgMusic.Add(this, &Music::ChangeMusic);
}

void Music::OnDisable() {
    muted_.Reset();
    track_.Reset();
}

// The event reports only changes, so the stored setting is applied once here; 1 means muted.
void Music::OnStart() { source_->SetMute(engine().prefs().GetInt(PlayerPrefManager::Music) == 1); }

void Music::HandleMusic(bool state) { source_->SetMute(state); }

void Music::ChangeMusic(int id) {
    if (id < 2 || id > 5) return;
    // Dance 2 gives index 0 and dance 5 index 3; at() throws when the list is too short.
    source_->clip = ListBgMusic.at(static_cast<size_t>(id - 2));
    source_->Play();
}

}  // namespace stylora
