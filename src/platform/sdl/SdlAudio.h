#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace stylora {
class AudioClipLibrary;
}

namespace stylora::sdl {

// Sound through SDL2_mixer: every voice is a mixer channel playing a clip of
// the library, converted once to the device's format on first play.
class SdlAudio final : public Audio {
public:
    // Null, with the reason, when there is no audio device.
    static std::unique_ptr<SdlAudio> Open(const AudioClipLibrary& clips, std::string& whyNot);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(std::string_view clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetPaused(bool paused) override;

private:
    struct Converted {
        std::vector<uint8_t> bytes;  // owned here; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    SdlAudio(const AudioClipLibrary& clips, int frequency, uint16_t format, int channels);
    Mix_Chunk* Chunk(std::string_view clip);
    int ChannelOf(int voice) const;

    const AudioClipLibrary& clips_;
    int frequency_;
    uint16_t format_;
    int channels_;
    std::map<std::string, Converted, std::less<>> chunks_;
    std::set<std::string, std::less<>> missing_;  // reported once each
    std::vector<int> channelVoice_;
    int nextVoice_ = 1;
};

}  // namespace stylora::sdl
