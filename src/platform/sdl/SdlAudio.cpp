#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/AudioClips.h"
#include "platform/Log.h"
#include "platform/sdl/QuietStderr.h"

namespace stylora::sdl {
namespace {
constexpr int kMixerChannels = 32;
int MixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(const AudioClipLibrary& clips, std::string& whyNot) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kMixerChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio(clips, frequency, format, channels));
}

SdlAudio::SdlAudio(const AudioClipLibrary& clips, int frequency, uint16_t format, int channels)
    : clips_(clips), frequency_(frequency), format_(format), channels_(channels), channelVoice_(kMixerChannels, 0) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(std::string_view name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.chunk;
    const AudioClip* clip = clips_.Find(name);
    if (!clip || clip->samples.empty()) {
        if (missing_.emplace(name).second) Log::Warn("sound: no clip named \"{}\"", name);
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), AudioClip::kSampleRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Warn("sound: cannot convert \"{}\": {}", name, SDL_GetError());
        return nullptr;
    }
    Converted converted;
    const size_t bytes = clip->samples.size() * sizeof(int16_t);
    converted.bytes.resize(bytes * std::max(1, cvt.len_mult));
    std::memcpy(converted.bytes.data(), clip->samples.data(), bytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warn("sound: cannot convert \"{}\": {}", name, SDL_GetError());
        return nullptr;
    }
    converted.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    return chunks_.emplace(std::string(name), std::move(converted)).first->second.chunk;
}

int SdlAudio::Play(std::string_view clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kMixerChannels) return 0;  // every channel busy
    Mix_Volume(channel, MixerVolume(volume));
    channelVoice_[channel] = nextVoice_;
    return nextVoice_++;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlAudio::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

void SdlAudio::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

// A paused channel still counts as playing, so a loop held while minimised goes on afterwards.
void SdlAudio::SetPaused(bool paused) {
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace stylora::sdl
