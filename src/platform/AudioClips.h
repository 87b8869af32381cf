#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stylora {

class DiskCache;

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
// With a maker set, a clip is made the first time its name is asked for (read
// from the disk cache when it was made before), so a silent run makes none.
class AudioClipLibrary {
public:
    // Fills `out` for a name it knows and returns true; false for any other name.
    using Maker = std::function<bool(std::string_view name, AudioClip& out)>;
    // `version` names what the maker makes, so cached clips of another one are made again.
    void SetMaker(Maker maker, std::string version) { maker_ = std::move(maker), makerVersion_ = std::move(version); }
    void SetDiskCache(std::shared_ptr<const DiskCache> cache) { cache_ = std::move(cache); }

    const AudioClip* Add(AudioClip clip);
    // Null when missing (and the maker does not know the name).
    const AudioClip* Find(std::string_view name) const;
    int count() const { return static_cast<int>(clips_.size()); }

private:
    bool Load(const std::string& key, AudioClip& out) const;
    void Store(const std::string& key, const AudioClip& clip) const;

    // Made clips are added from const lookups: the library is a cache.
    mutable std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    mutable std::set<std::string, std::less<>> unknown_;
    Maker maker_;
    std::string makerVersion_;
    std::shared_ptr<const DiskCache> cache_;
};

}  // namespace stylora
