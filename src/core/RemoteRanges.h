#pragma once
#include "platform/PrefKey.h"

namespace stylora {

// The whole numbers each remote value may set, for what it drives
// (docs/services.md). The settings keys among them carry theirs in their
// description (core/PlayerPrefManager.h).
namespace remote_range {
inline constexpr ValueRange kAnyInt = kAnyIntRange;
inline constexpr ValueRange kSwitch = kAnyInt;             // 0 off, anything else on ("NativeOnOff": 1 on)
inline constexpr ValueRange kStoredOnly = kAnyInt;         // "ShowInter", "ShowBanner"
inline constexpr ValueRange kTimeInterval{0, 3600};        // seconds between interstitials, 0 for 30
inline constexpr ValueRange kShowInterOpen{0, 100000};     // player level
inline constexpr ValueRange kTimeFill{0, 30};              // loading bar seconds, 0 for 3
inline constexpr ValueRange kNativeAdSeconds{0, 3600};     // the native-ad timer's thresholds
inline constexpr ValueRange kPercent{0, 100};              // "Random2ButtonNative"
}  // namespace remote_range

}  // namespace stylora
