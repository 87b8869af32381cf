#include "characters/ClaimedLook.h"

#include <stdexcept>

#include "characters/CombinedSkinCustom.h"
#include "characters/PlayerB.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "platform/Engine.h"
#include "platform/Errors.h"

namespace stylora {
namespace {

CombinedSkinCustom& CombinerOf(SceneObject* actor, const char* who) {
    if (!actor) throw LookupError(std::string("GameManager.") + who + " is not set");
    auto* combiner = actor->GetChild(0)->GetComponent<CombinedSkinCustom>();
    if (!combiner) throw LookupError(std::string(who) + "'s child 0 has no CombinedSkinCustom");
    return *combiner;
}

}  // namespace

ClaimedLook& ClaimedLook::Shared() {
    static ClaimedLook operations;
    return operations;
}

void ClaimedLook::SetSkinUnlock(GameManager& game, const std::string& _nameTopic, bool state) {
    CombinedSkinCustom& player = CombinerOf(game.playerA, "playerA");
    DataManager& data = RequireData();
    std::vector<std::string>& skins = data.playerData.skins;
    for (int id = 0; id < 6; ++id) {
        std::string name = SlotSkinName(_nameTopic, static_cast<Skin>(id + 1));
        player.SetSkinShop(name, id);
        skins.at(static_cast<size_t>(id)) = name;  // the record always holds six names
    }
    player.MixSkin();
    data.SavePlayerData();
    game.StartRoutine(SavePlayerAlbum(game));
    if (!state) return;
    CombinedSkinCustom& rival = CombinerOf(game.playerB, "playerB");
    // A claim that remembered fewer than six rival names abandons here, before
    // the rival is half dressed.
    if (DataManager::skinsPlayerB->size() < 6)
        throw std::out_of_range("DataManager.skinsPlayerB holds " + std::to_string(DataManager::skinsPlayerB->size()) +
                                " rival names, not six");
    for (int id = 0; id < 6; ++id) rival.SetSkinShop(DataManager::skinsPlayerB->at(static_cast<size_t>(id)), id);
    // A rival whose combiner has already started would otherwise keep her old look.
    rival.MixSkin();
}

Routine ClaimedLook::PKUnlockCharFirst(GameManager& game, std::string _nameTopic) {
    game.SetCurtainAnimation(GameManager::kCurtainClose, false);
    co_await Wait(kCurtainSeconds);
    game.curtain->object()->SetActive(false);
    StartWonShow(game);
    // The player's look and album entry first: nothing about the rival can cost them.
    SetSkinUnlock(game, _nameTopic, false);
    auto* rival = game.playerB->GetComponent<PlayerB>();
    if (!rival) throw LookupError("GameManager.playerB has no PlayerB");
    // Away from a dress-up stage (none ran in this scene) she loses in any topic but the game's.
    std::vector<int> losing = game.allTopics;
    std::erase(losing, game.session.idTopic);
    rival->SetSkinFailOr(losing);
}

Routine ClaimedLook::SavePlayerAlbum(GameManager& game) {
    co_await Wait(kAlbumDelay);
    DataManager& data = RequireData();
    PlayerSkins entry;
    entry.skins = data.playerData.skins;
    entry.idDance = game.engine().random().Int(1, 4);
    data.playerData.ListPlayerSkins.push_back(std::move(entry));
    data.SavePlayerData();
}

void ClaimedLook::ClaimBranch(GameManager& game) {
    if (!DataManager::isClaimSkin) return;
    StartWonShow(game);
    const PlayerData& player = RequireData().playerData;
    // idRewardCur counts claimed sets from 1; 0 or past the track is refused by at().
    const TopicUnlock& claimed = player.unlockRewards.at(static_cast<size_t>(player.idRewardCur - 1));
    SetSkinUnlock(game, claimed.nameTopic, true);
}

void ClaimedLook::StartWonShow(GameManager& game) {
    game.session.modeCur = ModePlay::MainMode;
    game.session.amountRight = 6;
    game.UIHome->SetActive(false);
    game.UIPKLiveMain->SetActive(true);
    game.playerA->SetActive(true);
    game.playerA->localScale = {kActorScale, kActorScale};
    game.playerB->SetActive(true);
}

}  // namespace stylora
