#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include "platform/AudioClips.h"
#include "platform/Log.h"
#include "platform/sdl/QuietStderr.h"

namespace stylora::sdl {

std::unique_ptr<SdlAudio> SdlAudio::Open(const AudioClipLibrary& clips, std::string& whyNot) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(clips));
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = audio.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our stream to whatever the sound card takes.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio->device_ == 0) {
        whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    SDL_CloseAudioDevice(device_);  // waits for a running callback; none comes after
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, uint8_t* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer_.Mix(reinterpret_cast<int16_t*>(stream), bytes / (2 * sizeof(int16_t)));
}

template <typename Fn>
auto SdlAudio::Locked(Fn&& fn) const {
    struct Hold {
        uint32_t device;
        ~Hold() { SDL_UnlockAudioDevice(device); }
    };
    SDL_LockAudioDevice(device_);
    Hold hold{device_};
    return fn(mixer_);
}

int SdlAudio::Play(std::string_view name, float volume, bool loop) {
    const AudioClip* clip = clips_.Find(name);  // may make the clip: outside the lock
    if (!clip || clip->samples.empty()) {
        if (missing_.emplace(name).second) Log::Warn("sound: no clip named \"{}\"", name);
        return 0;
    }
    return Locked([&](VoiceMixer& m) { return m.Play(*clip, volume, loop); });
}

void SdlAudio::Stop(int voice) {
    Locked([&](VoiceMixer& m) { m.Stop(voice); });
}

void SdlAudio::SetVolume(int voice, float volume) {
    Locked([&](VoiceMixer& m) { m.SetVolume(voice, volume); });
}

bool SdlAudio::IsPlaying(int voice) const {
    return Locked([&](VoiceMixer& m) { return m.IsPlaying(voice); });
}

// A held voice still counts as playing, so a loop held while minimised goes on afterwards.
void SdlAudio::SetPaused(bool paused) {
    Locked([&](VoiceMixer& m) { m.SetPaused(paused); });
}

}  // namespace stylora::sdl
