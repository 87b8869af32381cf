/*
 * Stands in for the second ad network by holding the callback of each load until the test answers
 * it. A load joins a waiting list, a fill or a failure takes it out again, and its callback then
 * runs from the engine's main-thread queue rather than inside the answering call. Ads that were
 * handed out work the same way: the test calls Close, Pay or Click on them and the event is raised
 * from the queue. A test therefore has to step the engine between an answer and a check of its
 * effect.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/AdmobAds.h"

namespace stylora::test {

// Looks the engine up when called, so an engine must exist by then, and f runs on that engine's
// queue.
inline void PostLater(std::function<void()> f) { Engine::Get().queue().Post(std::move(f)); }

// Show only counts. It neither raises an event nor uses the ad up, so CanShowAd stays true until
// the test clears canShow or the ad is destroyed.
class FakeAdmobAd : public AdmobFullScreenAd {
public:
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    bool CanShowAd() const override { return canShow && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "fake response"; }

    // The queued events capture a bare `this`. The ad is still there when they run because
    // FakeAdmobAds::ads holds a reference to each ad it creates, for as long as that fake lives.
    void Close() { PostLater([this] { Raise(&Events::closed); }); }
    void FailToOpen() { PostLater([this] { Raise(&Events::failedToOpen, std::string("cannot open")); }); }
    void Pay(int64_t micros) { PostLater([this, micros] { Raise(&Events::paid, AdValue{micros, "USD"}); }); }
};

class FakeAdmobBanner : public AdmobBanner {
public:
    std::vector<AdRequest> requests;
    bool shown = true, destroyed = false;
    void Load(const AdRequest& r) override { requests.push_back(r); }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Destroy() override { destroyed = true; }
    // The two handlers are called without a check, so the banner's owner must have set them before
    // the queued call runs.
    void Loaded() { PostLater([this] { onLoaded("fake banner"); }); }
    void Failed() { PostLater([this] { onLoadFailed("no fill"); }); }
};

class FakeNativeAd : public AdmobNativeAd {
public:
    explicit FakeNativeAd(int number) : number(number) {}
    int number;  // the order in which the fake handed it out, from 0
    std::map<Asset, SceneObject*> views;
    bool isDestroyed = false;
    std::string Headline() const override { return "Headline " + std::to_string(number); }
    std::string Body() const override { return "Body"; }
    std::string Advertiser() const override { return "Advertiser"; }
    std::string CallToAction() const override { return "Install"; }
    std::optional<double> StarRating() const override { return std::nullopt; }
    const Sprite* IconTexture() const override { return nullptr; }
    std::vector<const Sprite*> ImageTextures() const override { return {}; }
    const Sprite* AdChoicesLogoTexture() const override { return nullptr; }
    // Registering a second view for the same asset replaces the first, so views holds the latest
    // one per asset.
    bool RegisterView(Asset asset, SceneObject* view) override {
        views[asset] = view;
        return true;
    }
    void Destroy() override { isDestroyed = true; }
    bool destroyed() const override { return isDestroyed; }

    // The amount is in millionths of the currency: Pay(1500000) reports 1.50 USD.
    void Pay(int64_t micros) { PostLater([this, micros] { Raise(&Events::paid, AdValue{micros, "USD"}); }); }
    void Click() { PostLater([this] { Raise(&Events::clicked); }); }
};

// The second network under the test's control: each load waits until the
// test answers it (in order of request).
class FakeAdmobAds : public AdmobAds {
public:
    struct Pending {
        std::string unit;
        LoadCallback done;
    };
    bool initialized = false;
    std::map<Kind, std::vector<Pending>> pending;
    std::map<Kind, int> loads;
    std::vector<std::shared_ptr<FakeAdmobAd>> ads;       // every ad handed out
    std::vector<std::shared_ptr<FakeAdmobBanner>> banners;
    struct PendingNative {
        std::string unit;
        NativeLoadCallback done;
    };
    std::vector<PendingNative> pendingNative;                 // in order of request
    std::vector<std::shared_ptr<FakeNativeAd>> nativeAds;     // every native ad handed out
    std::vector<std::string> nativeUnits;                     // the unit of every native request

    void Initialize(std::function<void()> done) override {
        // Set at once, so IsInitialized is already true while done still waits in the queue.
        initialized = true;
        PostLater(std::move(done));
    }
    bool IsInitialized() const override { return initialized; }
    void Load(Kind kind, const std::string& unit, const AdRequest&, LoadCallback done) override {
        ++loads[kind];
        // Each kind has a list of its own, so answering one kind leaves the loads of the others
        // waiting.
        pending[kind].push_back({unit, std::move(done)});
    }
    void LoadNative(const std::string& unit, const AdRequest&, NativeLoadCallback done) override {
        // Kept apart from pendingNative because entries there vanish once answered, while this
        // list keeps the whole request history.
        nativeUnits.push_back(unit);
        pendingNative.push_back({unit, std::move(done)});
    }
    // Answers the waiting native load at index (0: the oldest); returns the ad.
    std::shared_ptr<FakeNativeAd> FillNative(size_t index = 0) {
        auto ad = std::make_shared<FakeNativeAd>(static_cast<int>(nativeAds.size()));
        nativeAds.push_back(ad);
        AnswerNative(index, ad, std::nullopt);
        return ad;
    }
    void FailNative(size_t index = 0) { AnswerNative(index, nullptr, std::string("no fill")); }
    std::shared_ptr<AdmobBanner> CreateBanner(const std::string&) override {
        banners.push_back(std::make_shared<FakeAdmobBanner>());
        return banners.back();
    }

    // Answers the oldest waiting load of kind; returns the ad handed out.
    std::shared_ptr<FakeAdmobAd> Fill(Kind kind) {
        auto ad = std::make_shared<FakeAdmobAd>();
        ads.push_back(ad);
        Answer(kind, ad, std::nullopt);
        return ad;
    }
    void Fail(Kind kind) { Answer(kind, nullptr, std::string("no fill")); }
    // Delivers a null ad together with no error, the case in which a callback that checks just one
    // of the two would go wrong.
    void AnswerNeither(Kind kind) { Answer(kind, nullptr, std::nullopt); }
    // Counts unanswered loads, whereas loads[kind] also counts the answered ones. After two loads
    // and one Fill this returns 1 and loads[kind] is 2.
    size_t waiting(Kind kind) { return pending[kind].size(); }

private:
    void AnswerNative(size_t index, std::shared_ptr<AdmobNativeAd> ad, std::optional<std::string> error) {
        if (index >= pendingNative.size()) throw std::logic_error("no native load is waiting there");
        auto done = std::move(pendingNative[index].done);
        // Later requests move down by one: with three waiting, answering index 1 makes the former
        // index 2 the new index 1.
        pendingNative.erase(pendingNative.begin() + static_cast<std::ptrdiff_t>(index));
        PostLater([done, ad, error] { done(ad, error); });
    }
    void Answer(Kind kind, std::shared_ptr<AdmobFullScreenAd> ad, std::optional<std::string> error) {
        auto& list = pending[kind];
        if (list.empty()) throw std::logic_error("no load of that kind is waiting");
        // The callback is taken out and its entry erased before anything is delivered, so a
        // callback that starts another load of this kind adds to a list that no longer holds its
        // own request.
        auto done = std::move(list.front().done);
        list.erase(list.begin());
        PostLater([done, ad, error] { done(ad, error); });
    }
};

}  // namespace stylora::test
