/*
 * Raises picks and verdicts through the static hub calls and reads the outcome off the actors'
 * skeletons, either as the name worn in a slot or as the current animation. Verdict animations are
 * read right after the raise, while worn parts are read once some time has been stepped. The other
 * tests count the slot symbols in view and check that the skeletons of the Characters scene are
 * animated and have parts to draw.
 */
#include <gtest/gtest.h>

#include "art/Art.h"
#include "core/PlayerPrefManager.h"
#include "screens/EffectIconSkin.h"
#include "support/CharacterStage.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

// The actor's first child must carry the SkeletonRenderer, since neither step is checked for null.
SkeletonRenderer& Girl(SceneObject* actor) { return *actor->GetChild(0)->GetComponent<SkeletonRenderer>(); }

// The actors of the real GamePlay scene, driven only through the hub as the screens drive them.
TEST(StageActorsFlow, PicksDressThePlayerAndTheRivalAndTheVerdictPosesThem) {
    test::GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.Start();
    GameManager& game = h.game();
    h.Frames(2);
    // Taken before any pick, so the later comparison shows that DlgSkin left the rival's hair as
    // it was.
    const std::string rivalHair = test::CharacterStage::Worn(Girl(game.playerB), "hair");

    DelegateManager::DlgSkin(1, "Party6/Hair");
    DelegateManager::DlgSkin(3, "Party6/Skirts");
    DelegateManager::DlgAnimRightWrong(true, 1);
    EXPECT_EQ(Girl(game.playerA).state().currentName(), "Right_1");
    h.Seconds(0.25f);
    EXPECT_EQ(test::CharacterStage::Worn(Girl(game.playerA), "hair"), "Party6/Hair");
    EXPECT_EQ(test::CharacterStage::Worn(Girl(game.playerA), "skirt"), "Party6/Skirts");
    EXPECT_EQ(test::CharacterStage::Worn(Girl(game.playerB), "hair"), rivalHair) << "the rival is not the player";

    DelegateManager::DlgSkinB(5, "Cosplay6/Hat");
    h.Seconds(0.25f);
    EXPECT_EQ(test::CharacterStage::Worn(Girl(game.playerB), "hat"), "Cosplay6/Hat");

    DelegateManager::DlgDance(3);
    h.Seconds(0.5f);
    EXPECT_EQ(Girl(game.playerA).state().currentName(), "Dance_3");
    DelegateManager::DlgAnimWinLose(0);
    EXPECT_EQ(Girl(game.playerA).state().currentName(), "Win");
    EXPECT_EQ(Girl(game.playerB).state().currentName(), "Lose");
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();

    // A reload brings fresh actors, subscribed once each.
    h.engine().LoadScene(GameManager::kSceneName);
    h.Frames(3);
    // A count of 2 would mean that an old actor's subscription outlived its scene, and 0 that the
    // new actor never subscribed.
    EXPECT_EQ(DelegateManager::dlgSkin.Count(), 1u);
    EXPECT_EQ(DelegateManager::dlgSkinB.Count(), 1u);
}

TEST(StageActorsFlow, TheFirstGameOffersAPetAndShowsItsSlotSymbols) {
    test::GameHarness h;
    h.Start();  // a fresh install opens the main dress-up stage
    GameManager& game = h.game();
    ASSERT_TRUE(game.UIWearClothesMain->activeSelf());
    int symbols = 0;
    h.engine().ForEachObject([&](SceneObject& o) {
        // An icon that is active itself but sits under a hidden parent is not counted.
        if (o.GetComponent<EffectIconSkin>() && o.activeInHierarchy()) ++symbols;
    });
    EXPECT_EQ(symbols, 6);
    game.testMode = true;
    h.Tap("Pet.iconPet");
    h.Seconds(2.0f);
    EXPECT_EQ(Pet::petIdUnlock, Pet::Instance()->countPet);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(StageActorsFlow, TheCharactersSceneShowsEverySkeletonAnimated) {
    test::GameHarness h;
    // This test never calls Start, so it installs the art itself before the scene loads.
    art::InstallArt(h.engine());
    h.engine().LoadSceneNow("Characters");
    h.Seconds(1.0f);
    int skeletons = 0;
    h.engine().ForEachObject([&](SceneObject& o) {
        if (auto* s = o.GetComponent<SkeletonRenderer>(); s && o.activeInHierarchy()) {
            ++skeletons;
            EXPECT_FALSE(s->state().currentName().empty()) << o.Path();
            std::vector<SpriteParts::Part> parts;
            // A current animation does not prove that anything is visible, so the parts are
            // collected as well.
            s->CollectParts(parts);
            EXPECT_FALSE(parts.empty()) << o.Path() << " draws nothing";
        }
    });
    EXPECT_EQ(skeletons, 5);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora
