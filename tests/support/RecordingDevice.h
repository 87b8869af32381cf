/*
 * Stands in for a phone in tests: the vibration and share calls it gets are stored in public
 * lists, in call order, or counted, and the test reads them afterwards. Nothing here clears them
 * between calls.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Device.h"

namespace stylora::test {

// A phone that remembers what the game asked of it.
class RecordingDevice final : public Device {
public:
    bool IsPhone() const override { return true; }
    bool HasVibrator() const override { return true; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void Vibrate(const std::vector<long long>& pattern, int repeat) override {
        // Both lists grow by one in each call, so the same index in patterns and repeats belongs
        // to one request.
        patterns.push_back(pattern);
        repeats.push_back(repeat);
    }
    void CancelVibration() override { ++cancels; }
    void Share(const ShareIntent& intent) override { shares.push_back(intent); }

    std::vector<int> vibrations;
    std::vector<std::vector<long long>> patterns;
    std::vector<int> repeats;
    int cancels = 0;
    std::vector<ShareIntent> shares;
};

}  // namespace stylora::test
