/*
 * Checks how saved looks, shop cards and dance unlocks travel between the live player data, the
 * stored copy and what the home screen shows. StartHome stores the player record and tutorial
 * flags before it starts the game, and later steps go through taps, popups and a fake ad service,
 * with game time stepped in between. Rules that need no screen, such as removing an album entry or
 * choosing a bonus dance, are checked as tables without starting the game.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "characters/CombinedSkinCustom.h"
#include "core/Toast.h"
#include "home/AlbumItem.h"
#include "home/DanceList.h"
#include "home/DanceVideoUnlock.h"
#include "home/ItemShopChar.h"
#include "home/PopupAlbum.h"
#include "home/PopupSetCharBG.h"
#include "home/PopupShopChar.h"
#include "home/UIHome.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

using test::StageFixture;

// Builds one skin name per slot, with the hair first: "Beach1" gives "Beach1/Hair" up to
// "Beach1/Face". Checks elsewhere identify a whole look by its first slot, so the hair has to stay
// at the front.
std::vector<std::string> Look(const std::string& lookSet) {
    std::vector<std::string> names;
    for (const char* slot : {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"}) names.push_back(lookSet + "/" + slot);
    return names;
}

// The game on its home screen with fake services and an album of saved looks.
class Collection : public StageFixture {
protected:
    // homeLook is an index into album, and -1 means no saved look is chosen, so the home girl
    // wears the player's own Beach1 set. Everything is stored before Start, because the game takes
    // its player data from the preferences.
    void StartHome(std::vector<std::string> album = {"Party6", "FairyTale3", "Cosplay6"}, int homeLook = -1,
                   std::vector<int> unlockedDances = {2}) {
        PlayerData data;
        data.skins = Look("Beach1");
        data.danceId = std::move(unlockedDances);
        // The first field cycles through 1 to 4: entry 0 gets 1, entry 3 gets 4, entry 4 gets 1
        // again. Entry 1 therefore gets 2, which is the "Dance_2" expected on the album's second
        // card.
        for (size_t i = 0; i < album.size(); ++i) data.ListPlayerSkins.push_back({static_cast<int>(i % 4) + 1, Look(album[i])});
        data.idCharBg = homeLook;
        StoreData(data);
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        // Past the duel and dance tutorials: their overlay would hold every tap.
        h.engine().prefs().SetInt(PlayerPrefManager::TutPK, 1);
        h.engine().prefs().SetInt(PlayerPrefManager::TutDance, 1);
        Start();
    }
    PlayerData& Data() { return DataManager::Instance()->playerData; }
    // Reads the preferences afresh, so a change that was made only in the live data does not show
    // up here.
    PlayerData Stored() { return DataManager::ReadStored(h.engine().prefs()); }
    template <typename Card>
    std::vector<Card*> Cards(SceneObject* parent) {
        // Inactive children are left out, so cards put away for reuse are not counted. Callers use
        // the pointers unchecked, so each active child of parent is expected to carry a Card.
        std::vector<Card*> out;
        for (auto& child : parent->children())
            if (child->activeSelf()) out.push_back(child->GetComponent<Card>());
        return out;
    }
    void Open(PopupType type) {
        h.popups().SpawnPopup(type);
        h.Seconds(0.5f);
    }
    std::string HomeHair() { return HomeGirl().skinsToCombine.at(CombinedSkinCustom::kFirstSlotEntry); }
    DanceVideoUnlock& Dances() { return *h.game().UIHome->GetComponentInChildren<DanceVideoUnlock>(); }
    // Flattens the event log into strings, in order: a video_reward event becomes its action and
    // reward, such as "1 video_dance_6", and an event whose name starts with prefix keeps its
    // name. The prefix does not filter video_reward events, so those of every kind of reward
    // appear in the result.
    std::vector<std::string> VideoEvents(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : Events()) {
            if (e.name == "video_reward")
                out.push_back(std::to_string(std::get<int64_t>(Param(e, "action"))) + " " +
                              std::get<std::string>(Param(e, "reward")));
            else if (e.name.starts_with(prefix))
                out.push_back(e.name);
        }
        return out;
    }
    // Needs a rewarded video already on show. The reward is delivered before the close, and the
    // frames after it let the game act on both.
    void WatchVideo() {
        fakes.mediation->Reward(F::Rewarded);
        fakes.mediation->Close(F::Rewarded);
        h.Frames(3);
    }
};

TEST_F(Collection, TheShopHasACardPerLookSetFromTheThirdOnOfTheLastThreeTopics) {
    StartHome();
    Open(PopupType::PopupShopChar);
    PopupShopChar& shop = *h.popups().FindPopup(PopupType::PopupShopChar)->GetComponent<PopupShopChar>();
    std::set<std::pair<int, int>> shown;
    // The pose is not pinned to a card; any one of these four is accepted.
    const std::set<std::string> poses{"Idle2", "Idle3", "Idle4", "Win"};
    for (ItemShopChar* card : Cards<ItemShopChar>(shop.Parent)) {
        shown.insert({card->idTopic, card->idChar});
        const SkinAsset::Skin& lookSet = DataManager::Instance()->skinAssets.At(card->idTopic, card->idChar);
        // The label and the skin path come from different fields: nameTopicEditor is the text
        // shown, while nameTopic is the prefix of the skin names.
        EXPECT_EQ(card->txtUnlock->text, lookSet.nameTopicEditor);
        EXPECT_EQ(card->playerSkins->skinsToCombine.at(CombinedSkinCustom::kFirstSlotEntry), lookSet.nameTopic + "/Hair");
        EXPECT_TRUE(poses.count(card->playerSkins->object()->GetComponent<SkeletonGraphic>()->state().currentName()));
        EXPECT_TRUE(card->btnBuy->object()->activeSelf());
        EXPECT_FALSE(card->txtChosen->activeSelf()) << "said under its own video button";
    }
    // Three topics with look sets 2 to 5, counted from zero, make 12 cards. A set would hide a
    // card made twice; the count after reopening is taken on the cards themselves.
    std::set<std::pair<int, int>> expected;
    for (int topic = 4; topic <= 6; ++topic)
        for (int skin = 2; skin < 6; ++skin) expected.insert({topic, skin});
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();

    // Closed and opened again: built afresh, every video button back.
    h.Tap("PopupShopChar.btnX");
    h.Seconds(1);
    Open(PopupType::PopupShopChar);
    // The reference from the first opening is used again, so this relies on the popup object being
    // kept when it closes.
    EXPECT_EQ(Cards<ItemShopChar>(shop.Parent).size(), 12u);
}

TEST_F(Collection, AShopCardsVideoPicksItsTopicForTheNextDuelOrShowsTheToast) {
    StartHome();
    Open(PopupType::PopupShopChar);
    h.Tap("ItemShopChar.btnBuy");  // the first card: Fairy Tale's third look set
    h.Seconds(0.5f);
    EXPECT_TRUE(h.game().toast->object()->activeSelf()) << "no video yet";
    EXPECT_TRUE(h.popups().FindPopup(PopupType::PopupShopChar)->activeSelf());

    FillAds();
    // Cleared so that the 4 expected below can only have come from the watched video.
    h.game().session.idTopic = 0;
    h.Tap("ItemShopChar.btnBuy");
    h.Seconds(0.5f);
    WatchVideo();
    auto* shop = h.popups().FindPopup(PopupType::PopupShopChar)->GetComponent<PopupShopChar>();
    ItemShopChar* first = Cards<ItemShopChar>(shop->Parent).front();
    EXPECT_FALSE(first->btnBuy->object()->activeSelf());
    EXPECT_TRUE(first->txtChosen->activeSelf());
    EXPECT_EQ(h.game().session.idTopic, 4);
    // The first tap found no video and logs only its click and action 1. The second logs the whole
    // chain, with action 3 after the show event. In the names, 4 is the topic and 2 is the look
    // set counted from zero.
    EXPECT_EQ(VideoEvents("ads_reward_topic"),
              (std::vector<std::string>{"ads_reward_topic_4char_2_click", "1 video_shop_char",
                                        "ads_reward_topic_4char_2_click", "1 video_shop_char", "2 video_shop_char",
                                        "ads_reward_topic_4char_2show", "3 video_shop_char"}));
}

// Every row fits the list's length plus one, with 0 once that passes eight: {2} has one entry and
// gives 2, seven entries give 8, eight give 0.
TEST(DanceList, TheBundlesBonusDanceIsTheNextNumberUpToEight) {
    struct Case {
        std::vector<int> unlocked;
        int bonus;
    } cases[] = {
        {{}, 1}, {{2}, 2}, {{2, 5, 6, 7, 8, 1, 3}, 8}, {{2, 5, 6, 7, 8, 1, 3, 4}, 0}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0}};
    for (const Case& c : cases) EXPECT_EQ(dances::BundleBonus(c.unlocked), c.bonus) << c.unlocked.size() << " dances";
}

TEST_F(Collection, ADanceIsUnlockedOnceByItsVideoAndThenChosenWithoutOne) {
    StartHome({}, -1, {2});
    DanceVideoUnlock& panel = Dances();
    // Two distinct sprites let the checks below tell a selected button from a normal one by
    // address.
    Sprite select{.name = "select"}, normal{.name = "normal"};
    panel.sprSelect = &select;
    panel.sprNormal = &normal;
    FillAds();

    panel.UnlockDance(6);
    EXPECT_EQ(fakes.mediation->shows[F::Rewarded], 1);
    EXPECT_EQ(Data().danceId, (std::vector<int>{2})) << "nothing before the video is watched";
    WatchVideo();
    EXPECT_EQ(Data().danceId, (std::vector<int>{2, 6}));
    EXPECT_EQ(Stored().danceId, (std::vector<int>{2, 6}));
    EXPECT_EQ(h.game().danceId, 6);
    // The badge and image lists are offset by one: dance 6 is badge 1 but image 2.
    EXPECT_FALSE(panel.iconVideos.at(1)->activeSelf()) << "dance 6's badge goes at once";
    EXPECT_TRUE(panel.iconVideos.at(2)->activeSelf());
    EXPECT_EQ(panel.imgSelects.at(2)->sprite, &select);
    EXPECT_EQ(panel.imgSelects.at(0)->sprite, &normal);

    // The second call must leave the show count at 1 and the list unchanged, and it adds no
    // further click or reward entries to the log checked below.
    panel.UnlockDance(6);
    EXPECT_EQ(fakes.mediation->shows[F::Rewarded], 1) << "an unlocked dance needs no video";
    EXPECT_EQ(Count("dance_select_6"), 1);
    EXPECT_EQ(Data().danceId, (std::vector<int>{2, 6}));
    EXPECT_EQ(VideoEvents("ads_reward_dance"),
              (std::vector<std::string>{"ads_reward_dance_6_click", "1 video_dance_6", "2 video_dance_6",
                                        "ads_reward_dance_6_show", "3 video_dance_6"}));

    // Without a video: the toast, nothing unlocked.
    fakes.mediation->shows[F::Rewarded] = 0;
    panel.UnlockDance(7);
    EXPECT_TRUE(h.game().toast->object()->activeSelf());
    EXPECT_FALSE(dances::Has(Data().danceId, 7));
}

// A new player's list is empty; the free dance is chosen all the same, and
// on level 3 that choice ends the dance tutorial.
TEST_F(Collection, TheFreeDanceNeedsNoVideoWithAnEmptyListAndEndsTheDanceTutorial) {
    StartHome({}, -1, {});
    UIHome& home = *h.game().UIHome->GetComponent<UIHome>();
    // StartHome marks the dance tutorial as done, so it is put back by hand after the start: the
    // flag, the overlay and the preference. All that the choice must undo is then in place.
    home.isTutDance = true;
    home.tutPk->SetActive(true);
    h.engine().prefs().SetInt(PlayerPrefManager::TutDance, 0);
    FillAds();
    Dances().UnlockDance(dances::kFree);
    EXPECT_EQ(fakes.mediation->shows[F::Rewarded], 0);
    EXPECT_EQ(h.game().danceId, dances::kFree);
    EXPECT_EQ(Count("dance_select_2"), 1);
    EXPECT_FALSE(home.tutPk->activeSelf());
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::TutDance), 1);
    EXPECT_TRUE(Data().danceId.empty()) << "the free dance is not a video unlock";
    Dances().UnlockDance(5);
    EXPECT_EQ(fakes.mediation->shows[F::Rewarded], 1) << "the others still cost a video";
}

TEST_F(Collection, InTestModeADanceGrantedBeforeItsVideoIsStillAddedOnce) {
    StartHome({}, -1, {2, 7});
    h.game().testMode = true;
    FillAds();
    Dances().UnlockDance(8);
    // In test mode the dance is added as soon as it is asked for. The video's reward then arrives
    // for the same dance, and the unchanged list afterwards shows that the second grant adds no
    // duplicate.
    EXPECT_EQ(Data().danceId, (std::vector<int>{2, 7, 8}));
    WatchVideo();
    EXPECT_EQ(Data().danceId, (std::vector<int>{2, 7, 8}));
    EXPECT_FALSE(Dances().iconVideos.at(2)->activeSelf()) << "dance 7 was unlocked before the panel was made";

    // The toggle opens the panel and closes it again.
    SceneObject* bg = Dances().bg;
    // The same call has to give 1 and then 0, so the panel starts closed. The wait lets each
    // movement reach its end before the scale is read.
    for (float expected : {1.f, 0.f}) {
        Dances().MoveBg();
        h.Seconds(0.4f);
        EXPECT_FLOAT_EQ(bg->localScale.y, expected);
    }
}

// idCharBg is an index into ListPlayerSkins, so removing an entry can shift it, clear it to -1 or
// leave it alone. RemoveEntry is called on bare player data, with no game running.
TEST(AlbumDelete, TheHomeLookStaysOnTheSameEntry) {
    struct Case {
        int entries, homeLook, deleted, after;
    } cases[] = {
        {3, 2, 0, 1},    // an entry before the home look: it moves down with the rest
        {3, 1, 1, -1},   // the home look itself
        {3, 0, 2, 0},    // an entry after it
        {3, -1, 1, -1},  // no home look
        {1, 0, 0, -1},   // the last entry
    };
    for (const Case& c : cases) {
        PlayerData data;
        for (int i = 0; i < c.entries; ++i) data.ListPlayerSkins.push_back({i, Look("Party" + std::to_string(i + 1))});
        data.idCharBg = c.homeLook;
        // Remembers which look was worn, so the new index is checked by what it points at as well
        // as by its number. In the first row Party3 is at index 2; once entry 0 is gone it must be
        // found at index 1. Without a home look there is nothing to compare.
        const std::string homeHair = c.homeLook >= 0 ? data.ListPlayerSkins[c.homeLook].skins[0] : "";
        PopupSetCharBG::RemoveEntry(data, c.deleted);
        EXPECT_EQ(data.ListPlayerSkins.size(), static_cast<size_t>(c.entries - 1));
        EXPECT_EQ(data.idCharBg, c.after) << "home look " << c.homeLook << ", deleted " << c.deleted;
        if (c.after >= 0) {
            EXPECT_EQ(data.ListPlayerSkins[c.after].skins[0], homeHair);
        }
    }
    PlayerData data;
    // The list is empty here, so even index 0 is out of range and must throw.
    EXPECT_THROW(PopupSetCharBG::RemoveEntry(data, 0), std::out_of_range);
}

TEST_F(Collection, TheAlbumDeletesALookAndSetsAnotherAsTheHomeLook) {
    StartHome({"Party6", "FairyTale3", "Cosplay6"}, 2);
    EXPECT_EQ(HomeHair(), "Cosplay6/Hair");
    Open(PopupType::PopupAlbum);
    PopupAlbum& album = *PopupAlbum::Instance();
    std::vector<AlbumItem*> cards = Cards<AlbumItem>(album.Parent);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FALSE(album.txtNoChar->activeSelf());
    EXPECT_EQ(cards[1]->charSkins->skinsToCombine.at(CombinedSkinCustom::kFirstSlotEntry), "FairyTale3/Hair");
    EXPECT_EQ(cards[1]->object()->GetComponentInChildren<SkeletonGraphic>()->state().currentName(), "Dance_2");
    // StartHome leaves the level at its default, so the likes fall in the lowest range, the one
    // LikeRange gives for levels 1 to 5.
    EXPECT_GE(cards[0]->ranLike, 3000);
    EXPECT_LE(cards[0]->ranLike, 5000);

    // The first look goes: the home look (the third) is now the second.
    h.TapPath(cards[0]->object()->Path());
    h.Seconds(0.5f);
    EXPECT_EQ(PopupSetCharBG::Instance()->Id, 0);
    h.Tap("PopupSetCharBG.btnTrash");
    h.Seconds(0.6f);
    EXPECT_EQ(Stored().ListPlayerSkins.size(), 2u);
    EXPECT_EQ(Stored().idCharBg, 1);
    EXPECT_EQ(HomeHair(), "Cosplay6/Hair");
    EXPECT_FALSE(h.popups().FindPopup(PopupType::PopupSetCharBG)->activeSelf());
    // Collected again, since the deletion changed which cards exist and which entry each one
    // shows.
    cards = Cards<AlbumItem>(album.Parent);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->charSkins->skinsToCombine.at(CombinedSkinCustom::kFirstSlotEntry), "FairyTale3/Hair");

    // The first one left becomes the home girl's look, kept for the next start.
    h.TapPath(cards[0]->object()->Path());
    h.Seconds(0.5f);
    h.Tap("PopupSetCharBG.btnSetBg");
    h.Seconds(0.6f);
    EXPECT_EQ(Stored().idCharBg, 0);
    EXPECT_EQ(HomeHair(), "FairyTale3/Hair");
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(Collection, DeletingTheHomeLookDressesTheHomeGirlInThePlayersOwnAndAnEmptyAlbumShowsItsNote) {
    StartHome({"Party6"}, 0);
    Open(PopupType::PopupAlbum);
    h.TapPath(Cards<AlbumItem>(PopupAlbum::Instance()->Parent).front()->object()->Path());
    h.Seconds(0.5f);
    h.Tap("PopupSetCharBG.btnTrash");
    h.Seconds(0.6f);
    // With the index at -1 the home girl falls back to the player's own skins, the Beach1 set
    // StartHome stored.
    EXPECT_EQ(Stored().idCharBg, -1);
    EXPECT_TRUE(Stored().ListPlayerSkins.empty());
    EXPECT_EQ(HomeHair(), "Beach1/Hair");
    EXPECT_TRUE(PopupAlbum::Instance()->txtNoChar->activeSelf());
    EXPECT_TRUE(Cards<AlbumItem>(PopupAlbum::Instance()->Parent).empty());
}

// A long album has cards only for the rows in view, reused as it scrolls:
// each shows the entry at its place, and a tap opens that entry.
TEST_F(Collection, ATenThousandLookAlbumMakesCardsOnlyForTheRowsInView) {
    // Repeating three sets makes the look of any entry computable from its index: entry 4000
    // leaves remainder 1 and must show FairyTale3.
    const std::vector<std::string> sets = {"Party6", "FairyTale3", "Cosplay6"};
    std::vector<std::string> album;
    for (int i = 0; i < 10000; ++i) album.push_back(sets[i % 3]);
    StartHome(album);
    Open(PopupType::PopupAlbum);
    PopupAlbum& popup = *PopupAlbum::Instance();
    const int most = popup.scroll->CellsInViewAtMost();
    EXPECT_LE(most, 15);  // five rows of three
    EXPECT_EQ(popup.cardCount(), most);

    auto checkCardsInView = [&] {
        // The range is half-open, with end one past the last entry in view. Distinct ids that
        // start at first, stop at end - 1 and number end - first leave no room for a gap.
        const auto [first, end] = popup.scroll->CellsInView(10000);
        std::set<int> shown;
        for (AlbumItem* card : Cards<AlbumItem>(popup.Parent)) {
            shown.insert(card->Id);
            EXPECT_EQ(card->charSkins->skinsToCombine.at(CombinedSkinCustom::kFirstSlotEntry), sets[card->Id % 3] + "/Hair");
            EXPECT_EQ(card->object()->anchoredPosition(), popup.scroll->CellPosition(card->Id)) << card->Id;
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(*shown.begin(), first);
        EXPECT_EQ(*shown.rbegin(), end - 1);
        EXPECT_EQ(shown.size(), static_cast<size_t>(end - first));
        // Counts inactive children as well, so scrolling has to reuse cards and may not pile up
        // hidden ones.
        EXPECT_LE(popup.Parent->children().size(), static_cast<size_t>(most));
    };
    checkCardsInView();
    // Covers a small move, long jumps, a step back and the very end. With three to a row, 10000
    // entries fill 3333 rows and leave a single card in the last, so the end also tests a partly
    // filled row.
    for (float offset : {130.f, 5000.f, 5100.f, 2000.f, popup.scroll->maxOffset()}) {
        popup.scroll->ScrollTo(offset);
        h.Frames(2);
        checkCardsInView();
    }

    popup.scroll->ScrollTo(popup.scroll->maxOffset() / 2);
    h.Frames(2);
    AlbumItem* card = Cards<AlbumItem>(popup.Parent).front();  // the first "Item" its path names
    // Halfway down lies near entry 5000, so an id above 4000 shows that the tapped card was reused
    // for a far entry and is not still bound to one from the top.
    EXPECT_GT(card->Id, 4000);
    h.TapPath(card->object()->Path());
    h.Seconds(0.5f);
    EXPECT_EQ(PopupSetCharBG::Instance()->Id, card->Id);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The rows sit on both sides of a change of range: 5 and 6, then 20 and 21.
TEST(AlbumItem, LikesGrowWithTheLevel) {
    struct Case {
        int level, lo, hi;
    } cases[] = {{1, 3000, 5000}, {5, 3000, 5000}, {6, 5000, 10000}, {20, 20000, 50000}, {21, 50000, 100000}};
    for (const Case& c : cases) EXPECT_EQ(AlbumItem::LikeRange(c.level), std::make_pair(c.lo, c.hi)) << c.level;
}

}  // namespace
}  // namespace stylora
