#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/SceneObject.h"
#include "platform/services/AdmobNativeAd.h"

namespace stylora {

class Button;
class Component;
class Engine;

// One simulated native ad of the second network. Its pieces come from a
// small set of made-up advertisers. The first time one of its registered
// views is on screen it records an impression and is paid for (unless it was
// made to fail to display); a tap on a registered view other than the
// AdChoices mark is a click. Each step goes to the trace.
class SimAdmobNativeAd : public AdmobNativeAd, public std::enable_shared_from_this<SimAdmobNativeAd> {
public:
    // creative picks the made-up advertiser; failToDisplay: no impression ever.
    SimAdmobNativeAd(Engine& engine, int creative, bool failToDisplay);
    ~SimAdmobNativeAd() override;

    std::string Headline() const override;
    std::string Body() const override;
    std::string Advertiser() const override;
    std::string CallToAction() const override;
    std::optional<double> StarRating() const override;
    const Sprite* IconTexture() const override { return icon_; }
    std::vector<const Sprite*> ImageTextures() const override { return {image_}; }
    const Sprite* AdChoicesLogoTexture() const override { return adChoices_; }

    bool RegisterView(Asset asset, SceneObject* view) override;
    void Destroy() override;
    bool destroyed() const override { return destroyed_; }

    // A registered view came on screen (its watcher was enabled).
    void ViewShown();
    bool impressionRecorded() const { return impression_; }

private:
    struct Registration {
        Asset asset;
        Handle<SceneObject> view;
        Handle<Button> button;
        int listener = 0;
        bool addedButton = false;
        Handle<Component> watcher;
    };
    void Click(Asset asset);
    void Unregister(Registration& r);

    Engine& engine_;
    int creative_;
    bool failToDisplay_;
    const Sprite* icon_;
    const Sprite* image_;
    const Sprite* adChoices_;
    std::vector<Registration> views_;
    bool impression_ = false, displayFailed_ = false, destroyed_ = false;
};

}  // namespace stylora
