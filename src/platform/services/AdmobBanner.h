#pragma once
#include <functional>
#include <string>

#include "platform/services/AdTypes.h"

namespace stylora {

// A banner view of the second network at the bottom of the screen, sized to
// the full screen width. Its events run on the main thread.
class AdmobBanner {
public:
    std::function<void(const std::string& responseInfo)> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
    std::function<void(const AdValue&)> onPaid;

    virtual ~AdmobBanner() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace stylora
