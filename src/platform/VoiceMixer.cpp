/*
 * Mixes a fixed table of voices into interleaved stereo 16-bit samples. Play claims a free slot
 * under a rising id, the other calls find the slot by that id, and Mix moves each voice through
 * its clip and clears the slot when a one-shot ends. Calls with an id that has ended find nothing
 * and do nothing. A slot holds a raw pointer to the clip's samples, so they must stay in place
 * while the voice plays.
 */
#include "platform/VoiceMixer.h"

#include <algorithm>

#include "platform/AudioClips.h"

namespace stylora {

int VoiceMixer::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.frames() == 0 || (clip.channels != 1 && clip.channels != 2)) return 0;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; });
    if (free == voices_.end()) return 0;
    *free = Voice{nextId_++, clip.samples.data(), clip.channels, clip.frames(), 0, std::clamp(volume, 0.f, 1.f), loop};
    return free->id;
}

VoiceMixer::Voice* VoiceMixer::Find(int voice) {
    return const_cast<Voice*>(static_cast<const VoiceMixer*>(this)->Find(voice));
}

const VoiceMixer::Voice* VoiceMixer::Find(int voice) const {
    // Free slots carry id 0, so looking up 0 would otherwise return one as a playing voice.
    if (voice <= 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::Stop(int voice) {
    if (Voice* v = Find(voice)) *v = Voice{};
}

void VoiceMixer::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.f, 1.f);
}

bool VoiceMixer::IsPlaying(int voice) const { return Find(voice) != nullptr; }

// Summed wide, then clipped once, a block at a time so nothing is allocated.
void VoiceMixer::Mix(int16_t* out, int frames) {
    constexpr int kBlock = 256;
    for (int done = 0; done < frames; done += kBlock) {
        const int n = std::min(kBlock, frames - done);
        std::array<float, 2 * kBlock> sum{};
        if (!paused_) {
            for (Voice& v : voices_) {
                // The id is checked at each frame because a one-shot can end, and clear its slot,
                // inside a block.
                for (int f = 0; f < n && v.id != 0; ++f) {
                    const int16_t* s = v.samples + static_cast<size_t>(v.at) * v.channels;
                    sum[2 * f] += s[0] * v.volume;
                    // For mono this index is 0, so both sides get the same sample; for stereo it
                    // is 1.
                    sum[2 * f + 1] += s[v.channels - 1] * v.volume;
                    if (++v.at < v.frames) continue;
                    if (v.loop) v.at = 0;
                    else v = Voice{};
                }
            }
        }
        for (int i = 0; i < 2 * n; ++i)
            out[2 * done + i] = static_cast<int16_t>(std::clamp(sum[i], -32768.f, 32767.f));
    }
}

}  // namespace stylora
