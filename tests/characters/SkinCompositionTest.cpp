/*
 * Tests how a list of skin names becomes the one combined skin a girl wears. The list starts with
 * the base skins body and base, followed by six slot entries; shop calls and hub events replace
 * entries, and a rebuild then merges the list onto the skeleton. Rebuilds from hub events come 0.2
 * s after the change, while a direct MixSkin call takes effect at once. The tests read both the
 * list and the skins shown in the slots, since the two differ until a rebuild has run.
 */
#include <gtest/gtest.h>

#include "characters/MixSkin.h"
#include "characters/MixSkinB.h"
#include "scenes/CharacterBuilders.h"
#include "support/CharacterStage.h"

namespace stylora {
namespace {

class SkinComposition : public ::testing::Test {
protected:
    test::CharacterStage stage;
    Engine& e = stage.h.engine();

    // Returns the girl still inactive, so a test can edit the list or add a listener component
    // first. The caller must activate her and run a frame before reading what she wears.
    CombinedSkinCustom* Girl(const std::string& lookSet, bool home = false) {
        SceneObject* o = e.CreateObject("Girl", nullptr, false);
        actors::AddGirl(e, o, false, actors::DefaultLook(lookSet));
        auto* combiner = o->GetComponent<CombinedSkinCustom>();
        combiner->isPlayerHome = home;
        return combiner;
    }
    static SkeletonRenderer& Skeleton(CombinedSkinCustom* c) { return *c->object()->GetComponent<SkeletonRenderer>(); }
    std::string Worn(CombinedSkinCustom* c, const char* slot) { return test::CharacterStage::Worn(Skeleton(c), slot); }
};

TEST_F(SkinComposition, FirstFrameShowsTheListAndAMissingSkinLeavesOnlyItsSlotEmpty) {
    CombinedSkinCustom* girl = Girl("Party6");
    // Slot entries run hair, shirt, skirts, shoes, hat, face, so offset 4 from the first slot
    // entry is the hat.
    girl->skinsToCombine[CombinedSkinCustom::kFirstSlotEntry + 4] = "Nowhere/Hat";  // the hat entry
    girl->object()->SetActive(true);
    stage.h.Frames(1);
    EXPECT_EQ(girl->rebuilds(), 1);
    EXPECT_EQ(Worn(girl, "hair"), "Party6/Hair");
    EXPECT_EQ(Worn(girl, "shoe_r"), "Party6/Shoes");
    EXPECT_EQ(Worn(girl, "hat"), "") << "the skeleton lacks that skin: nothing in its slot";
    EXPECT_EQ(Worn(girl, "face"), "Party6/Face");
    EXPECT_EQ(Worn(girl, "torso"), "body/Torso") << "the base skins stay under the look";
    EXPECT_EQ(Worn(girl, "head"), "body/Head");
}

TEST_F(SkinComposition, ShopAndSlotChangesLandOnTheirEntries) {
    CombinedSkinCustom* girl = Girl("Bar1");
    girl->object()->AddComponent<MixSkin>();
    girl->object()->SetActive(true);
    stage.h.Frames(1);
    struct Case { int id; size_t entry; };
    // Shop ids count from 0 and land on entry id + 2, so 0 goes to entry 2 and 5 to entry 7. The
    // hub's slots below count from 1 and land on slot + 1, so 1 and 6 reach the same two entries.
    for (Case c : {Case{0, 2}, Case{5, 7}}) {
        girl->SetSkinShop("Shop/" + std::to_string(c.id), c.id);
        EXPECT_EQ(girl->skinsToCombine[c.entry], "Shop/" + std::to_string(c.id));
    }
    EXPECT_THROW(girl->SetSkinShop("x", 6), std::out_of_range);
    for (Case c : {Case{1, 2}, Case{6, 7}}) {
        DelegateManager::DlgSkin(c.id, "Slot/" + std::to_string(c.id));
        EXPECT_EQ(girl->skinsToCombine[c.entry], "Slot/" + std::to_string(c.id));
    }
    EXPECT_EQ(girl->skinsToCombine[0], "body");
    EXPECT_EQ(girl->skinsToCombine[1], "base");
    // By the slot + 1 rule, slot 0 would hit entry 1, the base skin. The value is refused and
    // logged, and the caller of the event sees no exception.
    DelegateManager::DlgSkin(0, "Party6/Hair");
    EXPECT_EQ(girl->skinsToCombine[1], "base") << "slot 0 must not overwrite a base skin";
    EXPECT_FALSE(stage.h.errors().empty()) << "the refused slot value is logged";
}

TEST_F(SkinComposition, TwoRaisesATenthApartGiveTwoRebuildsTheSecondWithBoth) {
    CombinedSkinCustom* girl = Girl("Bar1");
    girl->object()->AddComponent<MixSkin>();
    girl->object()->SetActive(true);
    stage.h.Frames(1);
    const int before = girl->rebuilds();

    // Counting from this change, the second comes at 0.1 s. The first rebuild is due at 0.2 s and
    // checked at 0.21 s, the second is due at 0.3 s and checked at 0.31 s. A later change must not
    // postpone or swallow the earlier rebuild.
    DelegateManager::DlgSkin(1, "Party6/Hair");
    stage.h.Seconds(0.1f);
    DelegateManager::DlgSkin(2, "School6/Shirt");
    stage.h.Seconds(0.11f);
    EXPECT_EQ(girl->rebuilds(), before + 1) << "the first change's rebuild, 0.2 s after it";
    EXPECT_EQ(Worn(girl, "hair"), "Party6/Hair");
    stage.h.Seconds(0.1f);
    EXPECT_EQ(girl->rebuilds(), before + 2);
    EXPECT_EQ(Worn(girl, "hair"), "Party6/Hair");
    EXPECT_EQ(Worn(girl, "shirt"), "School6/Shirt");
}

TEST_F(SkinComposition, TheRivalListensOnlyToItsOwnEvent) {
    CombinedSkinCustom* rival = Girl("Bar1");
    rival->object()->AddComponent<MixSkinB>();
    rival->object()->SetActive(true);
    stage.h.Frames(1);
    // The player's event is raised first and must leave the rival's hair alone; only the rival's
    // own event changes her shoes.
    DelegateManager::DlgSkin(1, "Party6/Hair");
    DelegateManager::DlgSkinB(4, "Cosplay6/Shoes");
    stage.h.Seconds(0.3f);
    EXPECT_EQ(Worn(rival, "hair"), "Bar1/Hair");
    EXPECT_EQ(Worn(rival, "shoe_l"), "Cosplay6/Shoes");
    // Deactivating the object must drop the subscription, or the hub would go on calling a
    // character that is no longer shown.
    rival->object()->SetActive(false);
    EXPECT_EQ(DelegateManager::dlgSkinB.Count(), 0u) << "unsubscribed when disabled";
}

TEST_F(SkinComposition, HomeCharacterStartsInThePlayersLookOrTheChosenAlbumEntry) {
    auto& player = stage.data->playerData;
    {
        CombinedSkinCustom* home = Girl("Bar1", true);  // idCharBg -1, no look chosen yet
        home->object()->SetActive(true);
        stage.h.Frames(1);
        EXPECT_EQ(Worn(home, "hair"), "Bar1/Hair") << "keeps the editor look";
        e.Destroy(home->object());
    }
    player.skins = {"Beach6/Hair", "Beach6/Shirt", "Beach6/Skirts", "Beach6/Shoes", "Beach6/Hat", "Beach6/Face"};
    {
        CombinedSkinCustom* home = Girl("Bar1", true);
        home->object()->SetActive(true);
        stage.h.Frames(1);
        EXPECT_EQ(Worn(home, "skirt"), "Beach6/Skirts");
        e.Destroy(home->object());
    }
    player.ListPlayerSkins.push_back({2, {"Cosplay6/Hair", "Cosplay6/Shirt", "Cosplay6/Skirts", "Cosplay6/Shoes",
                                          "Cosplay6/Hat", "Cosplay6/Face"}});
    // Index 0 picks the first album entry, which now takes precedence over the player's current
    // skins. The album holds a single entry, so asking for index 1 below throws.
    player.idCharBg = 0;
    CombinedSkinCustom* home = Girl("Bar1", true);
    home->object()->SetActive(true);
    stage.h.Frames(1);
    EXPECT_EQ(Worn(home, "hat"), "Cosplay6/Hat");
    EXPECT_THROW(home->SetSkinAlbum(1, false), std::out_of_range);
}

TEST_F(SkinComposition, RebuildsReuseTheMergedSkin) {
    CombinedSkinCustom* girl = Girl("Bar1");
    girl->object()->SetActive(true);
    stage.h.Frames(1);
    // The merged skin's address and capacity are noted after the first build. Changing all six
    // slots three times must keep both, which shows that rebuilds refill the same object without
    // growing it.
    const SkeletonSkin* merged = girl->combinedSkin();
    const size_t capacity = merged->capacity();
    for (const char* set : {"Party6", "Cosplay6", "FairyTale2"}) {
        for (int id = 0; id < 6; ++id) girl->SetSkinShop(actors::DefaultLook(set)[static_cast<size_t>(id)], id);
        girl->MixSkin();
        EXPECT_EQ(girl->combinedSkin(), merged);
        EXPECT_EQ(merged->capacity(), capacity);
        EXPECT_EQ(merged->name(), "combined");
    }
    EXPECT_EQ(Worn(girl, "hair"), "FairyTale2/Hair");
}

}  // namespace
}  // namespace stylora
