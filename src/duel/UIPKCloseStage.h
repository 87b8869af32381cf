#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/DressUpStage.h"
#include "core/ModeRules.h"
#include "duel/TurnDealer.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"
#include "screens/UIScreenBase.h"

namespace stylora {

class AlphaGroup;
class AudioManager;
class Button;
class DataManager;
class EffectIconSkin;
class GameManager;
class IconEffectMove;
class Image;
class PlayerB;
class PopupManager;
class SceneObject;
class SkeletonAnimation;
class SpriteRenderer;
class Text;

// The dress-up stage: six turns, one per dress slot, each offering the piece
// of the duel's topic and the same slot's piece of a wrong topic. What the
// player taps is worn at once; the right picks decide the live show.
//
// The turns are dealt by a TurnDealer; the stage shows them, takes the
// look-set progress step and puts on the picks.
//
// One stage object serves the main duel (host pair on stage, items presented
// in the world first); the other serves the live and special modes (items
// straight on the buttons). After the sixth piece the stage finishes once and
// hands over to the live show behind the curtain.
class UIPKCloseStage : public UIScreenBase, public DressUpStage {
    STYLORA_COMPONENT(UIPKCloseStage)
    STYLORA_FIELDS(UIPKCloseStage, UIScreenBase)
public:
    static UIPKCloseStage* Instance() { return instance_->Get(); }
    // The actors' scale as the live show opens (their skeletons are built so
    // that 90 is their stage size; the show uses 100 for the winner, 80 for the loser).
    static constexpr Vec2 kShowScale{90, 90};

    // Turn state.
    STYLORA_FIELD(int, count) = 0;        // picks made; the turn being played is count + 1
    STYLORA_FIELD(int, amountRight) = 0;  // right picks, copied to the session
    STYLORA_FIELD(bool, isChoose) = false;  // a pick is being handled: taps are ignored
    int ran = 0;          // side of the correct item: 0 left, 1 right (Side)
    int ranFail = 0;      // topic of the wrong item this turn
    std::vector<int> topicFail;  // pool of wrong topics (scene content on the very first game)
    STYLORA_FIELD(bool, hasVideo) = false;  // this turn's correct item waits for a rewarded video
    STYLORA_FIELD(int, ranVideo) = 0;       // the turn (count 0..4) whose correct item is video-locked
    int idSkinMax = -1;     // look set drawn for a topic past its unlocked ones; -1 not drawn
    // The look sets this turn shows of the duel's topic and of the wrong one:
    // the pick puts on what was shown, even when turn 6's progress step has
    // since moved the topic past its unlocked look sets.
    int shownOwnSet = -1, shownFailSet = -1;
    bool saveOneTime = false;  // the per-duel progress step has run

    // Scene objects.
    STYLORA_FIELD(SceneObject*, videoLeft) = nullptr;
    STYLORA_FIELD(SceneObject*, videoRight) = nullptr;
    // The item buttons fade out after a pick and back in for the next turn.
    STYLORA_FIELD(AlphaGroup*, btnLeft) = nullptr;   // "BtnLeft": taps pick 0
    STYLORA_FIELD(AlphaGroup*, btnRight) = nullptr;  // "BtnRight": taps pick 1
    STYLORA_FIELD(SceneObject*, imgTemplate) = nullptr;  // shown only in the special mode
    STYLORA_FIELD(SceneObject*, topic) = nullptr;        // hidden in the special mode
    STYLORA_FIELD(Text*, txtNameTopic) = nullptr;
    STYLORA_FIELD(SceneObject*, playerA) = nullptr;
    STYLORA_FIELD(PlayerB*, playerB) = nullptr;

