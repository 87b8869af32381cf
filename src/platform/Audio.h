#pragma once
#include <string>
#include <string_view>

namespace stylora {

// Where sound goes: the sound card, or nowhere when headless. Voices are
// ids the caller keeps to stop or change a playing clip.
class Audio {
public:
    virtual ~Audio() = default;
    // Returns a voice id (> 0), or 0 when the clip could not be played.
    virtual int Play(std::string_view clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Holds every voice where it is (the app went to the background) or lets them play on.
    virtual void SetPaused(bool paused) = 0;
};

// Headless: no device. It keeps what would be playing so that the game's
// logic behaves the same, and the trace can say what was heard.
class SilentAudio final : public Audio {
public:
    int Play(std::string_view clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }
    int playCount() const { return plays_; }
    const std::string& lastClip() const { return lastClip_; }

private:
    int nextVoice_ = 1;
    int loopingVoice_ = 0;
    int plays_ = 0;
    bool paused_ = false;
    std::string lastClip_;
};

}  // namespace stylora
