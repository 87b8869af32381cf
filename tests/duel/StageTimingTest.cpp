#include <gtest/gtest.h>

#include "art/Art.h"
#include "platform/ui/Image.h"
#include "screens/EffectIconSkin.h"
#include "screens/IconEffectMove.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

// The main duel of a fresh install, with the game's art so that every item
// has its picture.
class StageTiming : public test::StageFixture {
protected:
    StageTiming() { art::InstallArt(h.engine()); }
    SceneObject* Button(int side) { return (side == 0 ? stage().btnLeft : stage().btnRight)->object(); }
    float Alpha(int side) { return Button(side)->GetComponent<AlphaGroup>()->alpha; }
};

// The girl turns to the chosen item first; its button answers a second later.
TEST_F(StageTiming, TheChosenButtonPlaysItsEffectOneSecondAfterAMainDuelPick) {
    Start();
    for (int side : {0, 1}) {
        SCOPED_TRACE(side == 0 ? "left pick" : "right pick");
        WaitForButtons();
        const int other = 1 - side;
        Tap(side);
        h.Seconds(0.9f);
        for (int s : {side, other}) {
            EXPECT_FLOAT_EQ(Button(s)->localScale.x, 1.2f) << "button " << s << " still full size at 0.9 s";
            EXPECT_FLOAT_EQ(Alpha(s), 1) << "button " << s;
        }
        EXPECT_FALSE((side == 0 ? stage().iconEffectLeft : stage().iconEffectRight)->object()->activeSelf());
        h.Seconds(0.3f);
        EXPECT_LT(Button(side)->localScale.x, 1.f) << "the chosen button shrinks by 1.2 s";
        EXPECT_LT(Alpha(side), 0.5f) << "and fades";
        EXPECT_LT(Button(other)->localScale.x, 1.f) << "the other one goes with it";
    }
}

// The sixth piece flies into the face symbol like the five before it: the
// symbol shows that piece, done, and the flying copy is put away.
TEST_F(StageTiming, TheSixthPieceLandsInTheSixthSlotSymbolAndItsCopyIsHiddenAgain) {
    Start();
    for (int turn = 0; turn < 5; ++turn) Pick(turn % 2 == 0);
    WaitForButtons();
    const int side = stage().ran;
    const Sprite* sixth = (side == 0 ? stage().imgIconLeft : stage().imgIconRight)->sprite;
    ASSERT_NE(sixth, nullptr);
    EXPECT_TRUE(sixth->name.ends_with("/Face")) << sixth->name;
    SceneObject* copy = (side == 0 ? stage().iconEffectLeft : stage().iconEffectRight)->object();
    const Vec2 copyStart = copy->GetComponent<IconEffectMove>()->startPosition;
    EffectIconSkin* symbol = stage().skinSymsbols.at(5);
    EffectIconSkin* fifth = stage().skinSymsbols.at(4);
    ASSERT_EQ(symbol->imgBg->sprite, symbol->sprCur) << "the face symbol is the current one";
    for (EffectIconSkin* s : stage().skinSymsbols)
        EXPECT_EQ(s->pointer->activeSelf(), s == symbol) << "only the current symbol has its pointer: " << s->id;

    Tap(side);
    h.Seconds(1.6f);
    EXPECT_TRUE(copy->activeSelf()) << "the copy is on its way";
    EXPECT_NE(symbol->imgBg->sprite, symbol->sprPassed) << "nothing landed yet";
    h.Seconds(0.9f);  // 2.5 s: landed, before the stage finishes
    EXPECT_EQ(stage().count, 6);
    EXPECT_FALSE(stage().finishRan());
    EXPECT_EQ(symbol->imgBg->sprite, symbol->sprPassed);
    EXPECT_FALSE(symbol->pointer->activeSelf()) << "a done symbol is not pointed at";
    EXPECT_TRUE(symbol->check->activeSelf());
    EXPECT_TRUE(symbol->shadown->activeSelf());
    EXPECT_TRUE(symbol->effect->activeSelf()) << "sparkling";
    EXPECT_EQ(symbol->icon->sprite, sixth) << "the symbol shows the sixth piece";
    EXPECT_NE(fifth->icon->sprite, sixth) << "not the fifth symbol";
    EXPECT_FALSE(copy->activeSelf()) << "the flying copy is hidden again";
    EXPECT_EQ(copy->WorldPosition(), copyStart) << "and back where it flies from";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora
