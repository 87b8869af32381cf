#include "platform/AudioClips.h"

namespace stylora {

const AudioClip* AudioClipLibrary::Add(AudioClip clip) {
    auto& slot = clips_[clip.name];
    if (slot) *slot = std::move(clip);  // replaced: keep the address players hold
    else slot = std::make_unique<AudioClip>(std::move(clip));
    return slot.get();
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AudioClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace stylora
