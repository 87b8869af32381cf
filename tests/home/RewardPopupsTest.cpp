/*
 * Plays through the special bundle's popup: a queue of looks is loaded with the player, the popup
 * offers the one at its head, and a rewarded video, or test mode without a video, grants it. A
 * grant takes the head off the queue, unlocks the look, may add a dance, and is stored in the
 * preferences. The tests compare the live player data with a copy of the queue made before the
 * tap.
 */
#include <gtest/gtest.h>

#include "core/Toast.h"
#include "home/PopupCharReward.h"
#include "platform/ui/Text.h"
#include "support/HomeFixture.h"

namespace stylora {
namespace {

using test::HomeFixture;

// The special bundle for a rewarded video: the look set at the queue's head,
// and a bonus dance while the player has at most seven.
enum class Video { Done, NotAvailable, TestMode };
// The dance count is what the player owns at the start; 7 is the last count that still earns a
// bonus dance, 8 the first that does not.
struct BundleCase {
    Video video;
    int dances;
};
class BundleGrant : public HomeFixture, public ::testing::WithParamInterface<BundleCase> {};

TEST_P(BundleGrant, GrantsTheHeadOfTheQueueAndTheBonusDance) {
    const BundleCase c = GetParam();
    PlayerData data = Player(3);
    // The dances are numbered from 1 without gaps, so the bonus is the next number: with 7 owned
    // it is dance 8.
    for (int d = 1; d <= c.dances; ++d) data.danceId.push_back(d);
    StartHome(data);
    // Opened away from a dress-up stage: none ran in this scene.
    PlayerData& player = DataManager::Instance()->playerData;
    // A copy, as the grant changes the player's own queue and the test needs the old one to
    // compare with.
    const std::vector<SkinOrders> queue = player.skinsViewBundle;
    ASSERT_EQ(queue.size(), 14u) << "the seeded queue";
    SkinAsset::Skin& offered = DataManager::Instance()->skinAssets.At(queue[0].idTopic, queue[0].idSkin);
    // Locked by hand, so that finding it open later can only come from the grant.
    offered.isLock = true;
    h.popups().SpawnPopup(PopupType::PopupCharReward);
    h.Frames(1);
    auto* bundle = Popup(PopupType::PopupCharReward)->GetComponent<PopupCharReward>();
    const bool bonus = c.dances <= 7;
    EXPECT_EQ(bundle->bonusDance->activeSelf(), bonus);
    if (bonus) {
        EXPECT_EQ(bundle->txtBonus->text, "+ Dance " + std::to_string(c.dances + 1));
    }
    EXPECT_EQ(bundle->txtName->text, offered.nameTopicEditor);
    const size_t album = player.ListPlayerSkins.size();

    if (c.video == Video::TestMode) h.game().testMode = true;
    if (c.video == Video::Done) FillAds();
    h.Seconds(0.4f);
    h.Tap("PopupCharReward.btnBuy");
    if (c.video == Video::Done) {
        EXPECT_EQ(AdsManagerMax::Instance()->type_reward(), "video_speical_bundle");
        EXPECT_EQ(player.skinsViewBundle.size(), 14u) << "nothing before the reward";
        // The reward comes before the close, and the grant is checked only after both and the
        // button's press.
        fakes.mediation->Reward(F::Rewarded);
        fakes.mediation->Close(F::Rewarded);
        h.Frames(3);
        h.Seconds(0.35f);  // the button's press, then the grant
    }
    // Nothing was filled for this case, so the tap finds no video. Everything must be as before,
    // and the checks of the grant below are skipped.
    if (c.video == Video::NotAvailable) {
        EXPECT_TRUE(h.game().toast->object()->activeSelf());
        EXPECT_EQ(player.skinsViewBundle, queue);
        EXPECT_TRUE(offered.isLock);
        EXPECT_TRUE(Shown(PopupType::PopupCharReward)) << "the offer stays open";
        EXPECT_EQ(VideoActions(), (std::vector<std::string>{"1 video_speical_bundle"}));
        return;
    }
    // Only the head is gone, and the others keep their order.
    EXPECT_EQ(player.skinsViewBundle, std::vector<SkinOrders>(queue.begin() + 1, queue.end()));
    EXPECT_FALSE(offered.isLock);
    EXPECT_TRUE(DataManager::isUnlockCharFirst);
    EXPECT_EQ(player.danceId.size(), static_cast<size_t>(bonus ? c.dances + 1 : c.dances));
    if (bonus) {
        EXPECT_EQ(h.game().danceId, c.dances + 1);
    }
    // Read back from the stored JSON, since a grant held only in memory would be lost at the next
    // start.
    PlayerData stored;
    ASSERT_TRUE(stored.FromJson(h.engine().prefs().GetString(PlayerPrefManager::PlayerData)).parsed);
    EXPECT_EQ(stored.skinsViewBundle, player.skinsViewBundle);
    EXPECT_EQ(stored.danceId, player.danceId);
    const bool video = c.video == Video::Done;
    const std::vector<std::string> actions = {"1 video_speical_bundle", "2 video_speical_bundle"};
    // Test mode grants without a video, so it must log no video action and no finished one.
    EXPECT_EQ(VideoActions(), video ? actions : std::vector<std::string>{});
    EXPECT_EQ(Count("ads_rwd_special_bundle_done"), video ? 1 : 0);

    // The popup shrinks away; after the curtain the won show opens in the new look.
    h.Seconds(0.3f);
    EXPECT_FALSE(Shown(PopupType::PopupCharReward));
    h.Seconds(0.6f);
    EXPECT_TRUE(h.game().UIPKLiveMain->activeSelf());
    EXPECT_EQ(player.skins[0], offered.nameTopic + "/Hair");
    // The album grows only after the show has opened, so its size is checked last, against the
    // count taken before the tap.
    h.Seconds(1.1f);
    EXPECT_EQ(player.ListPlayerSkins.size(), album + 1) << "the look goes into the album";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Closing and buying are tapped with no time between them, so the video is already under way when
// the popup goes. The reward then arrives for a popup that is no longer shown and must still be
// paid out.
TEST_F(HomeFixture, ABundleVideoWatchedAfterNoThanksClosedThePopupStillGrants) {
    StartHome(Player(3));
    PlayerData& player = DataManager::Instance()->playerData;
    const std::vector<SkinOrders> queue = player.skinsViewBundle;
    DataManager::Instance()->skinAssets.At(queue.at(0).idTopic, queue.at(0).idSkin).isLock = true;
    h.popups().SpawnPopup(PopupType::PopupCharReward);
    FillAds();
    h.Seconds(0.4f);
    h.Tap("PopupCharReward.btnClose");  // no thanks, and at once the video after all
    h.Tap("PopupCharReward.btnBuy");
    // Gives the popup time to finish closing; the test makes sense only if it is gone before the
    // reward.
    h.Seconds(1);
    ASSERT_FALSE(Shown(PopupType::PopupCharReward)) << "the close went through";
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(3);
    h.Seconds(0.35f);
    EXPECT_EQ(player.skinsViewBundle, std::vector<SkinOrders>(queue.begin() + 1, queue.end())) << "the video was watched";
    EXPECT_TRUE(DataManager::isUnlockCharFirst);
}

// The first two rows sit on the last count with a bonus, and the test mode row on the first
// without, so both sides of the limit are covered.
INSTANTIATE_TEST_SUITE_P(ByVideo, BundleGrant,
                         ::testing::Values(BundleCase{Video::Done, 7}, BundleCase{Video::NotAvailable, 7},
                                           BundleCase{Video::TestMode, 8}));

}  // namespace
}  // namespace stylora
