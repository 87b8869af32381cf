/*
 * Keeps sound clips by name and makes absent ones on first lookup. Find tries the map, the names
 * already refused, the disk cache and then the maker, whose result is stored on disk. Each clip
 * has its own heap block, so adding others does not move it.
 */
#include "platform/AudioClips.h"

#include <cstring>

#include "platform/DiskCache.h"

namespace stylora {

const AudioClip* AudioClipLibrary::Add(AudioClip clip) {
    auto& slot = clips_[clip.name];
    if (slot) *slot = std::move(clip);  // replaced: keep the address players hold
    else slot = std::make_unique<AudioClip>(std::move(clip));
    return slot.get();
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    if (!maker_ || unknown_.count(name)) return nullptr;
    const std::string key = "sound\n" + makerVersion_ + "\n" + std::string(name);
    auto clip = std::make_unique<AudioClip>();
    if (!Load(key, *clip)) {
        if (!maker_(name, *clip)) {
            // Remembered so that later lookups of this name skip both the disk and the maker.
            unknown_.emplace(name);
            return nullptr;
        }
        Store(key, *clip);
    }
    // The disk entry holds no name, so it is set here for loaded clips too.
    clip->name = std::string(name);
    return clips_.emplace(clip->name, std::move(clip)).first->second.get();
}

// An entry is the channel count (one byte) and the samples.
bool AudioClipLibrary::Load(const std::string& key, AudioClip& out) const {
    if (!cache_) return false;
    auto bytes = cache_->Read(key);
    // One channel byte plus whole 16-bit samples: 5 bytes hold two samples, 4 bytes are refused. A
    // refused entry counts as a miss.
    if (!bytes || bytes->size() < 1 + sizeof(int16_t) || (bytes->size() - 1) % sizeof(int16_t) != 0) return false;
    const int channels = (*bytes)[0];
    if (channels != 1 && channels != 2) return false;
    out.channels = channels;
    out.samples.resize((bytes->size() - 1) / sizeof(int16_t));
    std::memcpy(out.samples.data(), bytes->data() + 1, bytes->size() - 1);
    return true;
}

void AudioClipLibrary::Store(const std::string& key, const AudioClip& clip) const {
    // A clip without samples is not written, as Load would refuse its one-byte entry.
    if (!cache_ || clip.samples.empty()) return;
    std::vector<uint8_t> bytes(1 + clip.samples.size() * sizeof(int16_t));
    bytes[0] = static_cast<uint8_t>(clip.channels);
    std::memcpy(bytes.data() + 1, clip.samples.data(), clip.samples.size() * sizeof(int16_t));
    cache_->Write(key, bytes);
}

}  // namespace stylora
