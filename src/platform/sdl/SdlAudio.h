#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/Audio.h"
#include "platform/VoiceMixer.h"

namespace stylora {
class AudioClipLibrary;
}

namespace stylora::sdl {

// Sound through SDL's own audio device: its callback mixes our voices
// (VoiceMixer) straight from the clip library's samples; SDL converts the
// stream when the sound card wants another format.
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
    explicit SdlAudio(const AudioClipLibrary& clips) : clips_(clips) {}
    static void Fill(void* self, uint8_t* stream, int bytes);
    // Runs `fn` on the mixer with the device's callback held off.
    template <typename Fn>
    auto Locked(Fn&& fn) const;

    const AudioClipLibrary& clips_;
    uint32_t device_ = 0;
    mutable VoiceMixer mixer_;
    std::set<std::string, std::less<>> missing_;  // reported once each
};

}  // namespace stylora::sdl
