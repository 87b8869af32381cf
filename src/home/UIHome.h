#pragma once
#include "core/UIScreenBase.h"
#include "platform/Handle.h"
#include "platform/RunState.h"

namespace stylora {

class Canvas;
class Image;

// The home screen: the player's girl, the duel and live entries (each
// through an interstitial), the special-mode button with its progress bar,
// the album, shop and dance buttons, and the tutorial hands of new players.
// The duel button is the view's main button (btnStart on btnStarts).
class UIHome : public UIScreenBase {
    STYLORA_COMPONENT(UIHome)
public:
    static UIHome* Instance() { return instance_->Get(); }

    // Level from which the live mode opens; the bar's thirds; its full mark.
    static constexpr int kLiveLevel = 4;
    static constexpr float kThird = 0.333f, kFull = 0.99f;
    // Sorting orders of the tutorial overlay and the button it points at.
    static constexpr int kTutOrder = 18, kTutButtonOrder = 19, kTutDanceOrder = 17, kTutDanceButtonOrder = 18;

    SceneObject* player = nullptr;        // the home girl; child 0 carries her skin combiner
    SceneObject* btnStarts = nullptr;     // the duel button
    ButtonClick* btnLive = nullptr;
    SceneObject* btnNativePk = nullptr;   // native-ad versions of the two mode buttons
    SceneObject* btnNativeLive = nullptr;
    SceneObject* newMode = nullptr;       // child 0 (animator) > child 0 (highlight)
    Image* imgFill = nullptr;             // progress toward the special mode
    SceneObject* iconDance = nullptr;
    Canvas* btnDance2 = nullptr;          // the dance button's canvas
    SceneObject* dancePanel = nullptr;    // the dance picker, which ends the dance tutorial
    SceneObject* tutPk = nullptr;         // the tutorial overlay
    SceneObject* handPk = nullptr;
    SceneObject* handLive = nullptr;
    SceneObject* handDance = nullptr;
    bool isShow = false;      // the shop opened by itself this time
    bool isTutDance = false;  // the dance tutorial is showing
    int countTimeMax = 0;     // native-button passes since an interstitial was last ready

    void Fields(FieldList& f) override;

    // Duel entry (the duel button, through OnClickBtn).
    void LoadScene() override;
    // Live entry (the live button).
    void LiveModeClick();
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

    // Live button enabled and white from level 4, else grey; the live tutorial.
    void SetLiveButton();
    // The special-mode bar, animated after a finished game.
    void UpdateProgress();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void StartDuel();
    void StartLiveAfterPress();
    Routine StartLive();
    Routine CurtainOpen();
    Routine NativeButtonCheck();
    void NativePass(int roll);
    void Unlocked();
    void ShowTutorial(int overlayOrder, SceneObject* button, int buttonOrder, SceneObject* hand);
    void ShowNative(bool pk, bool live);
    void LeaveHome();
    static inline RunState<Handle<UIHome>> instance_;
};

}  // namespace stylora
