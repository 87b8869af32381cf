#include "app/audit/Visits.h"

namespace stylora::app::audit {
namespace {

// A player past the tutorials at a level, with a look on and dance 2 of her own.
std::string PlayerAt(int level, const std::string& more = "") {
    return R"({"level":)" + std::to_string(level) + R"(,"level_live":2,"skins":["","","","","",""],"danceId":[2])" +
           more + "}";
}

using Ints = std::vector<std::pair<std::string, int>>;
const Ints kPastTutorials = {{"First_Open", 1}, {"TutPK", 1}, {"TutBubble", 1}, {"TutDance", 1}, {"ShowInterOpen", 99}};
const Ints kReturning = {{"First_Open", 1}, {"ShowInterOpen", 99}};

// Six picks, each once its buttons are back (a duel's fade out after a pick, the other modes' bounce in).
// Picks the left item of every turn until the show starts.
constexpr const char* kPickEveryTurn = "\npick-until-show\n";

std::string Duel(const std::string& before, const std::string& after) { return before + kPickEveryTurn + after; }

// From home through a duel to the reward screen, checked once `control` shows there.
std::string ToTheReward(const std::string& control, const std::string& name) {
    return Duel(R"(
until screen UIHome 30
until active UIHome.btnStarts 10
tap UIHome.btnStarts
until screen UIPK 30
until active UIPK.btnStart 10
tap UIPK.btnStart
until screen UIWearClothesMain 30
until active PopupSkinSuggest.btnPlay 10
tap PopupSkinSuggest.btnPlay
wait 1.5
)",
                R"(
until screen UIPKLiveMain 30
until active UIPKLive.btnHome 40
tap UIPKLive.btnHome
until screen UIWinReward 10
until active UIWinReward.)" + control + R"( 20
wait 0.5
audit )" + name + "\n");
}

}  // namespace

