#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "nativeads/NativeAdsUnitBase.h"
#include "nativeads/VelmoraNativeAdsManager.h"
#include "scenes/NativeUnit.h"
#include "support/FakeServices.h"
#include "support/Harness.h"

namespace stylora::test {

// A harness with fake outside services and the native-ads manager made the
// way the loading scene makes it; the second network answers each native
// load when the test says so.
class NativeAdsFixture : public ::testing::Test {
protected:
    Harness h;
    FakeServices fakes{h.engine()};
    VelmoraNativeAdsManager* manager = nullptr;

    // tune: changes the loaded settings (and the manager) before the first frame.
    void Start(const std::function<void(VelmoraNativeAdsSettings&)>& tune = {},
               const std::function<void(VelmoraNativeAdsManager&)>& tuneManager = {}) {
        manager = h.engine().CreateObject("VelmoraNativeAdsManager")->AddComponent<VelmoraNativeAdsManager>();
        ASSERT_TRUE(manager->VelmoraNativeAdsSetting) << "the settings asset is missing";
        if (tune) tune(*manager->VelmoraNativeAdsSetting);
        if (tuneManager) tuneManager(*manager);
        h.Frames(2);  // the network's start and its answer: slot 0's cache asks for one ad
    }
    FakeAdmobAds& net() { return *fakes.admob; }
    NativeAdsLoader_Cache& cache(int slot) { return *manager->GetNativeAdsLoader_Cache(slot); }
    // Fills the oldest waiting native load and lets its answer arrive.
    std::shared_ptr<FakeNativeAd> Fill(size_t index = 0) {
        auto ad = net().FillNative(index);
        h.Frames(1);
        return ad;
    }
    void Fail(size_t index = 0) {
        net().FailNative(index);
        h.Frames(1);
    }
    NativeAdsUnitBase* Unit(NativeUnitKind kind, int refresh = -1) {
        SceneObject* root = h.engine().CreateObject("Screen");
        return NativeUnit(h.engine(), {.parent = root, .kind = kind, .refreshTimeAfterImpression = refresh, .active = true});
    }
};

}  // namespace stylora::test
