#pragma once
#include <limits>
#include <string_view>

namespace stylora {

// The whole numbers a remote value may set, for what it drives. A value outside
// its range is refused with a warning, and its reader goes on with its default.
struct ValueRange {
    int min, max;
    constexpr bool Holds(double value) const { return value >= min && value <= max; }
};
inline constexpr ValueRange kAnyIntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A settings-store key described once with its type: an int key reads 0 when
// absent, a text key "". An int key remote configuration may set carries the
// range it accepts. The store takes each only with its own type.
struct IntKey {
    std::string_view name;
    ValueRange remote = kAnyIntRange;
};
struct TextKey {
    std::string_view name;
};

}  // namespace stylora
