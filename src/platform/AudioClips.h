#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylora {

// A sound as plain samples: 16-bit, mono or interleaved stereo, 44.1 kHz.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    int channels = 1;
    std::vector<int16_t> samples;
    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float seconds() const { return static_cast<float>(frames()) / kSampleRate; }
};

// Every clip the game can play, by name. Pointers stay valid for the engine's life.
class AudioClipLibrary {
public:
    const AudioClip* Add(AudioClip clip);
    // Null when missing.
    const AudioClip* Find(std::string_view name) const;
    int count() const { return static_cast<int>(clips_.size()); }
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace stylora
