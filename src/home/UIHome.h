#pragma once
#include "platform/Handle.h"
#include "platform/RunState.h"
#include "screens/UIScreenBase.h"

namespace stylora {

class Canvas;
class Image;

// The home screen: the player's girl, the duel and live entries (each
// through an interstitial), the special-mode button with its progress bar,
// the album, shop and dance buttons, and the tutorial hands of new players.
// The duel button is the view's main button (btnStart on btnStarts).
class UIHome : public UIScreenBase {
    STYLORA_COMPONENT(UIHome)
    STYLORA_FIELDS(UIHome, UIScreenBase)
public:
    static UIHome* Instance() { return instance_->Get(); }

    // Level from which the live mode opens; the bar's thirds; its full mark.
    static constexpr int kLiveLevel = 4;
    static constexpr float kThird = 0.333f, kFull = 0.99f;
    // Sorting orders of the tutorial overlay and the button it points at.
    static constexpr int kTutOrder = 18, kTutButtonOrder = 19, kTutDanceOrder = 17, kTutDanceButtonOrder = 18;

    STYLORA_FIELD(SceneObject*, player) = nullptr;        // the home girl; her "Skin" child carries the combiner
    STYLORA_FIELD(SceneObject*, btnStarts) = nullptr;     // the duel button
    STYLORA_FIELD(ButtonClick*, btnLive) = nullptr;
    // Native-ad versions of the two mode buttons; without them the check keeps the mode buttons.
    STYLORA_FIELD(SceneObject*, btnNativePk, OptionalField) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnNativeLive, OptionalField) = nullptr;
    STYLORA_FIELD(SceneObject*, lockLive, OptionalField) = nullptr;  // worn by the live button while it is locked
    STYLORA_FIELD(SceneObject*, newMode) = nullptr;       // child 0 (animator) > child 0 (highlight)
    STYLORA_FIELD(Image*, imgFill) = nullptr;             // progress toward the special mode
    STYLORA_FIELD(SceneObject*, iconDance) = nullptr;
    STYLORA_FIELD(Canvas*, btnDance2) = nullptr;          // the dance button's canvas
    STYLORA_FIELD(SceneObject*, dancePanel, OptionalField) = nullptr;    // the dance picker; it ends the dance tutorial
    STYLORA_FIELD(SceneObject*, tutPk) = nullptr;         // the tutorial overlay
    STYLORA_FIELD(SceneObject*, handPk) = nullptr;
    STYLORA_FIELD(SceneObject*, handLive) = nullptr;
    STYLORA_FIELD(SceneObject*, handDance) = nullptr;
    STYLORA_FIELD(bool, isShow) = false;      // the shop opened by itself this time
    STYLORA_FIELD(bool, isTutDance) = false;  // the dance tutorial is showing
    STYLORA_FIELD(int, countTimeMax) = 0;     // native-button passes since an interstitial was last ready

    // Duel entry (the duel button, through OnClickBtn).
    void LoadScene() override;
    // Live entry (the live button).
    void LiveModeClick();
    // A tap on the locked live button: a toast says when it opens.
    void LockedLiveClick();
    static constexpr const char* kLiveLockedMessage = "Live opens at level 4";
    // Straight into the main dress-up stage on a drawn topic.
    void LoadUIClothes();
    void ShowPopupNewMode();
    // The special-mode popup, logged as shown by itself.
    void ShowNewMode();
    void ShowPopupAlbum();
    void PopupShopChar();
    // At every third level, after a finished game, the shop opens by itself.
    void PopupShopCharAuto();
    // The dance button's icon and, on level 3, its tutorial.
    void SetTutDance();
    // The dance picker's choice: ends the dance tutorial if it is showing;
    // true when it was (the picker then stores it as done).
    bool FinishDanceTutorial();

    // Live button enabled and white from level 4, else grey; the live tutorial.
    void SetLiveButton();
    // The special-mode bar, animated after a finished game.
    void UpdateProgress();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void StartDuel();
    void StartLiveAfterPress();
    Routine StartLive();
    Routine CurtainOpen();
    Routine NativeButtonCheck();
    void NativePass(int roll);
    bool NativeAdReady() const;
    void Unlocked();
    void ShowTutorial(int overlayOrder, SceneObject* button, int buttonOrder, SceneObject* hand);
    void ShowNative(bool pk, bool live);
    void LeaveHome(UIScreen next);
    // True once a mode entry was pressed, until the home shows again: a second
    // press (the loading cover goes a frame before the ad's screen comes) would
    // start the mode at once and again when the ad closes.
    bool leaving_ = false;
    int danceOrder_ = 0;  // the picker's own sorting order, while the dance tutorial lifts it
    static inline RunState<Handle<UIHome>> instance_;
};

}  // namespace stylora
