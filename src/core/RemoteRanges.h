#pragma once
#include <limits>

namespace stylora {

// The whole numbers each remote value may set, for what it drives
// (docs/services.md). A value outside its range is refused with a warning,
// and its reader goes on with its default.
struct ValueRange {
    int min, max;
    constexpr bool Holds(double value) const { return value >= min && value <= max; }
};

namespace remote_range {
inline constexpr ValueRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
inline constexpr ValueRange kSwitch = kAnyInt;             // 0 off, anything else on ("NativeOnOff": 1 on)
inline constexpr ValueRange kStoredOnly = kAnyInt;         // "ShowInter", "ShowBanner"
inline constexpr ValueRange kTimeInterval{0, 3600};        // seconds between interstitials, 0 for 30
inline constexpr ValueRange kShowInterOpen{0, 100000};     // player level
inline constexpr ValueRange kTimeFill{0, 30};              // loading bar seconds, 0 for 3
inline constexpr ValueRange kNativeAdSeconds{0, 3600};     // the native-ad timer's thresholds
inline constexpr ValueRange kPercent{0, 100};              // "Random2ButtonNative"
}  // namespace remote_range

}  // namespace stylora
