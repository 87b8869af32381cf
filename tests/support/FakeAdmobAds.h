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

inline void PostLater(std::function<void()> f) { Engine::Get().queue().Post(std::move(f)); }

class FakeAdmobAd : public AdmobFullScreenAd {
public:
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    bool CanShowAd() const override { return canShow && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "fake response"; }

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
    void Loaded() { PostLater([this] { onLoaded("fake banner"); }); }
    void Failed() { PostLater([this] { onLoadFailed("no fill"); }); }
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

    void Initialize(std::function<void()> done) override {
        initialized = true;
        PostLater(std::move(done));
    }
    bool IsInitialized() const override { return initialized; }
    void Load(Kind kind, const std::string& unit, const AdRequest&, LoadCallback done) override {
        ++loads[kind];
        pending[kind].push_back({unit, std::move(done)});
    }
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
    void AnswerNeither(Kind kind) { Answer(kind, nullptr, std::nullopt); }
    size_t waiting(Kind kind) { return pending[kind].size(); }

private:
    void Answer(Kind kind, std::shared_ptr<AdmobFullScreenAd> ad, std::optional<std::string> error) {
        auto& list = pending[kind];
        if (list.empty()) throw std::logic_error("no load of that kind is waiting");
        auto done = std::move(list.front().done);
        list.erase(list.begin());
        PostLater([done, ad, error] { done(ad, error); });
    }
};

}  // namespace stylora::test