const std::vector<Visit>& Visits() {
    static const std::vector<Visit> visits = {
        // A fresh install: loading, the first stage with its popups, the show, the win, the reward, home.
        {.name = "first-game",
         .seed = 7,
         .script = Duel(R"(
wait 0.6
audit loading
until active UIPKCloseStage.btnLeft 30
wait 0.6
audit stage-duel
tap-path Canvas/UIWearClothesMain/BtnSetting
wait 1
audit popup-settings-stage
tap PopupSetting.btnX
wait 1
tap-path Canvas/UIWearClothesMain/BtnExit
wait 1
audit popup-exit-stage
tap-path PopupCanvas/PopupManager/PopupExit/Root/BtnNo
wait 1
until active UIPKCloseStage.viewBundle 30
tap UIPKCloseStage.viewBundle
wait 1.5
audit popup-bundle
tap PopupCharReward.btnClose
wait 1
)",
                        R"(
until screen UIPKLiveMain 30
wait 9
audit show-duel
until active UIPKLive.btnHome 40
wait 0.8
audit show-win
tap UIPKLive.btnHome
until screen UIWinReward 10
until active UIWinReward.btnNext 10
wait 0.5
audit reward-piece-1
tap UIWinReward.btnNext
until screen UIHome 30
wait 2
audit home-level2-duel-tutorial
)")},
        // A fresh install that loses (seed 2): the shoes turn on the way, then the loss.
        {.name = "lost-duel",
         .seed = 2,
         .script = R"(
until active UIPKCloseStage.btnLeft 30
wait 0.8
tap UIPKCloseStage.btnLeft
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 0.8
tap UIPKCloseStage.btnLeft
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 0.8
tap UIPKCloseStage.btnLeft
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 0.8
audit stage-shoes-turn
tap UIPKCloseStage.btnLeft
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 0.8
tap UIPKCloseStage.btnLeft
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 0.8
tap UIPKCloseStage.btnLeft
until screen UIPKLiveMain 30
until active UIPKLive.btnHome 40
wait 0.8
audit show-loss
)"},
        // The topic choice and its first popup, from a level-2 home.
        {.name = "topic-choice", .ints = kPastTutorials, .strings = {{"PlayerData", PlayerAt(2)}}, .script = R"(
until screen UIHome 30
until active UIHome.btnStarts 10
tap UIHome.btnStarts
until screen UIPK 30
wait 1.2
audit topic-drawing
wait 3
audit topic-choice
until active UIPK.btnStart 10
tap UIPK.btnStart
until screen UIWearClothesMain 30
until active PopupSkinSuggest.btnPlay 10
wait 0.8
audit popup-skin-suggest
)"},
        // Home at each level, with the tutorial each level brings.
        {.name = "home-level1", .ints = kReturning, .strings = {{"PlayerData", PlayerAt(1)}}, .script = R"(
until screen UIHome 30
wait 2.5
audit home-level1
)"},
        {.name = "home-level3", .ints = {{"First_Open", 1}, {"TutPK", 1}, {"TutBubble", 1}, {"ShowInterOpen", 99}},
         .strings = {{"PlayerData", R"({"level":3,"skins":["","","","","",""]})"}}, .script = R"(
until screen UIHome 30
wait 2.5
audit home-level3-dance-tutorial
tap-path Canvas/UIHome/DancePanel/BtnDance
wait 1.5
audit dance-tutorial-panel
tap-path Canvas/UIHome/DancePanel/Bg/Dance2
wait 1.5
tap-path Canvas/UIHome/BtnSetting
wait 1
audit popup-settings-after-dance-tutorial
tap PopupSetting.btnX
wait 1
tap-path Canvas/UIHome/BtnShop
wait 1.5
audit popup-shop-after-dance-tutorial
)"},
        {.name = "home-level4", .ints = {{"First_Open", 1}, {"TutPK", 1}, {"TutBubble", 1}, {"TutDance", 1}, {"ShowInterOpen", 99}},
         .strings = {{"PlayerData", R"({"level":4,"skins":["","","","","",""],"danceId":[2]})"}}, .script = R"(
until screen UIHome 30
wait 2.5
audit home-level4-live-tutorial
)"},
        // Level 5 past every tutorial: home, its popups, the shop, the album, a look, dances, settings, exit.
        {.name = "home-level5", .ints = kPastTutorials,
         .strings = {{"PlayerData", PlayerAt(5, R"(,"ListPlayerSkins":[{"idTopic":1,"skins":["Beach1/Hair","Beach1/Shirt","Beach1/Skirts","Beach1/Shoes","Beach1/Hat","Beach1/Face"]}])")}},
         .script = R"(
until screen UIHome 30
wait 2.5
audit home-level5
tap-path Canvas/UIHome/BtnSetting
wait 1.2
audit popup-settings
tap PopupSetting.btnX
wait 1
tap-path Canvas/UIHome/BtnShop
wait 1.5
audit popup-shop
tap PopupShopChar.btnX
wait 1
tap-path Canvas/UIHome/BtnAlbum
wait 1.5
audit popup-album
tap-path PopupCanvas/PopupManager/PopupAlbum/Root/Scroll/Content/Item
wait 1.5
audit popup-look
tap PopupSetCharBG.btnX
wait 1
tap PopupAlbum.btnX
wait 1
tap-path Canvas/UIHome/DancePanel/BtnDance
wait 2
audit dance-panel
tap-path Canvas/UIHome/DancePanel/BtnDance
wait 1.5
)"},
        // The special mode's popup and its stage.
        {.name = "special-mode", .seed = 3, .ints = kPastTutorials, .strings = {{"PlayerData", PlayerAt(4, R"(,"fillNewMode":3)")}},
         .script = R"(
until screen UIHome 30
wait 3
tap UIHome.newMode
wait 2
audit popup-special-mode
tap PopupNewMode.btnPlay
until screen UIWearClothes 30
until active UIPKCloseStage.btnLeft 30
wait 0.8
audit stage-special-mode
pick-until-show right
until screen UIPKLive 30
until active UIPKLive.btnHome 60
wait 0.5
audit show-special-mode-verdict
)"},
        // The live mode: its stage, the girl's show alone, the photo step.
        {.name = "live-mode", .ints = kPastTutorials, .strings = {{"PlayerData", PlayerAt(4)}},
         .script = Duel(R"(
until screen UIHome 30
until active UIHome.btnLive 10
tap UIHome.btnLive
until screen UIWearClothes 30
until active PopupSkinSuggest.btnPlay 10
tap PopupSkinSuggest.btnPlay
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 0.8
audit stage-live-mode
)",
                        R"(
until screen UIPKLive 30
wait 8
audit show-live-mode
until active ScreenTextureCapturer.btnTake 40
wait 0.5
audit photo-prompt
tap ScreenTextureCapturer.btnTake
wait 3
audit photo-framed
)")},
        // The topic choice's draw, the roulette and a locked topic's offer.
        {.name = "topic-roulette", .ints = kPastTutorials, .strings = {{"PlayerData", PlayerAt(3)}},
         .services = {{"ad", "rewarded=ready"}}, .script = R"(
until screen UIHome 30
until active UIHome.btnStarts 10
tap UIHome.btnStarts
until screen UIPK 30
until active UIPK.btnReselect 20
tap UIPK.btnReselect
wait 2.5
audit topic-roulette
wait 6
audit topic-chosen
)"},
        // Someone at the screen: the consent dialog, then a full-screen ad waiting to be closed.
        {.name = "consent", .ints = {{"ShowInterOpen", 99}}, .player = true, .script = R"(
until active SimConsentDialog.btnAgree 20
audit consent-dialog
)"},
        // A fresh install's first stage opens with an interstitial, which waits for its close button.
        {.name = "ad-panel", .services = {{"consent", "accept"}}, .player = true, .script = R"(
until active SimAdPanel.closeButton 60
wait 0.5
audit ad-interstitial
)"},
        // Native ads on: home, the topic choice and the first stage with their units.
        {.name = "native-ads", .ints = {{"First_Open", 1}, {"TutPK", 1}, {"TutBubble", 1}, {"TutDance", 1}, {"ShowInterOpen", 99}, {"NativeOnOff", 1}},
         .strings = {{"PlayerData", PlayerAt(3)}}, .services = {{"ad", "interstitial=none"}}, .script = R"(
until screen UIHome 30
wait 3
audit home-native
tap UIHome.btnStarts
until screen UIPK 30
wait 5
audit topic-choice-native
until active UIPK.btnStart 10
tap UIPK.btnStart
until screen UIWearClothesMain 30
until active PopupSkinSuggest.btnPlay 10
tap PopupSkinSuggest.btnPlay
wait 1.5
until active UIPKCloseStage.btnLeft 30
wait 1
audit stage-native
)"},
        // The reward track further on: a piece with its video unlock, and the last one with its claim.
        {.name = "reward-unlock", .seed = 7, .ints = kPastTutorials,
         .strings = {{"PlayerData", PlayerAt(3, R"(,"countSkinReward":2)")}}, .script = ToTheReward("txtNoThanks", "reward-unlock-offer")},
        {.name = "reward-track", .seed = 7, .ints = kPastTutorials,
         .strings = {{"PlayerData", PlayerAt(2, R"(,"countSkinReward":5)")}}, .script = ToTheReward("btnClaim", "reward-claim")},
    };
    return visits;
}

}  // namespace stylora::app::audit
