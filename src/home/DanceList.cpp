/*
 * Answers questions about unlocked dances by searching a plain list of ids that the caller owns.
 * Unlock alone changes that list, and its check keeps an id from being added twice.
 */
#include "home/DanceList.h"

#include <algorithm>

namespace stylora::dances {

bool Has(const std::vector<int>& unlocked, int id) { return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end(); }

bool Available(const std::vector<int>& unlocked, int id) { return id == kFreeDance || Has(unlocked, id); }

bool Unlock(std::vector<int>& unlocked, int id) {
    if (Has(unlocked, id)) return false;
    unlocked.push_back(id);
    return true;
}

int BundleBonus(const std::vector<int>& unlocked) {
    const int count = static_cast<int>(unlocked.size());
    // Seven entries give dance 8; eight give 0.
    return count <= kMostForBundleBonus ? count + 1 : 0;
}

int PickerIndex(int id) {
    const auto it = std::find(kPicker.begin(), kPicker.end(), id);
    return it == kPicker.end() ? -1 : static_cast<int>(it - kPicker.begin());
}

}  // namespace stylora::dances
