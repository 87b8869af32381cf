#pragma once
#include <functional>

#include "platform/Time.h"

namespace stylora {

// A countdown stepped by its owner's frame: a handful of subtractions a
// frame instead of work every frame. Negative curTime means idle.
struct NativeAdsSlowUpdate {
    float curTime = -1;
    float maxTime = 0;
    bool isBusy = false;
    std::function<void()> onComplete;
    bool unscaledTime = false;  // counts real time (goes on while the game is paused)

    void Update(const Time& time);
    void ResetTime() { curTime = maxTime; }
    void Cancel() {
        curTime = -1;
        isBusy = false;
    }
};

}  // namespace stylora
