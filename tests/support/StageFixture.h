#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupInit.h"
#include "duel/UIPKCloseStage.h"
#include "platform/ui/AlphaGroup.h"
#include "support/FakeServices.h"
#include "support/GameHarness.h"

namespace stylora::test {

// The real game with fake outside services: the ad and analytics managers the
// loading scene keeps, and the dress-up stage reached through "GamePlay".
class StageFixture : public ::testing::Test {
protected:
    using F = MediationAds::Format;
    GameHarness h;
    FakeServices fakes{h.engine()};

    // `prefs` null: the settings in memory.
    explicit StageFixture(std::unique_ptr<PrefsBackend> prefs = nullptr) : h(std::move(prefs)) {
        h.engine().prefs().SetInt(PlayerPrefManager::CMPConsent, 1);
        h.engine().prefs().SetInt(PlayerPrefManager::TimeInterval, 1);
    }

    // A stored record, read by the loading scene (call before Start).
    void StoreData(const PlayerData& data) { h.engine().prefs().SetString(PlayerPrefManager::PlayerData, data.ToJson()); }

    // Fresh install: straight into the main duel on "Beach".
    void Start() {
        h.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        h.engine().CreateObject("AdsManagerAdmob")->AddComponent<AdsManagerAdmob>();
        h.engine().CreateObject("AdsManagerMax")->AddComponent<AdsManagerMax>();
        h.Frames(2);
        h.Start();
    }
    // After the first game: home first, then the stage of a mode on a topic.
    // Unless asked not to, the look-set suggestion that opens is closed again.
    void StartMode(ModePlay mode, int topic, bool closeSuggestion = true) {
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        Start();
        GameManager& game = h.game();
        game.session.modeCur = mode;
        game.session.idTopic = topic;
        game.session.nameTopic = DataManager::GetNameTopic(topic);
        game.Show(mode == ModePlay::MainMode ? UIScreen::UIWearClothesMain : UIScreen::UIWearClothes);
        h.Frames(1);
        if (!closeSuggestion || mode == ModePlay::NewMode) return;
        h.Seconds(1.6f);
        if (SceneObject* popup = PopupManager::Instance()->FindPopup(PopupType::PopupSkinSuggest)) {
            popup->GetComponent<PopupInit>()->ExitDialog();
            h.Seconds(0.4f);
        }
    }
    void FillAds() {
        fakes.mediation->Fill(F::Interstitial);
        fakes.mediation->Fill(F::Rewarded);
        h.Frames(1);
    }

    UIPKCloseStage& stage() { return *UIPKCloseStage::Instance(); }
    // The item buttons are back and take a pick.
    bool ButtonsReady() {
        UIPKCloseStage& s = stage();
        return !s.isChoose && s.count < 6 && s.btnLeft->object()->localScale.x > 1.19f && s.btnRight->object()->localScale.x > 1.19f &&
               s.btnLeft->alpha > 0.99f;
    }
    void WaitForButtons() { ASSERT_TRUE(h.StepUntil([&] { return ButtonsReady(); }, 10)) << "the buttons never came back"; }
    // Taps a side: 0 left, 1 right.
    void Tap(int side) { h.Tap(side == 0 ? "UIPKCloseStage.btnLeft" : "UIPKCloseStage.btnRight"); }
    // Waits for the turn and taps the right (or the wrong) item.
    void Pick(bool right) {
        WaitForButtons();
        Tap(right ? stage().ran : 1 - stage().ran);
    }

    std::vector<ServiceJournal::Entry> Events(const std::string& name = "") const {
        return fakes.journal.Of("analytics", name);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (auto& e : Events()) out.push_back(e.name);
        return out;
    }
    static const AnalyticsValue& Param(const ServiceJournal::Entry& e, const std::string& name) {
        for (auto& p : e.params)
            if (p.name == name) return p.value;
        throw std::out_of_range("no parameter " + name + " in " + e.name);
    }
    int Count(const std::string& event) const { return static_cast<int>(Events(event).size()); }
};

}  // namespace stylora::test
