#include "platform/Audio.h"

namespace stylora {

int SilentAudio::Play(std::string_view clip, float, bool loop) {
    ++plays_;
    lastClip_ = clip;
    int voice = nextVoice_++;
    if (loop) loopingVoice_ = voice;
    return voice;
}

void SilentAudio::Stop(int voice) {
    if (voice == loopingVoice_) loopingVoice_ = 0;
}

void SilentAudio::SetVolume(int, float) {}

// One-shots end at once without a device; a loop plays until stopped.
bool SilentAudio::IsPlaying(int voice) const { return voice != 0 && voice == loopingVoice_; }

}  // namespace stylora
