#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/DuelSession.h"
#include "core/GameTypes.h"
#include "platform/Component.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/AudioSource.h"

namespace stylora {

class GameManager;
class Toast;

// Dressing the player in a claimed look set needs the actors' skin combiners,
// a layer above this one: characters/ClaimedLook fills this in and the scene
// builder hands it to the game manager, which offers these as its own
// operations (SetSkinUnlock, ...).
class ClaimedLookOperations {
public:
    virtual void SetSkinUnlock(GameManager& game, const std::string& _nameTopic, bool state) = 0;
    virtual Routine PKUnlockCharFirst(GameManager& game, std::string _nameTopic) = 0;
    virtual Routine SavePlayerAlbum(GameManager& game) = 0;
    // On the scene's first frame: the won show after a claim reloaded the scene.
    virtual void ClaimBranch(GameManager& game) = 0;

protected:
    ~ClaimedLookOperations() = default;
};

// The shared state of "GamePlay": the game in progress (session), the seven
// screen roots, the actors, the curtain and the overlays.
// It picks the first screen when the scene loads and is the one place that
// switches screens (Show).
class GameManager : public Component {
    STYLORA_COMPONENT(GameManager)
    STYLORA_FIELDS(GameManager)
public:
    static GameManager* Instance() { return instance_->Get(); }
    static constexpr const char* kSceneName = "GamePlay";
    static constexpr const char* kCurtainClose = "Close";
    static constexpr const char* kCurtainOpenIdle = "Open_Idle";

    STYLORA_FIELD(bool, testMode) = false;  // skips interstitials and grants video unlocks at once
    STYLORA_FIELD(SceneObject*, UIHome) = nullptr;
    STYLORA_FIELD(SceneObject*, UIPK) = nullptr;
    STYLORA_FIELD(SceneObject*, UIWearClothesMain) = nullptr;
    STYLORA_FIELD(SceneObject*, UIWearClothes) = nullptr;
    STYLORA_FIELD(SceneObject*, UIPKLiveMain) = nullptr;
    STYLORA_FIELD(SceneObject*, UIPKLive) = nullptr;
    STYLORA_FIELD(SceneObject*, UIWinReward) = nullptr;
    // The topic a shop card's video chose for the next duel (0: none); the
    // topic choice's draw gives way to it once.
    int idTopicChosen = 0;
    int idChar = 0;
    bool isMixSkinDone = false;
    STYLORA_FIELD(SkeletonAnimation*, curtain) = nullptr;  // animations "Close" and "Open_Idle"
    STYLORA_FIELD(AudioSource*, audioMusic) = nullptr;
    static inline RunState<bool> isWin{false};  // survives reloads of "GamePlay"
    int danceId = 0;
    bool unlockNewMode = false;
    STYLORA_FIELD(SceneObject*, effectChar) = nullptr;
    STYLORA_FIELD(SceneObject*, NoClick) = nullptr;
    STYLORA_FIELD(Toast*, toast) = nullptr;  // "No video available right now"
    STYLORA_FIELD(SceneObject*, toastSave) = nullptr;  // "progress could not be saved"
    STYLORA_FIELD(SceneObject*, playerA) = nullptr;  // child 0 carries the skin combiner
    STYLORA_FIELD(SceneObject*, playerB) = nullptr;
    STYLORA_FIELD(SceneObject*, loadingAds) = nullptr;
    std::vector<int> allTopics{0, 1, 2, 3, 4, 5, 6};
    DuelSession session;  // the game in progress: mode, topic, rival, picks
    ClaimedLookOperations* claimedLooks = nullptr;  // handed over by the scene builder

    // The screen switch: hides the screen showing now (every other screen
    // root), then raises dlgUIScreen with `screen`, which shows its root.
    // None and unknown values hide nothing.
    void Show(UIScreen screen);
    // dlgUIScreen's subscriber: shows the root of that screen; None and
    // unknown values do nothing.
    void SetStateUIScreen(UIScreen _uiScreen);
    // The screen root of a value; null for None and unknown values.
    SceneObject* ScreenRoot(UIScreen screen) const;
    // The screen shows soon (behind the curtain, or after the show's verdict):
    // the window makes its pictures over the next frames.
    void PrepareScreen(UIScreen screen);
    // Shows the curtain open.
    void LoadCurtain();
    void LoadingAds(bool state);
    void DontClick();
    // Ramps the music volume by 0.1 every `time` seconds to 1 (up) or 0.
    void ChangleVolume(bool isUp, float time);
    void PopupSetting();
    void PopupExit();

    // Applying claimed looks (claimedLooks; throw LookupError when it is not set).
    void SetSkinUnlock(const std::string& _nameTopic, bool state);
    void PKUnlockCharFirst(const std::string& _nameTopic);
    void SavePlayerAlbum();

    // Shows the curtain and sets its animation.
    void SetCurtainAnimation(std::string_view animation, bool loop);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine LoadCurtainRoutine();
    Routine VolumeRamp(bool isUp, float time);
    void TraceScreen(UIScreen screen);
    ClaimedLookOperations& ClaimedLooks() const;
    static inline RunState<Handle<GameManager>> instance_;
    Subscription screens_;
};

}  // namespace stylora
