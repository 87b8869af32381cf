/*
 * Counts the calls the game makes to ad mediation and lets a test play the network's part by hand.
 * Load, Show and the banner calls run no handler; the test queues an answer with Fill, Close,
 * Reward and the like, and it then reaches the handlers registered for that format. Both sides
 * meet in maps keyed by format, so two units of one format share their readiness and last unit.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/MediationAds.h"

namespace stylora::test {

// Mediation that does only what the test tells it; every answer goes through
// the engine's queue like the real service's.
class FakeMediationAds : public MediationAds {
public:
    using F = Format;
    bool initialized = false;
    int initializeCalls = 0;
    std::map<F, int> loads, shows, bannersCreated, bannerShows, bannerHides;
    std::map<F, bool> ready;
    // Written by Load and CreateBanner, and read when a queued answer runs, not when the test
    // queues it. With no request before it, the answer carries an empty unit.
    std::map<F, std::string> lastUnit;
    std::map<F, std::vector<Handlers>> handlers;
    std::vector<std::string> testDeviceIds;
    std::string sdkKey;

    void SetTestDeviceIds(const std::vector<std::string>& ids) override { testDeviceIds = ids; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize(std::function<void()> done) override {
        ++initializeCalls;
        Post([this, done] {
            // Set before done runs, so a callback that asks IsInitialized already gets true.
            initialized = true;
            done();
        });
    }
    bool IsInitialized() const override { return initialized; }
    void AddHandlers(F f, Handlers h) override { handlers[f].push_back(std::move(h)); }
    void Load(F f, const std::string& unit) override {
        ++loads[f];
        lastUnit[f] = unit;
    }
    bool IsReady(F f, const std::string&) const override {
        auto it = ready.find(f);
        return it != ready.end() && it->second;
    }
    void Show(F f, const std::string&, const std::string&) override {
        ++shows[f];
        // Uses up the fill: after Fill and Show, IsReady is false until the next Fill arrives.
        ready[f] = false;
    }
    void CreateBanner(F f, const std::string& unit, Color) override {
        ++bannersCreated[f];
        lastUnit[f] = unit;
    }
    void ShowBanner(F f, const std::string&) override { ++bannerShows[f]; }
    void HideBanner(F f, const std::string&) override { ++bannerHides[f]; }

    // What the network answers, delivered on the next frame.
    void Fill(F f) {
        Post([this, f] {
            // Ready before the handlers run, so one that shows the ad at once finds it there.
            ready[f] = true;
            Each(f, [&](Handlers& h) { if (h.loaded) h.loaded(lastUnit[f], Info(f)); });
        });
    }
    void FailLoad(F f) {
        // Leaves ready alone: an ad filled earlier stays ready after a failed load.
        Post([this, f] { Each(f, [&](Handlers& h) { if (h.loadFailed) h.loadFailed(lastUnit[f], {204, "no fill"}); }); });
    }
    void FailDisplay(F f) {
        Post([this, f] {
            Each(f, [&](Handlers& h) { if (h.displayFailed) h.displayFailed(lastUnit[f], Info(f), {-1, "cannot show"}); });
        });
    }
    void Close(F f) {
        Post([this, f] { Each(f, [&](Handlers& h) { if (h.hidden) h.hidden(lastUnit[f], Info(f)); }); });
    }
    void Reward(F f) {
        Post([this, f] { Each(f, [&](Handlers& h) { if (h.rewardReceived) h.rewardReceived(lastUnit[f], Info(f)); }); });
    }
    void Pay(F f, double revenue, std::string network = "TestNetwork") {
        Post([this, f, revenue, network] {
            AdInfo info = Info(f);
            info.revenue = revenue;
            info.networkName = network;
            Each(f, [&](Handlers& h) { if (h.revenuePaid) h.revenuePaid(lastUnit[f], info); });
        });
    }

private:
    static void Post(std::function<void()> f) { Engine::Get().queue().Post(std::move(f)); }
    AdInfo Info(F f) { return {lastUnit[f], FormatName(f), "TestNetwork", 0}; }
    template <typename Fn>
    void Each(F f, Fn fn) {
        // Walks a copy, since a handler may call AddHandlers and the push_back could move the
        // vector mid-loop; one added that way first hears the next answer.
        auto copy = handlers[f];
        for (auto& h : copy) fn(h);
    }
};

}  // namespace stylora::test
