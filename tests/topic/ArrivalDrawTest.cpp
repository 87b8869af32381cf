#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefManager.h"
#include "live/UIPKLive.h"
#include "support/StageFixture.h"
#include "topic/UIPK.h"

namespace stylora::test {
namespace {

// The topic choice's draw on arrival, seen over many arrivals of one game:
// each arrival is a fresh "GamePlay" whose choice draws once.
class ArrivalDraw : public StageFixture {
protected:
    struct Drawn {
        int id;
        std::string name;
    };
    UIPK& Screen() { return *h.game().UIPK->GetComponent<UIPK>(); }
    // From home to the topic choice of a main duel, until its Start button is in.
    Drawn Arrive() {
        h.game().session.modeCur = ModePlay::MainMode;
        h.game().UIHome->SetActive(false);
        DelegateManager::DlgUIScreen(UIScreen::UIPK);
        EXPECT_TRUE(h.StepUntil([&] { return Screen().btnStart->object()->localScale.x > 0.99f; }, 10)) << "no draw";
        return {h.game().session.idTopic, h.game().session.nameTopic};
    }
    void BackHome() {
        h.engine().LoadScene(GameManager::kSceneName);
        ASSERT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIHome->activeSelf(); }, 5));
    }
    // The topics of `arrivals` arrivals, checking each name goes with its id.
    std::set<int> Topics(int arrivals) {
        std::set<int> ids;
        for (int i = 0; i < arrivals; ++i) {
            if (i > 0) BackHome();
            const Drawn d = Arrive();
            EXPECT_EQ(d.name, DataManager::GetNameTopic(d.id)) << "arrival " << i;
            ids.insert(d.id);
        }
        return ids;
    }
    void StartAfterTheFirstGame(int unlockSkin) {
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        h.engine().prefs().SetInt(PlayerPrefManager::UnlockSkin, unlockSkin);
        Start();
    }
};

// "UnlockSkin": 0 not earned, 1 just passed (the next duel is a fairy tale), 2 passed earlier.
struct DrawCase {
    const char* name;
    int unlockSkin;
    int arrivals;
    std::set<int> topics;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class ArrivalDrawBySpecialMode : public ArrivalDraw, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ArrivalDrawBySpecialMode, LandsOnEveryTopicItMayDrawAndNoOther) {
    const DrawCase& c = GetParam();
    StartAfterTheFirstGame(c.unlockSkin);
    EXPECT_EQ(Topics(c.arrivals), c.topics);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

const std::set<int> kEveryTopic{0, 1, 2, 3, 4, 5, 6};

INSTANTIATE_TEST_SUITE_P(Arrivals, ArrivalDrawBySpecialMode,
                         ::testing::Values(DrawCase{"NotEarned", 0, 60, kEveryTopic},
                                           DrawCase{"JustPassed", 1, 12, {4}},
                                           DrawCase{"PassedEarlier", 2, 60, kEveryTopic}),
                         [](const auto& info) { return std::string(info.param.name); });

// The special mode passed: the next duel is a fairy tale; once its show is
// left, the duels after it draw their topic again.
TEST_F(ArrivalDraw, OnlyTheFirstDuelAfterTheSpecialModeIsForcedToFairyTale) {
    PlayerData data;
    data.level = 1;  // no locked turn
    data.idRewardCur = 3;  // the reward track is done: the show goes straight home
    data.skins.assign(6, "");
    StoreData(data);
    StartAfterTheFirstGame(1);
    const Drawn first = Arrive();
    EXPECT_EQ(first.id, 4);
    EXPECT_EQ(first.name, "Fairy Tale");

    h.Tap("UIPK.btnStart");
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIWearClothesMain->activeSelf(); }, 5));
    EXPECT_EQ(h.game().session.idTopic, 4) << "the stage plays the fairy tale";
    h.Seconds(1.6f);  // the look-set suggestion opens; the player closes it
    if (SceneObject* popup = h.popups().FindPopup(PopupType::PopupSkinSuggest)) {
        popup->GetComponent<PopupInit>()->ExitDialog();
        h.Seconds(0.4f);
    }
    for (int turn = 0; turn < 6; ++turn) Pick(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    UIPKLive& show = *UIPKLive::Instance();
    ASSERT_TRUE(h.StepUntil([&] { return show.btnHome->object()->localScale.x > 0.99f; }, 30));
    h.Seconds(0.2f);
    h.Tap("UIPKLive.btnHome");
    ASSERT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIHome->activeSelf(); }, 5)) << "not home";
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::UnlockSkin), 2) << "a duel has ended since";

    const std::set<int> after = Topics(12);
    EXPECT_GT(after.size(), 1u) << "the later duels draw their topic as usual";
}

}  // namespace
}  // namespace stylora::test
