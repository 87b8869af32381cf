#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "core/GameTypes.h"
#include "core/ModeRules.h"
#include "core/PlayerRecords.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"
#include "screens/UIScreenBase.h"

namespace stylora {

class AlphaGroup;
class Animator;
class Button;
class ButtonClick;
class GameManager;
class DataManager;
class Image;
class NumberCounter;
class RangeSource;
class Slider;
class Text;
class VerdictMarks;

// The live show after a dress-up: the rival arrives after a countdown, both
// girls dance, viewers and likes count up, comments scroll, and four scoring
// rounds move the two bars. The verdict comes from the right picks of the
// dress-up alone; the rounds are biased to agree with it. Leaving advances
// the level and opens the win reward or reloads the game.
//
// Serves both live roots: UIPKLiveMain (the duel, with the rival) and
// UIPKLive (the special and live modes, the player alone).
class UIPKLive : public UIScreenBase {
    STYLORA_COMPONENT(UIPKLive)
    STYLORA_FIELDS(UIPKLive, UIScreenBase)
public:
    static UIPKLive* Instance() { return instance_->Get(); }

    static constexpr float kStepSeconds = 1;
    static constexpr float kRoundSeconds = 3;
    static constexpr int kRounds = 4;
    static constexpr float kAfterResultSeconds = 1.5f;
    static constexpr float kReloadSeconds = 0.8f;
    static constexpr float kActorScale = 90;
    static constexpr float kWinnerScale = 100;
    static constexpr float kLoserScale = 80;
    // Canvas positions of the show; the actors stand in the world at 100 px a unit.
    static constexpr Vec2 kSoloAt{0, -440};
    static constexpr Vec2 kEffectCharAt{0, 121};
    static constexpr Vec2 kWinnerAt{0, -575};
    static constexpr float kPixelsPerUnit = 100;

    STYLORA_FIELD(Animator*, View) = nullptr;  // the viewer and like badges pulse while the show plays
    STYLORA_FIELD(Animator*, Heart) = nullptr;
    STYLORA_FIELD(Text*, txtViewer) = nullptr;
    STYLORA_FIELD(Text*, txtHear) = nullptr;
    STYLORA_FIELD(Text*, txtPointPlayerA) = nullptr;
    STYLORA_FIELD(Image*, imgFillPlayerA) = nullptr;
    STYLORA_FIELD(Slider*, sliderA) = nullptr;
    STYLORA_FIELD(Text*, txtPointPlayerB) = nullptr;
    STYLORA_FIELD(Image*, imgFillPlayerB) = nullptr;
    STYLORA_FIELD(Slider*, sliderB) = nullptr;
    STYLORA_FIELD(int, amountLike) = 0;
    STYLORA_FIELD(int, amountView) = 0;
    STYLORA_FIELD(NumberCounter*, NumberCounterView) = nullptr;
    STYLORA_FIELD(NumberCounter*, NumberCounterLike) = nullptr;
    STYLORA_FIELD(SceneObject*, select) = nullptr;
    STYLORA_FIELD(SceneObject*, playerA) = nullptr;
    STYLORA_FIELD(SceneObject*, playerB) = nullptr;
    STYLORA_FIELD(SceneObject*, playerHome, OptionalField) = nullptr;
    STYLORA_FIELD(SceneObject*, uiWin) = nullptr;  // its third child shows only in the special mode
    STYLORA_FIELD(SceneObject*, uiLose) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnHome) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnPassed) = nullptr;
    STYLORA_FIELD(SceneObject*, effectWin) = nullptr;
    STYLORA_FIELD(SceneObject*, effectWin1) = nullptr;
    STYLORA_FIELD(SceneObject*, effectDrop) = nullptr;
    STYLORA_FIELD(Text*, txtNamePlayerB) = nullptr;
    STYLORA_FIELD(Text*, txtPlayerWin) = nullptr;
    STYLORA_FIELD(VerdictMarks*, verdictMarks) = nullptr;  // explains the verdict of a full stage
    STYLORA_FIELD(Text*, txtTimeWait) = nullptr;
    STYLORA_FIELD(SceneObject*, waitPlayerB) = nullptr;
    STYLORA_FIELD(SceneObject*, fxPlayerB) = nullptr;
    STYLORA_FIELD(SceneObject*, comment) = nullptr;
    STYLORA_FIELD(SceneObject*, fxHeart) = nullptr;
    STYLORA_FIELD(Button*, btnTap) = nullptr;
    STYLORA_FIELD(SceneObject*, barName) = nullptr;
    STYLORA_FIELD(AlphaGroup*, UITakePicture) = nullptr;
    STYLORA_FIELD(SceneObject*, showWorld, OptionalField) = nullptr;  // the world objects shown with the screen
    STYLORA_FIELD(int, pointASum) = 0;
    STYLORA_FIELD(int, pointBSum) = 0;
    PlayerSkins playerSkin;
    STYLORA_FIELD(int, winlose) = 0;  // 1 the player won, 2 the rival, 0 not yet
    STYLORA_FIELD(int, ranA) = 0;
    STYLORA_FIELD(int, ranB) = 0;
    STYLORA_FIELD(int, count) = 0;  // scoring rounds played
    STYLORA_FIELD(float, value) = 0;
    STYLORA_FIELD(float, valueA) = 0;
    int pointTemp = 0;
    STYLORA_FIELD(bool, isFixPoint) = false;

    void TapClick();
    void PassedOnClick();
    void SaveNewMode();
    void LoadScene() override;
    void PrepareAhead(Renderer& renderer) override;
    void ShowBtnHome();
    void SetLayerPlayer(bool isPlayerA);
    void HandeModePlay();
    void LoadAmountLikeView();
    void LoadData();

    // The right picks a mode needs for a win: 6 in the special mode, else 3.
    static int Threshold(ModePlay mode);
    // Viewers shown at a player level, both ends included.
    static std::pair<int, int> ViewerRange(int level);
    // Likes are 30 % of the viewers, rounded.
    static int LikesOf(int viewers);
    // One scoring round: draws ranA and ranB (the favoured side catches up in
    // the last two rounds) and adds them to the sums; right = the right picks.
    void ScoreRound(int right, RangeSource& range);

    // Counts label up by amount in five steps 0.1 s apart, from the number it shows.
    Routine AddEffect(int amount, Text* label);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Routine WaitPlayerB();
    Routine SetComment();
    Routine TapToDance();
    Routine HandlePointPK();
    Routine PrepareVerdict();
    Routine FillSliderAdd(Slider* slider, float amount);
    Routine FillSliderSub(Slider* slider, float amount);
    Routine LoadUIPKLive();
    Routine Result();
    Routine AfterResult();

    static GameManager& Game();
    static DataManager& Data();
    const ModeRules& Rules() const;
    void ChooseDance();
    void MoveBars();
    void ShowVerdict(bool playerWon);
    // The marks, the count of fitting picks and a loss's next step; the `verdict` record.
    void ExplainVerdict(bool playerWon);
    void StoreAlbumEntry();
    void Pulse(ButtonClick* button);
    void LogFlow(std::string_view name);
    void LogEvent(const std::string& name);
    void SetAnimators(bool on);
    // The special mode's reward look set (Fairy Tale's fourth).
    void LockSpecialReward(bool locked);
    static void EarnSpecialMode();

    static inline RunState<Handle<UIPKLive>> instance_;
    bool leaving_ = false;
};

}  // namespace stylora
