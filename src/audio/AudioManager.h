#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"
#include "platform/ui/AudioSource.h"

namespace stylora {


// The persistent sound-effect player. Effects play only while the sound
// switch is on and the game runs at normal speed.
class AudioManager : public Component {
    STYLORA_COMPONENT(AudioManager)
    STYLORA_FIELDS(AudioManager)
public:
    STYLORA_FIELD(AudioSource*, audioSource) = nullptr;  // one-shot effects
    STYLORA_FIELD(AudioSource*, audioLoop) = nullptr;    // the looping clip

    // Clip names, set on the scene object.
    std::string btn_Click, PopupOpen, left, right, itemPick, breakBubble, win, sad, happy, happ1;
    std::string sad1, sad2, happ2, musicBgDefault;  // held for content, played by nothing
    Vec2 position{};                                // where the looping clip sounds

    static AudioManager* Instance() { return instance_->Get(); }

    void Play(const std::string& clip);
    Routine PlayWait(std::string clip, float time);
    void PlayLoop(const std::string& clip);
    // true stops the looping clip, false plays it again.
    void OnOffAudioLoop(bool state);
    void OnClickSound(bool state);
    void OnClickMusic(bool state);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay(const std::string& clip) const;
    static inline RunState<Handle<AudioManager>> instance_;
    bool duplicate_ = false;
    Subscription soundSwitch_;
};

}  // namespace stylora
