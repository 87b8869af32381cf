/*
 * Plays clips through the engine's audio and keeps the id of the voice that Play started, so that
 * Stop and the volume and mute setters can reach it later.
 */
#include "platform/ui/AudioSource.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Engine.h"

namespace stylora {

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Ends the earlier voice before its id is overwritten; with an empty clip, Play therefore just
    // stops.
    Stop();
    if (clip.empty()) return;
    voice_ = engine().audio().Play(clip, Effective(), loop);
}

void AudioSource::PlayOneShot(const std::string& oneShot) {
    // The returned id is dropped, so Stop and later volume or mute changes do not reach a
    // one-shot.
    if (!oneShot.empty()) engine().audio().Play(oneShot, Effective(), false);
}

void AudioSource::Stop() {
    if (voice_ != 0) engine().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && engine().audio().IsPlaying(voice_); }

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (voice_ != 0) engine().audio().SetVolume(voice_, Effective());
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_ != 0) engine().audio().SetVolume(voice_, Effective());
}

}  // namespace stylora