    // Presentation.
    STYLORA_FIELD(std::vector<EffectIconSkin*>, skinSymsbols);  // six slot symbols, Hair..Face
    STYLORA_FIELD(Image*, imgIconLeft) = nullptr;
    STYLORA_FIELD(Image*, imgIconRight) = nullptr;
    STYLORA_FIELD(IconEffectMove*, iconEffectLeft) = nullptr;   // flying copy of the left picture
    STYLORA_FIELD(IconEffectMove*, iconEffectRight) = nullptr;
    STYLORA_FIELD(SceneObject*, parBtnLeft) = nullptr;       // particle bursts at the buttons
    STYLORA_FIELD(SceneObject*, parBtnRight) = nullptr;
    STYLORA_FIELD(AlphaGroup*, skins) = nullptr;             // panel of the item buttons
    STYLORA_FIELD(SceneObject*, fxHeart) = nullptr;          // live and special modes
    STYLORA_FIELD(SceneObject*, comment) = nullptr;
    STYLORA_FIELD(Button*, btnFinish) = nullptr;
    STYLORA_FIELD(SkeletonAnimation*, catAnim, OptionalFieldWhen<&UIPKCloseStage::WithoutHostPair>) = nullptr;    // host pair, main duel only
    STYLORA_FIELD(SkeletonAnimation*, girlAnim, OptionalFieldWhen<&UIPKCloseStage::WithoutHostPair>) = nullptr;
    STYLORA_FIELD(SpriteRenderer*, sprSkinL, OptionalFieldWhen<&UIPKCloseStage::WithoutHostPair>) = nullptr;      // presented items in the world, main duel only
    STYLORA_FIELD(SpriteRenderer*, sprSkinR, OptionalFieldWhen<&UIPKCloseStage::WithoutHostPair>) = nullptr;
    STYLORA_FIELD(SceneObject*, viewBundle, OptionalField) = nullptr;       // optional
    STYLORA_FIELD(SceneObject*, pet, OptionalField) = nullptr;              // optional
    STYLORA_FIELD(SceneObject*, stageWorld, OptionalField) = nullptr;       // optional: the world objects shown with the stage
    Vec2 sizeIconChoose{1.5f, 1.5f};
    Vec2 sizeSprSkin{1.9f, 1.9f};

    // Turns.
    void HandeModePlay();
    void UpdateSkinImgRight(float time);
    // The video lock of this turn, on the side that holds the correct piece.
    void SetIconVideo(VideoLock lock, Side correct);
    // The look set a side of `_topic` shows this turn; changes nothing.
    int GetIdTopicUnlock(int _topic) const;
    // The lookup a turn's set-up takes for each side: a topic past its unlocked
    // look sets draws one (once a turn); otherwise on turn 6 the duel topic's
    // progress steps, once a duel, and is saved. Returns the look set as the
    // step left it.
    int StepLookSetProgress(int _topic);
    void OnClickChooseSkin(int id);
    // A pick of the correct piece (counted) and of the wrong one, on the tapped side.
    void ChooseCorrect(Side side);
    void ChooseWrong(Side side);
    void SetClothesRight(int _topic);
    void SetClothes(const std::string& _topic, int _ran);
    int RandomTopicFail() override;

    // Presentation and finish.
    void SetIcon(int _topic, int _topicFail, int _ran, int ranF);
    void EffectBtnLeftRight(Side side);
    void SetSkinSymbol() override;
    void ViewBundleOnClick();
    void FinishAction();
    void LoadScene() override;
    void Load();

    bool finishRan() const { return finishRan_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Routine HandleAnimLeftRightChar();
    Routine AnimLeftRight(Side side);
    Routine EffectScaleBtn(Side side);
    Routine ResetLeft();
    Routine ResetRight();
    Routine ResetButton(AlphaGroup* button, bool setsUpNextTurn);
    Routine SetAudioLeftRight(float time);
    Routine SetComment();
    Routine ShowPopupSugesst();
    void LeaveThroughInterstitial();
    Routine LoadUIPKLive();

    // Checked access to the managers the stage works with.
    static GameManager& Game();
    static DataManager& Data();
    static PopupManager& Popups();
    // The dealer of the mode this stage plays, over the game's random source,
    // catalogue, progress and session.
    TurnDealer Dealer() const;
    // The rules of the mode this stage plays: taken on its first frame (before
    // that, the current mode's).
    const ModeRules& Rules() const;
    // Only the main duel has the host pair and the world presentation.
    bool WithoutHostPair() const { return uiScreen != UIScreen::UIWearClothesMain; }
    // The look set shown for a topic this turn; throws for a missing one.
    const std::string& ShownLookSet(int _topic);
    void RequestLockedItem(Side side);
    // Puts on the piece of the tapped side and starts the after-pick sequences.
    void PutOn(Side side, bool correct);
    AlphaGroup* ButtonOn(Side side) const { return side == Side::Left ? btnLeft : btnRight; }
    SceneObject* BurstOn(Side side) const { return side == Side::Left ? parBtnLeft : parBtnRight; }
    void Vibrate();
    // Shrinks a button and fades it out; faded runs when it is invisible.
    void ButtonEffect(AlphaGroup* button, std::function<void()> faded);
    void PlayBurst(SceneObject* burst);
    void RestoreButtonsAfterFailedVideo();
    void LogFlowStart(std::string_view name);
    void PlayClip(std::string AudioManager::*clip);

    static inline RunState<Handle<UIPKCloseStage>> instance_;
    const ModeRules* rules_ = nullptr;
    bool finishRan_ = false;
    bool leaving_ = false;  // the finish button was pressed: later taps do nothing
};

}  // namespace stylora
