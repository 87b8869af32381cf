#pragma once
#include <array>
#include <vector>

namespace stylora {

// The rules of the player's unlocked dances (PlayerData::danceId).
namespace dances {

// The picker's dances, in the order of its buttons: 2 is free, the others cost a video.
constexpr std::array<int, 5> kPicker{2, 5, 6, 7, 8};
constexpr int kMostForBundleBonus = 7;  // a list this long still earns the bundle's bonus dance

bool Has(const std::vector<int>& unlocked, int id);
// The dance the picker always offers without a video, unlocked or not.
constexpr int kFreeDance = kPicker[0];
// Has, or the free dance: what a button press may choose at once.
bool Available(const std::vector<int>& unlocked, int id);
// Appends id unless the list holds it already; true when it was added.
bool Unlock(std::vector<int>& unlocked, int id);
// The special bundle's bonus dance: the list's length + 1 while it holds 7
// entries or fewer, else 0 (no bonus; the badge is hidden).
int BundleBonus(const std::vector<int>& unlocked);
// Button index of a picker dance (2 -> 0 ... 8 -> 4); -1 for other ids.
int PickerIndex(int id);

}  // namespace dances
}  // namespace stylora
