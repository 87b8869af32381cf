#pragma once
#include "platform/Random.h"

namespace stylora {

// Where the show's scoring draws R(lo, hi) from, both ends included: the
// engine's random source in the game, a scripted one in tests.
class RangeSource {
public:
    virtual ~RangeSource() = default;
    virtual int Int(int lo, int hi) = 0;
};

class RandomRange final : public RangeSource {
public:
    explicit RandomRange(Random& random) : random_(random) {}
    int Int(int lo, int hi) override { return random_.Int(lo, hi); }

private:
    Random& random_;
};

}  // namespace stylora
