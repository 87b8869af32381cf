#pragma once
#include <string>

#include "core/GameManager.h"
#include "platform/Routine.h"

namespace stylora {

// Dressing the player in a claimed look set: her actor wears it, it becomes
// her current look and goes into the album, and a live show she is sure to
// win opens. The game manager offers these as its own operations (the scene
// builder hands it Shared()); the timed sequences run on its object.
class ClaimedLook final : public ClaimedLookOperations {
public:
    // The one set of operations; it holds no state.
    static ClaimedLook& Shared();
    static constexpr float kAlbumDelay = 1;
    static constexpr float kCurtainSeconds = 0.8f;
    static constexpr float kActorScale = 90;

    // The player in the six slot skins of _nameTopic, saved as her look and,
    // a second later, in the album; with state also the rival in the look
    // remembered in DataManager.skinsPlayerB (which must hold six names).
    void SetSkinUnlock(GameManager& game, const std::string& _nameTopic, bool state) override;
    // Curtain closes, then the won live show starts with the player in _nameTopic.
    Routine PKUnlockCharFirst(GameManager& game, std::string _nameTopic) override;
    // After 1 s appends the current look, with a random dance 1 to 4, to the album and saves.
    Routine SavePlayerAlbum(GameManager& game) override;
    // On the scene's first frame after a claim reloaded it: straight into the won
    // show in the claimed look (PlayerData.idRewardCur - 1 of the reward track).
    void ClaimBranch(GameManager& game) override;

private:
    ClaimedLook() = default;
    static void StartWonShow(GameManager& game);
};

}  // namespace stylora
