#pragma once
#include <array>
#include <string>

namespace stylora {

// What the player picked in each of the six turns of a dress-up stage, kept
// so the show can explain its verdict: which slots fit the topic and, for the
// others, which look set's piece would have.
struct DuelPicks {
    static constexpr int kSlots = 6;

    std::array<bool, kSlots> right{};      // slot Hair..Face: the topic's piece was picked
    std::array<std::string, kSlots> fitting;  // the topic's look set offered in that turn ("Beach1")
    int made = 0;                          // turns picked; the show explains only a full stage

    void Record(int slot, bool isRight, std::string fittingLookSet) {
        if (slot < 0 || slot >= kSlots) return;
        right[static_cast<size_t>(slot)] = isRight;
        fitting[static_cast<size_t>(slot)] = std::move(fittingLookSet);
        made = slot + 1;
    }
    int RightCount() const {
        int n = 0;
        for (bool r : right) n += r;
        return n;
    }
    bool Complete() const { return made == kSlots; }
};

}  // namespace stylora
