#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdTypes.h"

namespace stylora {

// A loaded full-screen ad of the second network (interstitial or app-open).
// Its events run on the main thread, from the engine's queue.
class AdmobFullScreenAd {
public:
    // Any may be empty; each added set is called in the order added.
    struct Events {
        std::function<void(const AdValue&)> paid;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToOpen;
    };

    virtual ~AdmobFullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    void AddEvents(Events events) { events_.push_back(std::move(events)); }

protected:
    template <typename Member, typename... A>
    void Raise(Member member, const A&... args) const {
        auto copy = events_;  // a handler may add more
        for (auto& e : copy)
            if (e.*member) (e.*member)(args...);
    }

private:
    std::vector<Events> events_;
};

}  // namespace stylora
