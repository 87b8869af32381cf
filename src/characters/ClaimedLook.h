#pragma once
#include <string>

#include "platform/Routine.h"

namespace stylora {

class GameManager;

// Dressing the player in a claimed look set: her actor wears it, it becomes
// her current look and goes into the album, and a live show she is sure to
// win opens. The game manager offers these as its own operations; the timed
// sequences run on its object.
class ClaimedLook {
public:
    ClaimedLook() = delete;
    static constexpr float kAlbumDelay = 1;
    static constexpr float kCurtainSeconds = 0.8f;
    static constexpr float kActorScale = 90;

    // The player in the six slot skins of _nameTopic, saved as her look and,
    // a second later, in the album; with state also the rival in the look
    // remembered in DataManager.skinsPlayerB (which must hold six names).
    static void SetSkinUnlock(GameManager& game, const std::string& _nameTopic, bool state);
    // Curtain closes, then the won live show starts with the player in _nameTopic.
    static Routine PKUnlockCharFirst(GameManager& game, std::string _nameTopic);
    // After 1 s appends the current look, with a random dance 1 to 4, to the album and saves.
    static Routine SavePlayerAlbum(GameManager& game);
    // On the scene's first frame after a claim reloaded it: straight into the won
    // show in the claimed look (PlayerData.idRewardCur - 1 of the reward track).
    static void ClaimBranch(GameManager& game);

private:
    static void StartWonShow(GameManager& game);
};

}  // namespace stylora
