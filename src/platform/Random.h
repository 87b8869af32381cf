#pragma once
#include <cstdint>
#include <random>

namespace stylora {

// The game's one random source. Every helper says its range in its name.
class Random {
public:
    explicit Random(uint32_t seed = 1) : gen_(seed) {}
    void Seed(uint32_t seed) { gen_.seed(seed); }

    // lo..hi, both included.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    // 0..n-1; n must be positive.
    int Index(int n);
    // 0..1, both included.
    float Value() { return static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min()); }
    // lo..hi, both included.
    float Float(float lo, float hi) { return lo + (hi - lo) * Value(); }
    bool Chance(float probability) { return Value() < probability; }

private:
    std::mt19937 gen_;
};

}  // namespace stylora
