#pragma once
#include <gtest/gtest.h>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "support/FakeServices.h"
#include "support/Harness.h"

namespace stylora::test {

// A harness with fake outside services and the three persistent ad and
// service managers, created the way the loading scene creates them.
class AdsFixture : public ::testing::Test {
protected:
    Harness h;
    FakeServices fakes{h.engine()};
    AdsManagerMax* max = nullptr;
    AdsManagerAdmob* admob = nullptr;
    RemoteConfigManager* remote = nullptr;
    using F = MediationAds::Format;
    using K = AdmobAds::Kind;

    // consent: the stored "CMPConsent" at start-up.
    void Start(int consent = 1, bool withRemote = false) {
        h.engine().prefs().SetInt("CMPConsent", consent);
        if (withRemote) remote = h.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        admob = h.engine().CreateObject("AdsManagerAdmob")->AddComponent<AdsManagerAdmob>();
        max = h.engine().CreateObject("AdsManagerMax")->AddComponent<AdsManagerMax>();
        h.Frames(8);  // the answers of the start-up chain, one frame each
    }
    // Mediation up and both full-screen formats filled.
    void StartWithAds() {
        Start(1);
        fakes.mediation->Fill(F::Interstitial);
        fakes.mediation->Fill(F::Rewarded);
        h.Frames(1);
    }
    bool Logged(const std::string& text) const {
        for (auto& r : h.records())
            if (r["kind"] == "log" && r["text"].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace stylora::test
