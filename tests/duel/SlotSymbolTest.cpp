#include <gtest/gtest.h>

#include "core/PlayerPrefManager.h"
#include "platform/Tweens.h"
#include "platform/ui/Image.h"
#include "scenes/SlotSymbolBuilders.h"
#include "screens/EffectIconSkin.h"
#include "screens/IconEffectMove.h"
#include "support/CharacterStage.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

class SlotSymbols : public ::testing::Test {
protected:
    SlotSymbols() {
        // Written before Start(), so that the game already finds it while starting.
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        h.Start();
        // Comes after Start(), so that from here on the symbols report to the scripted stage
        // whatever the game set up.
        DressUpStage::SetCurrent(&h.game(), &stage);
    }
    PlayerData& player() { return DataManager::Instance()->playerData; }
    const SkinAsset::Skin& RewardLookSet() {
        // idRewardCur is an index into unlockRewards, not a topic or character id. at() throws
        // when the list is too short, so a bad index fails the test instead of reading past the
        // end.
        const TopicUnlock& r = player().unlockRewards.at(static_cast<size_t>(player().idRewardCur));
        return DataManager::Instance()->skinAssets.At(r.idTopic, r.idChar);
    }
    std::vector<EffectIconSkin*> Row(bool isReward) {
        return actors::BuildSlotSymbols(h.engine(), h.game().UIHome, {0, 0}, isReward);
    }

    test::GameHarness h;
    test::ScriptedStage stage;
};

TEST_F(SlotSymbols, RewardSymbolsShowTheirPieceAndWhetherItIsCollected) {
    Sprite piece;
    // The symbol finds its picture by this name, built from the current reward's topic and the
    // piece. The sides differ so that a swapped width and height would be noticed.
    piece.name = PieceSpriteName(RewardLookSet().nameTopic, "Skirts");
    piece.width = 90;
    piece.height = 70;
    piece.pixels.assign(90 * 70, 0xffffffff);
    const Sprite* skirt = h.engine().sprites().Add(piece);

    struct Case { int collected; bool done; };
    // The third symbol counts as collected once the count reaches its position counted from 1:
    // with 2 collected it is faint and at 0.8 scale, with 3 it is opaque and full size.
    for (Case c : {Case{2, false}, Case{3, true}}) {
        // Has to be set before Row(), since a fresh row is built for each case.
        player().countSkinReward = c.collected;
        EffectIconSkin* third = Row(true)[2];
        EXPECT_EQ(third->icon->sprite, skirt);
        EXPECT_EQ(third->icon->object()->sizeDelta, (Vec2{90, 70})) << "at the picture's own size";
        EXPECT_FLOAT_EQ(third->icon->color.a, c.done ? 1 : EffectIconSkin::kNotCollectedAlpha) << "faint until collected";
        EXPECT_EQ(third->icon->object()->localScale, c.done ? Vec2(1, 1) : Vec2(0.8f, 0.8f)) << c.collected;
    }
    EffectIconSkin* stageSymbol = Row(false)[2];
    EXPECT_EQ(stageSymbol->icon->sprite, nullptr) << "a stage symbol ignores the reward track";
}

