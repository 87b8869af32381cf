/*
 * Plays single and looping clips through two audio sources and keeps one manager as the shared
 * instance. OnCreate decides who that is: a later manager marks itself as a duplicate and asks to
 * be destroyed, and the mark keeps it from listening to the sound switch.
 */
#include "audio/AudioManager.h"

#include "core/DelegateManager.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/ui/AudioSource.h"

namespace stylora {

STYLORA_FIELD_TABLE(AudioManager)

void AudioManager::OnCreate() {
    if (instance_->Get() && instance_->Get() != this) {
        duplicate_ = true;
        engine().Destroy(object());
        return;
    }
    instance_ = this;
    if (!object()->parent()) engine().DontDestroyOnLoad(object());
}

void AudioManager::OnEnable() {
    if (!duplicate_) soundSwitch_ = DelegateManager::OnStateSound.Add(this, &AudioManager::OnOffAudioLoop);
}

void AudioManager::OnDisable() { soundSwitch_.Reset(); }

void AudioManager::OnDestroy() {
    // Only the current holder clears the pointer, so the end of a duplicate leaves the real
    // manager in place.
    if (instance_->Get() == this) instance_ = nullptr;
}

bool AudioManager::CanPlay(const std::string& clip) const {
    // A stored 1 means sound is off. Any time scale other than 1, such as a pause, also silences
    // new clips.
    return !clip.empty() && engine().prefs().GetInt(PlayerPrefManager::Sound) != 1 &&
           engine().time().timeScale == 1.f;
}

void AudioManager::Play(const std::string& clip) {
    if (CanPlay(clip)) audioSource->PlayOneShot(clip);
}

Routine AudioManager::PlayWait(std::string clip, float time) {
    // The clip is taken by value because the routine outlives the call; CanPlay is asked after the
    // wait, so a mute in between counts.
    co_await Wait(time);
    Play(clip);
}

void AudioManager::PlayLoop(const std::string& clip) {
    if (!CanPlay(clip)) return;
    audioLoop->clip = clip;
    audioLoop->loop = true;
    audioLoop->Play();
}

void AudioManager::OnOffAudioLoop(bool state) {
    // True means muted here, matching the stored 1.
    if (state) audioLoop->Stop();
    else audioLoop->Play();
}

void AudioManager::OnClickSound(bool state) { engine().prefs().SetInt(PlayerPrefManager::Sound, state ? 1 : 0); }

void AudioManager::OnClickMusic(bool state) { engine().prefs().SetInt(PlayerPrefManager::Music, state ? 1 : 0); }

}  // namespace stylora
