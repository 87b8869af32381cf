#pragma once
#include <array>
#include <cstdint>

namespace stylora {

struct AudioClip;

// The game's few voices mixed into one interleaved stereo 16-bit stream at the
// clips' rate. It knows no device: the sound card's callback calls Mix, and the
// owner keeps the other calls from running at the same time (the device's lock).
// Mix never allocates; a voice reads its clip's samples where the library keeps them.
class VoiceMixer {
public:
    static constexpr int kVoices = 32;

    // A voice id (> 0), or 0 when the clip is empty or every voice is busy.
    int Play(const AudioClip& clip, float volume, bool loop);
    void Stop(int voice);
    void SetVolume(int voice, float volume);
    // A held voice still plays: it goes on where it was once the hold ends.
    bool IsPlaying(int voice) const;
    // Holds every voice, and any started meanwhile, where it is; the stream is silence.
    void SetPaused(bool paused) { paused_ = paused; }
    // Writes `frames` stereo frames; a one-shot that reaches its end frees its voice.
    void Mix(int16_t* out, int frames);

private:
    struct Voice {
        int id = 0;  // 0: free
        const int16_t* samples = nullptr;
        int channels = 1;
        int frames = 0;
        int at = 0;  // the next frame to play
        float volume = 1;
        bool loop = false;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;

    std::array<Voice, kVoices> voices_{};
    int nextId_ = 1;
    bool paused_ = false;
};

}  // namespace stylora
