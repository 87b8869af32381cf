#pragma once
#include <string>

#include "core/DataManager.h"
#include "core/Managers.h"
#include "live/NumberCounter.h"
#include "live/UIPKLive.h"
#include "live/UIWinReward.h"
#include "platform/Prefs.h"
#include "support/StageFixture.h"

namespace stylora::test {

// The real game with fake services, brought to the live show or the win
// reward through the dress-up stage that leads there.
class LiveFixture : public StageFixture {
protected:
    // After the first game: a show of mode opened with that many right picks.
    void OpenShow(ModePlay mode, int right) {
        StartMode(mode, 1);
        h.game().session.amountRight = right;
        h.game().Show(mode == ModePlay::MainMode ? UIScreen::UIPKLiveMain : UIScreen::UIPKLive);
        h.Frames(2);
    }
    UIPKLive& show() { return *UIPKLive::Instance(); }
    bool HomeButtonIn() { return show().btnHome->object()->localScale.x > 0.99f; }
    void WaitForHomeButton() { ASSERT_TRUE(h.StepUntil([&] { return HomeButtonIn(); }, 30)) << "the home button never came"; }
    void LeaveShow() {
        WaitForHomeButton();
        h.Seconds(0.2f);
        h.Tap("UIPKLive.btnHome");
        h.Seconds(0.4f);  // the press
    }
    // The stored record, as the settings store holds it.
    PlayerData Stored() { return DataManager::ReadStored(h.engine().prefs()); }
    static PlayerData Progress(int level, int countSkinReward = 0, int idRewardCur = 0) {
        PlayerData data;
        data.level = level;
        data.countSkinReward = countSkinReward;
        data.idRewardCur = idRewardCur;
        data.skins.assign(6, "");
        return data;
    }
    UIWinReward* reward() {
        SceneObject* root = h.game().UIWinReward;
        return root ? root->GetComponent<UIWinReward>() : nullptr;
    }
    // A visit of the reward screen after a main duel, with that stored progress.
    void OpenReward(const PlayerData& progress) {
        StoreData(progress);
        StartMode(ModePlay::MainMode, 1);
        h.game().Show(UIScreen::UIWinReward);
        h.Frames(2);
    }
    bool ScreenTraced(const std::string& screen) const {
        for (const auto& r : h.RecordsOf("screen"))
            if (r["screen"] == screen) return true;
        return false;
    }
};

}  // namespace stylora::test
