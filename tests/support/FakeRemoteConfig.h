/*
 * Models remote configuration in three stages: the test edits values, a successful Fetch copies
 * them to fetched_, and Activate copies those to active_, the only map the getters read. A changed
 * value thus stays unseen until both calls have been answered from the engine's queue.
 */
#pragma once
#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/RemoteConfig.h"

namespace stylora::test {

// Remote values the test sets; a fetch succeeds unless told otherwise.
class FakeRemoteConfig : public RemoteConfig {
public:
    std::map<std::string, std::string> values;
    FetchStatus answer = FetchStatus::Success;
    int fetches = 0, activations = 0;
    double lastCacheSeconds = -1;

    void Fetch(double cacheSeconds, std::function<void()> done) override {
        ++fetches;
        lastCacheSeconds = cacheSeconds;
        Engine::Get().queue().Post([this, done] {
            status_ = answer;
            // values is copied on delivery, so edits made after the request still count. A failed
            // fetch keeps the previous fetched_ map, which Activate can still apply.
            if (answer == FetchStatus::Success) fetched_ = values;
            done();
        });
    }
    void Activate(std::function<void()> done) override {
        ++activations;
        Engine::Get().queue().Post([this, done] {
            active_ = fetched_;
            done();
        });
    }
    std::string GetString(const std::string& key) const override {
        auto it = active_.find(key);
        return it == active_.end() ? std::string() : it->second;
    }
    std::optional<double> GetDouble(const std::string& key) const override { return ParseNumber(GetString(key)); }

private:
    std::map<std::string, std::string> fetched_, active_;
};

}  // namespace stylora::test
