#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdTypes.h"

namespace stylora {

class SceneObject;
struct Sprite;

// A loaded native ad of the second network: the pieces the game lays out in
// its own view, and the views it registers so that the network can count
// the impression and take the taps. Events run on the main thread.
class AdmobNativeAd {
public:
    // What a registered view shows; the network treats a tap on any of them
    // but the AdChoices mark as a tap on the ad.
    enum class Asset { Icon, AdChoicesLogo, Headline, Body, Advertiser, CallToAction, Image };

    struct Events {
        std::function<void(const AdValue&)> paid;
        std::function<void()> impression;
        std::function<void()> clicked;
    };

    virtual ~AdmobNativeAd() = default;

    virtual std::string Headline() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string Advertiser() const = 0;
    virtual std::string CallToAction() const = 0;
    virtual std::optional<double> StarRating() const = 0;  // none when the ad has no rating
    // Null when the ad has no such picture; pictures live as long as the engine.
    virtual const Sprite* IconTexture() const = 0;
    virtual std::vector<const Sprite*> ImageTextures() const = 0;
    virtual const Sprite* AdChoicesLogoTexture() const = 0;

    // Registers the scene object that shows one asset; false when refused.
    virtual bool RegisterView(Asset asset, SceneObject* view) = 0;
    // Releases the ad and its registrations; it raises nothing afterwards.
    virtual void Destroy() = 0;
    virtual bool destroyed() const = 0;

    // Returns an id for RemoveEvents.
    uint64_t AddEvents(Events events) {
        events_.emplace_back(++nextId_, std::move(events));
        return nextId_;
    }
    void RemoveEvents(uint64_t id) { std::erase_if(events_, [id](const auto& e) { return e.first == id; }); }

protected:
    template <typename Member, typename... A>
    void Raise(Member member, const A&... args) const {
        auto copy = events_;  // a handler may add or remove
        for (auto& [id, e] : copy)
            if (e.*member) (e.*member)(args...);
    }
    void ClearEvents() { events_.clear(); }

private:
    std::vector<std::pair<uint64_t, Events>> events_;
    uint64_t nextId_ = 0;
};

const char* AssetName(AdmobNativeAd::Asset asset);

}  // namespace stylora
