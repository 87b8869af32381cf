/*
 * Records what the game sends to analytics and attribution instead of sending it anywhere. Both
 * fakes hold the same ServiceJournal through a shared pointer and append to its one list, so the
 * position of an entry gives the order of calls across the two services. Tests read the list back
 * whole, filtered with Of, or as plain names.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

namespace stylora::test {

// What reached analytics and attribution, in one journal so tests can check
// the order across the two services.
struct ServiceJournal {
    struct Entry {
        std::string service;  // "analytics", "user_property", "attribution"
        std::string name;
        std::vector<AnalyticsParameter> params;
        AdRevenue revenue;
        std::vector<std::string> problems;
    };
    std::vector<Entry> entries;
    // An empty name matches every entry of the service. The result is a copy, so entries logged
    // later do not show up in it.
    std::vector<Entry> Of(const std::string& service, const std::string& name = "") const {
        std::vector<Entry> out;
        for (auto& e : entries)
            if (e.service == service && (name.empty() || e.name == name)) out.push_back(e);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // Attribution entries are stored with an empty name, so the service name takes its place
        // to keep them visible in the sequence.
        for (auto& e : entries) out.push_back(e.service == "attribution" ? "attribution" : e.name);
        return out;
    }
};

class FakeAnalytics : public Analytics {
public:
    explicit FakeAnalytics(std::shared_ptr<ServiceJournal> j) : journal_(std::move(j)) {}
    int dependencyStatus = 0;
    bool collectionEnabled = false;
    void CheckAndFixDependencies(std::function<void(int)> done) override {
        // dependencyStatus is read when the queued call runs, so a test can still change it after
        // the check was requested.
        Engine::Get().queue().Post([this, done] { done(dependencyStatus); });
    }
    void SetCollectionEnabled(bool on) override { collectionEnabled = on; }

protected:
    void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& params,
                   const std::vector<std::string>& problems) override {
        journal_->entries.push_back({"analytics", name, params, {}, problems});
    }
    void SendUserProperty(const std::string& name, const std::string& value,
                          const std::vector<std::string>& problems) override {
        // A user property has a single value, so it is stored as one parameter called "value" to
        // fit the shape of an event entry.
        journal_->entries.push_back({"user_property", name, {{"value", value}}, {}, problems});
    }

private:
    std::shared_ptr<ServiceJournal> journal_;
};

class FakeAttribution : public Attribution {
public:
    explicit FakeAttribution(std::shared_ptr<ServiceJournal> j) : journal_(std::move(j)) {}
    void LogAdRevenue(const AdRevenue& r) override { journal_->entries.push_back({"attribution", "", {}, r, {}}); }

private:
    std::shared_ptr<ServiceJournal> journal_;
};

}  // namespace stylora::test
