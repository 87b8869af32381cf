/*
 * Declares a component that tracks one main voice, which ends when the component is disabled,
 * while one-shots run untracked beside it.
 */
#pragma once
#include <string>

#include "platform/Component.h"

namespace stylora {

// Plays clips through the engine's audio output.
class AudioSource : public Component {
    STYLORA_COMPONENT(AudioSource)
public:
    std::string clip;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void PlayOneShot(const std::string& oneShot);
    void Stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    // Muting leaves volume_ alone, so unmuting brings back the volume set before or during the
    // mute.
    float Effective() const { return mute_ ? 0.f : volume_; }
    // 0 means no voice is held.
    int voice_ = 0;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace stylora