TEST_F(SlotSymbols, LandingsMarkTheSymbolDoneAndHandTheTurnBackToTheStage) {
    EffectIconSkin* onStage = Row(false)[0];
    onStage->Effect();
    EXPECT_TRUE(onStage->effect->activeSelf());
    EXPECT_TRUE(onStage->shadown->activeSelf());
    EXPECT_TRUE(onStage->check->activeSelf());
    EXPECT_EQ(onStage->imgBg->sprite, onStage->sprPassed);
    // Samples the pulse near its peak of 1.1. By 1.05 s it is back at exactly 1, the sparkle is
    // off and the stage has been told once.
    h.Seconds(0.2f);
    EXPECT_NEAR(onStage->object()->localScale.x, 1.1f, 0.02f);
    h.Seconds(0.85f);
    EXPECT_FALSE(onStage->effect->activeSelf());
    EXPECT_EQ(onStage->object()->localScale, (Vec2{1, 1}));
    EXPECT_EQ(stage.symbolCalls, 1);

    // With nothing collected the fifth reward symbol starts small, so full size after Effect() is
    // the effect's own doing.
    player().countSkinReward = 0;
    EffectIconSkin* onReward = Row(true)[4];
    // Switched on by hand so that the check below proves Effect() turns it off. On a reward symbol
    // neither the check mark nor the shadow stays, unlike on the stage.
    onReward->check->SetActive(true);
    onReward->Effect();
    EXPECT_EQ(onReward->icon->object()->localScale, (Vec2{1, 1}));
    EXPECT_FALSE(onReward->check->activeSelf());
    EXPECT_FALSE(onReward->shadown->activeSelf());
    h.Seconds(1.05f);
    EXPECT_EQ(stage.symbolCalls, 2) << "the stage is told whichever screen the symbol is on";
}

TEST_F(SlotSymbols, AnIconFliesIntoItsSlotAndComesBackHidden) {
    std::vector<EffectIconSkin*> row = Row(false);
    IconEffectMove* icon = actors::BuildFlyingIcon(h.engine(), h.game().UIHome, {0, -500}, row);
    const Vec2 start = icon->object()->WorldPosition();
    icon->object()->SetActive(true);
    // The baseline for the bad slots: a rejected move must start no tween.
    const int tweens = h.engine().tweens().activeCount();
    // Slots run from 1 to 6, so these are the nearest values outside. The count field still takes
    // the bad number.
    for (int bad : {0, 7}) {
        icon->Moving(bad);
        EXPECT_EQ(icon->count, bad);
        EXPECT_EQ(h.engine().tweens().activeCount(), tweens) << "slot " << bad << " does nothing";
    }
    icon->object()->localScale = {1.4f, 1.4f};
    Sprite shoes;
    shoes.name = "test/shoes";
    shoes.width = shoes.height = 4;
    shoes.pixels.assign(16, 0xffffffff);
    icon->object()->GetComponent<Image>()->sprite = h.engine().sprites().Add(shoes);
    // Compared as a difference, so vibrations from startup do not matter.
    const size_t buzzes = h.phone->vibrations.size();
    // Slot 4 is row[3], as slots count from 1 and the vector from 0. The neighbour row[2] is
    // checked below to catch an error of one.
    icon->Moving(4);
    EXPECT_EQ(icon->count, 4);
    // 0.8 s in, the icon is still flying; by 1.2 s it has landed, passed on its picture and gone
    // back.
    h.Seconds(0.5f + 0.3f);
    EXPECT_NE(icon->object()->WorldPosition(), start) << "on its way";
    h.Seconds(0.4f);
    EXPECT_TRUE(row[3]->effect->activeSelf()) << "the shoes symbol got the piece";
    EXPECT_EQ(row[3]->icon->sprite->name, "test/shoes") << "and keeps its picture";
    EXPECT_FLOAT_EQ(row[3]->icon->color.a, 1);
    EXPECT_EQ(row[2]->icon->sprite, nullptr);
    EXPECT_FALSE(row[2]->effect->activeSelf());
    EXPECT_FALSE(icon->object()->activeSelf());
    EXPECT_EQ(icon->object()->WorldPosition(), start);
    EXPECT_EQ(h.phone->vibrations.size(), buzzes + 1);

    // The setting is inverted: storing 1 turns vibration off. The icon has to be made active again
    // because the last landing hid it.
    h.engine().prefs().SetInt(PlayerPrefManager::VibrationSave, 1);
    icon->object()->SetActive(true);
    icon->Moving(1);
    h.Seconds(1.2f);
    EXPECT_EQ(h.phone->vibrations.size(), buzzes + 1) << "vibration switched off";
}

}  // namespace
}  // namespace stylora
