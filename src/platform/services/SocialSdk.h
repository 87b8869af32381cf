#pragma once
#include <functional>

namespace stylora {

// The social network's SDK, used for its start-up and app activation only.
// The hide callback tells the game when the SDK's own screens cover it.
// This base is a build without the SDK: it never initialises.
class SocialSdk {
public:
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const { return false; }
    // initCallback runs on the main thread when the start-up attempt ends.
    virtual void Init(std::function<void()> initCallback, HideCallback onHide);
    virtual void ActivateApp() {}
};

}  // namespace stylora
