#pragma once
#include <string>
#include <vector>

#include "home/UIHome.h"
#include "platform/ui/Animator.h"
#include "support/StageFixture.h"

namespace stylora::test {

// The real game on its home screen, with fake outside services: a player
// past the first game, on the level and progress a test gives.
class HomeFixture : public StageFixture {
protected:
    // A player record at level and special-mode progress; the rest fresh.
    static PlayerData Player(int level, int fillNewMode = 0) {
        PlayerData data;
        data.skins.assign(6, "");
        data.level = level;
        data.fillNewMode = fillNewMode;
        return data;
    }
    // Home comes first; the duel and dance tutorials are done unless the prefs say otherwise.
    void StartHome(const PlayerData& data) {
        StoreData(data);
        Prefs& prefs = h.engine().prefs();
        prefs.SetInt(PlayerPrefManager::First_Open, 1);
        for (IntKey tutorial : {PlayerPrefManager::TutPK, PlayerPrefManager::TutDance})
            if (!prefs.HasKey(tutorial)) prefs.SetInt(tutorial, 1);
        Start();
    }
    UIHome& home() { return *UIHome::Instance(); }
    bool Pulsing() { return home().newMode->GetChild(0)->GetComponent<Animator>()->enabled(); }
    SceneObject* Popup(PopupType type) { return h.popups().FindPopup(type); }
    bool Shown(PopupType type) {
        SceneObject* popup = Popup(type);
        return popup && popup->activeSelf() && popup->localScale.x > 0;
    }
    std::vector<std::string> VideoActions() const {
        std::vector<std::string> out;
        for (auto& e : Events("video_reward"))
            out.push_back(std::to_string(std::get<int64_t>(Param(e, "action"))) + " " +
                          std::get<std::string>(Param(e, "reward")));
        return out;
    }
};

}  // namespace stylora::test
