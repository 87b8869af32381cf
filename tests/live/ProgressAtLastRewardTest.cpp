#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "live/LiveFixture.h"

namespace stylora::test {
namespace {

// The way out of a main duel's show, by the reward track's state.
struct RouteCase {
    const char* name;
    int idRewardCur, countSkinReward;
    bool claim;  // the visit collects the last piece and the player claims the look set
    int shows;   // main shows left on the way home (a claim adds its won show)
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

constexpr int kLevel = 2, kFillNewMode = 0;

// One game played from a stored record to home, in an engine of its own so
// that the next start can come after it is gone.
class Session : public LiveFixture {
public:
    void TestBody() override {}

    // The settings store at home, as the next start finds it.
    nlohmann::ordered_json PlayHome(const RouteCase& c) {
        StoreData(Progress(kLevel, c.countSkinReward, c.idRewardCur));
        OpenShow(ModePlay::MainMode, 3);
        LeaveShow();
        if (c.idRewardCur <= 2) {
            EXPECT_TRUE(h.game().UIWinReward->activeSelf()) << "the reward screen comes while look sets remain";
            auto shown = [](SceneObject* o) { return o->activeInHierarchy() && o->localScale.x > 0.99f; };
            if (c.claim) {
                EXPECT_TRUE(h.StepUntil([&] { return shown(reward()->btnClaim->object()); }, 12)) << "no claim";
                h.Tap("UIWinReward.btnClaim");
                EXPECT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIPKLiveMain->activeSelf(); }, 5));
                LeaveShow();  // the won show of the claimed look
            } else {
                EXPECT_TRUE(h.StepUntil([&] { return shown(reward()->btnNext); }, 6)) << "no continue";
                h.Tap("UIWinReward.btnNext");
            }
        }
        EXPECT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIHome->activeSelf(); }, 5)) << "not home";
        EXPECT_EQ(RequireData().playerData.level, kLevel + c.shows) << "in memory";
        EXPECT_TRUE(h.errors().empty()) << h.errors().front();
        return h.engine().prefs().Dump();
    }
};

std::unique_ptr<PrefsBackend> StoreOf(const nlohmann::ordered_json& dump) {
    auto store = std::make_unique<MemoryPrefsBackend>();
    for (const auto& [key, value] : dump.items()) {
        if (value.is_number_integer()) store->Set(key, value.get<int>());
        else store->Set(key, value.get<std::string>());
    }
    return store;
}

class ProgressAtHome : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ProgressAtHome, TheDuelsLevelAndSpecialProgressAreStoredForTheNextStart) {
    const RouteCase& c = GetParam();
    nlohmann::ordered_json stored;
    {
        Session game;
        stored = game.PlayHome(c);
    }
    GameHarness next(StoreOf(stored));
    next.Start();
    const PlayerData& player = RequireData().playerData;
    EXPECT_EQ(player.level, kLevel + c.shows);
    EXPECT_EQ(player.fillNewMode, kFillNewMode + c.shows);
    EXPECT_EQ(player.idRewardCur, c.idRewardCur + (c.claim ? 1 : 0));
    EXPECT_EQ(player.countSkinReward, c.claim ? 0 : c.countSkinReward + (c.idRewardCur <= 2 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(ByRoute, ProgressAtHome,
                         ::testing::Values(RouteCase{"RewardLeftForLater", 1, 0, false, 1},
                                           RouteCase{"LastRewardClaimed", 2, 5, true, 2},
                                           RouteCase{"TrackDone", 3, 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylora::test
