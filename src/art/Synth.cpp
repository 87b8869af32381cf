/*
 * Calculates short sound effects and music loops instead of loading recordings. Clips() maps each
 * name to a function that opens a Mix of the clip's length, adds notes and noise to it with Tone
 * and Noise, and passes it to Finish. Finish scales the result to a chosen peak and converts it to
 * interleaved 16-bit stereo. Volumes inside one clip therefore matter only relative to each other;
 * the gain given to Finish sets the final level. SynthesiseClips registers the lookup with the
 * clip library.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "art/Art.h"
#include "platform/AudioClips.h"
#include "platform/Version.h"

namespace stylora::art {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
// Bumped whenever a clip is made differently, so cached clips are made again.
constexpr const char* kSynthRevision = "synth-1";
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A stereo mix buffer in floats, written to 16-bit at the end. In a loop,
// sound that rings past the end folds back onto the start, so it has no seam.
struct Mix {
    std::vector<float> left, right;
    bool loop = false;
    // `right` takes its length from `left`, which works because `left` is declared first and so is
    // initialised first.
    explicit Mix(float seconds) : left(static_cast<size_t>(seconds * kRate)), right(left.size()) {}
    size_t size() const { return left.size(); }
    // pan -1 is all left, 1 all right.
    void Add(size_t i, float v, float pan = 0) {
        // A one-shot sound drops what rings past its end. In a loop of 1000 samples, index 1003
        // lands on 3; the modulo needs a loop that is not empty.
        if (i >= left.size()) {
            if (!loop) return;
            i %= left.size();
        }
        // Panning only turns down the far side: pan 0.2 gives left 0.8 and right 1, and pan 0
        // leaves both at full volume.
        left[i] += v * (pan > 0 ? 1 - pan : 1);
        right[i] += v * (pan < 0 ? 1 + pan : 1);
    }
};

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880. Fractions of a note work too.
float Midi(float note) { return 440.f * std::pow(2.f, (note - 69) / 12); }

enum class Wave { Sine, Triangle, Soft };  // Soft: a few odd harmonics, a mellow square

// phase in turns, [0, 1).
float Osc(Wave w, float phase) {
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        // Climbs from -1 to 1 in the first half turn and falls back in the second. It starts at -1
        // rather than 0, so it depends on the attack ramp in Tone to begin without a click.
        case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Soft: {
            float s = std::sin(kTwoPi * phase);
            // The factor is 1 at the peaks, so the range stays -1 to 1, while values between are
            // lifted: 0.5 becomes 0.575.
            return s * (1.2f - 0.2f * s * s);  // a gently squared sine
        }
    }
    return 0;
}

// A note with a quick attack and an exponential decay; `glide` bends the pitch by that ratio over its length.
void Tone(Mix& m, float start, float length, float freq, float volume, Wave wave = Wave::Sine, float glide = 1,
          float pan = 0, float decay = 4) {
    const size_t from = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    // Both are factors per sample that reach their full effect over the note's length: the
    // envelope ends near exp(-decay), about 0.018 for a decay of 4, and the pitch ends near freq *
    // glide.
    const float fall = std::exp(-decay / (length * kRate)), bend = std::pow(glide, 1 / (length * kRate));
    const size_t attack = static_cast<size_t>(0.006f * kRate), release = static_cast<size_t>(0.01f * kRate);
    float phase = 0, env = 1, step = freq / kRate;
    for (size_t i = 0; i < n; ++i) {
        // Fades in over 6 ms and out over 10 ms. The exponential decay alone does not reach zero,
        // so the note would otherwise stop with a click.
        float ramp = std::min({1.f, static_cast<float>(i) / attack, static_cast<float>(n - i) / release});
        m.Add(from + i, Osc(wave, phase) * env * ramp * volume, pan);
        phase += step;
        // Keeps the phase in the range Osc expects, and small enough that a float does not lose
        // precision in long notes.
        phase -= std::floor(phase);
        env *= fall;
        step *= bend;
    }
}

// Noise through a one-pole low-pass whose cut-off sweeps from `lo` to `hi` (a whoosh, a crowd).
void Noise(Mix& m, float start, float length, float lo, float hi, float volume, uint32_t seed) {
    size_t from = static_cast<size_t>(start * kRate), n = static_cast<size_t>(length * kRate);
    float y = 0;
    for (size_t i = 0; i < n; ++i) {
        // A linear congruential generator that relies on unsigned wrap-around. The same seed gives
        // the same noise, so a clip comes out alike each time.
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly; the result runs from -1
        // to just below 1.
        float white = static_cast<float>(seed >> 8) / (1 << 24) * 2 - 1;
        float t = static_cast<float>(i) / n;
        float cutoff = lo + (hi - lo) * t;
        // The share of the gap to the new input that the filter closes per sample. A higher
        // cut-off brings it nearer to 1 and lets more treble through.
        float k = 1 - std::exp(-kTwoPi * cutoff / kRate);
        y += k * (white - y);
        // Half a sine wave: silent at both ends and loudest in the middle, so noise needs no
        // separate fades.
        float env = std::sin(std::numbers::pi_v<float> * t);
        m.Add(from + i, y * env * volume);
    }
}

AudioClip Finish(std::string name, Mix& m, float gain = 0.8f) {
    // Starts above zero so that a silent mix does not divide by zero below.
    float peak = 1e-6f;
    for (size_t i = 0; i < m.size(); ++i) peak = std::max({peak, std::fabs(m.left[i]), std::fabs(m.right[i])});
    // One factor serves both channels, which preserves the panning. A peak of 2 with a gain of 0.8
    // gives 0.4.
    float k = gain / peak;
    AudioClip clip;
    clip.name = std::move(name);
    clip.channels = 2;
    clip.samples.resize(m.size() * 2);
    for (size_t i = 0; i < m.size(); ++i) {
        clip.samples[2 * i] = static_cast<int16_t>(std::lround(std::clamp(m.left[i] * k, -1.f, 1.f) * 32767));
        clip.samples[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(m.right[i] * k, -1.f, 1.f) * 32767));
    }
    return clip;
}

// `variant` is 0 to 2 and indexes the chord table; the clip name counts from 1, so variant 0 is
// "cheer1".
AudioClip Cheer(int variant) {
    Mix m(1.4f);
    Noise(m, 0, 1.4f, 900, 2400, 0.5f, 77u + variant);  // the crowd
    static const float chords[3][3] = {{72, 76, 79}, {74, 77, 81}, {76, 79, 84}};
    for (int i = 0; i < 3; ++i) Tone(m, 0.08f * i, 0.6f, Midi(chords[variant][i]), 0.5f, Wave::Triangle);
    Tone(m, 0.3f, 0.9f, Midi(chords[variant][2] + 12), 0.35f, Wave::Sine, 1, 0, 3);
    return Finish("cheer" + std::to_string(variant + 1), m, 0.7f);
}

// A loop of `bars` bars of four beats: chords on each bar, a bass on the beats, a melody.
AudioClip Music(std::string name, float bpm, const std::vector<std::array<float, 3>>& chords,
                const std::vector<float>& melody, Wave lead) {
    const float beat = 60 / bpm;
    const int bars = static_cast<int>(chords.size());
    // The length must be a whole number of bars for the loop to stay in time: four bars at 120 bpm
    // last 8 seconds.
    Mix m(bars * 4 * beat);
    m.loop = true;
    for (int b = 0; b < bars; ++b) {
        float barStart = b * 4 * beat;
        for (float note : chords[b]) Tone(m, barStart, 4 * beat, Midi(note), 0.16f, Wave::Triangle, 1, 0, 1.5f);
        // The bass plays the chord's first note two octaves down, so the order of notes in a chord
        // matters: 60 gives 36.
        for (int k = 0; k < 4; ++k) Tone(m, barStart + k * beat, beat * 0.9f, Midi(chords[b][0] - 24), 0.35f, Wave::Sine, 1, 0, 3);
    }
    // Melody entries are half beats and 0 is a rest, so four bars take 32 entries. Notes last 1.6
    // steps and overlap the next; one that runs past the end folds onto the start.
    const float step = beat / 2;
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0) Tone(m, i * step, step * 1.6f, Midi(melody[i]), 0.22f, lead, 1, 0.2f, 3);
    return Finish(std::move(name), m, 0.5f);
}

AudioClip Click() {
    Mix m(0.06f);
    // The pitch drops from 1320 to about 1056 Hz during the click.
    Tone(m, 0, 0.06f, 1320, 1, Wave::Sine, 0.8f, 0, 6);
    return Finish("click", m, 0.6f);
}

AudioClip Popup() {
    Mix m(0.18f);
    Tone(m, 0, 0.18f, 520, 1, Wave::Triangle, 2, 0, 3);
    return Finish("popup", m, 0.6f);
}

AudioClip Fanfare() {
    Mix m(1.5f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Tone(m, i * 0.14f, i == 3 ? 1.0f : 0.2f, Midi(notes[i]), 0.6f, Wave::Soft, 1, 0, 2.5f);
    // The low chord enters at 0.42 s together with the fourth note (3 * 0.14) and ends at 1.47 s,
    // just inside the mix.
    for (float n : {60.f, 64.f, 67.f}) Tone(m, 0.42f, 1.05f, Midi(n), 0.3f, Wave::Triangle, 1, 0, 2);
    return Finish("fanfare", m);
}

AudioClip Sad() {
    Mix m(1.1f);
    const float notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) Tone(m, i * 0.3f, i == 2 ? 0.5f : 0.32f, Midi(notes[i]), 0.6f, Wave::Triangle, 0.97f, 0, 2);
    return Finish("sad", m, 0.6f);
}

AudioClip Pick() {
    Mix m(0.25f);
    Tone(m, 0, 0.25f, 880, 1, Wave::Triangle, 1, 0, 6);
    Tone(m, 0, 0.25f, 1760, 0.3f, Wave::Sine, 1, 0, 8);
    return Finish("pick", m, 0.6f);
}

AudioClip Pop() {
    Mix m(0.1f);
    Tone(m, 0, 0.1f, 420, 1, Wave::Sine, 0.25f, 0, 3);
    return Finish("pop", m, 0.7f);
}

AudioClip Whoosh() {
    Mix m(0.45f);
    Noise(m, 0, 0.45f, 300, 3000, 1, 9u);
    return Finish("whoosh", m, 0.5f);
}

// Two-note cues: left falls and sits on the left, right rises on the right.
AudioClip Cue(std::string name, float first, float second, float pan) {
    Mix m(0.3f);
    Tone(m, 0, 0.14f, Midi(first), 0.8f, Wave::Triangle, 1, pan, 3);
    // Starts 0.02 s before the first note ends, so the two join without a gap, and finishes with
    // the mix at 0.3 s.
    Tone(m, 0.12f, 0.18f, Midi(second), 0.8f, Wave::Triangle, 1, pan, 3);
    return Finish(std::move(name), m, 0.6f);
}

// Built once, on first use. The keys are views of string literals, which live as long as the
// program; a view of a temporary string would dangle. Each key matches the name its function gives
// the clip, so change both together.
const std::map<std::string_view, std::function<AudioClip()>, std::less<>>& Clips() {
    static const std::map<std::string_view, std::function<AudioClip()>, std::less<>> clips = {
        {"click", Click},
        {"popup", Popup},
        {"cheer1", [] { return Cheer(0); }},
        {"cheer2", [] { return Cheer(1); }},
        {"cheer3", [] { return Cheer(2); }},
        {"fanfare", Fanfare},
        {"sad", Sad},
        {"pick", Pick},
        {"pop", Pop},
        {"whoosh", Whoosh},
        {"left", [] { return Cue("left", 79, 74, -0.7f); }},
        {"right", [] { return Cue("right", 74, 79, 0.7f); }},
        {"music/home", [] {
             return Music("music/home", 112, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
                          {76, 0, 79, 76, 74, 72, 74, 0, 72, 0, 76, 72, 69, 0, 67, 0, 69, 72, 74, 0, 72, 69, 67, 0, 71, 0, 74, 72, 71, 67, 0, 0},
                          Wave::Sine);
         }},
        {"music/stage", [] {
             return Music("music/stage", 128, {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                          {69, 72, 76, 72, 69, 72, 76, 79, 77, 76, 72, 69, 72, 0, 69, 0, 76, 79, 84, 79, 76, 79, 84, 0, 79, 77, 74, 71, 74, 0, 0, 0},
                          Wave::Soft);
         }},
        {"music/live", [] {
             return Music("music/live", 120, {{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}},
                          {74, 0, 74, 76, 78, 0, 76, 74, 71, 0, 71, 74, 78, 76, 74, 0, 79, 78, 76, 74, 76, 0, 74, 71, 73, 0, 76, 0, 81, 0, 0, 0},
                          Wave::Triangle);
         }},
        {"music/reward", [] {
             return Music("music/reward", 100, {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}},
                          {77, 81, 84, 0, 81, 77, 74, 0, 77, 74, 70, 0, 74, 77, 81, 0, 79, 77, 74, 72, 70, 72, 74, 0, 76, 79, 84, 0, 0, 0, 0, 0},
                          Wave::Sine);
         }},
    };
    return clips;
}

}  // namespace

bool SynthesiseClip(std::string_view name, AudioClip& out) {
    auto it = Clips().find(name);
    if (it == Clips().end()) return false;
    // The clip is calculated anew on each call. For an unknown name `out` is left untouched.
    out = it->second();
    return true;
}

std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    // Names come out in the map's sorted order, not the order they are listed above.
    for (auto& [name, make] : Clips()) names.emplace_back(name);
    return names;
}

// The second argument joins program version and revision, as in "<version>/synth-1", so a change
// to either gives a different string.
void SynthesiseClips(AudioClipLibrary& clips) { clips.SetMaker(SynthesiseClip, std::string(kProgramVersion) + "/" + kSynthRevision); }

}  // namespace stylora::art
