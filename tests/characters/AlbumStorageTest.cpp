#include <gtest/gtest.h>

#include "core/GameTypes.h"
#include "core/PlayerPrefManager.h"
#include "support/CharacterStage.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

using Look = std::vector<std::string>;

// The six slot skins of a look set, hair to face.
Look LookOf(const std::string& lookSet) {
    Look look;
    for (int slot = 1; slot <= 6; ++slot) look.push_back(SlotSkinName(lookSet, static_cast<Skin>(slot)));
    return look;
}

// A look the player is dressed in, by either way the game has: the claim on
// the win-reward screen (which reloads the scene) or the first unlock.
enum class Way { ClaimAfterReload, UnlockFirst };
const char* NameOf(Way w) { return w == Way::ClaimAfterReload ? "ClaimAfterReload" : "UnlockFirst"; }
void PrintTo(Way w, std::ostream* os) { *os << NameOf(w); }

// Plays the game up to a second after the look was put on; returns the look
// and what the settings store holds of the player (the record and its album's keys).
struct Played {
    Look look;
    size_t albumBefore = 0;
    PlayerData stored;
    std::vector<std::pair<std::string, std::string>> keys;
};

Played DressAndWait(Way way) {
    test::ScriptedStage stage;  // where the rival's losing topics come from; outlives the game
    stage.topics = {0};
    test::GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.Start();
    PlayerData& player = DataManager::Instance()->playerData;
    Played out;
    out.albumBefore = player.ListPlayerSkins.size();
    if (way == Way::ClaimAfterReload) {
        player.idRewardCur = 2;
        out.look = LookOf(player.unlockRewards.at(1).nameTopic);
        DataManager::skinsPlayerB = LookOf("Cosplay6");
        DataManager::isClaimSkin = true;
        h.engine().LoadScene(GameManager::kSceneName);
        h.Frames(3);
    } else {
        out.look = LookOf("School6");
        DressUpStage::SetCurrent(&h.game(), &stage);
        h.game().PKUnlockCharFirst("School6");
    }
    h.Seconds(2);
    EXPECT_EQ(player.ListPlayerSkins.size(), out.albumBefore + 1) << "the album holds the look in memory";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    out.stored = DataManager::ReadStored(h.engine().prefs());
    for (const TextKey& key : {PlayerPrefManager::PlayerData, PlayerPrefManager::PlayerAlbum, PlayerPrefManager::PlayerAlbumLog})
        out.keys.emplace_back(std::string(key.name), h.engine().prefs().GetString(key));
    return out;
}

class AlbumStorage : public ::testing::TestWithParam<Way> {};

TEST_P(AlbumStorage, ALookPutOnIsInTheStoredAlbumAfterARestart) {
    const Played played = DressAndWait(GetParam());

    // The record as the settings store holds it.
    const PlayerData& reread = played.stored;
    ASSERT_EQ(reread.ListPlayerSkins.size(), played.albumBefore + 1) << "the album entry was never stored";
    EXPECT_EQ(reread.ListPlayerSkins.back().skins, played.look);
    EXPECT_GE(reread.ListPlayerSkins.back().idDance, 1);
    EXPECT_LE(reread.ListPlayerSkins.back().idDance, 4);

    // A new start of the game on that store finds it in its album.
    test::GameHarness next;
    next.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    for (const auto& [key, value] : played.keys)
        if (!value.empty()) next.engine().prefs().SetString(key, value);
    next.Start();
    const PlayerData& loaded = DataManager::Instance()->playerData;
    ASSERT_EQ(loaded.ListPlayerSkins.size(), played.albumBefore + 1);
    EXPECT_EQ(loaded.ListPlayerSkins.back(), reread.ListPlayerSkins.back());
    EXPECT_EQ(loaded.skins, played.look) << "and wears it";
}

INSTANTIATE_TEST_SUITE_P(ByWay, AlbumStorage, ::testing::Values(Way::ClaimAfterReload, Way::UnlockFirst),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace stylora
