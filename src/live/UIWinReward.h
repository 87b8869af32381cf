#pragma once
#include <vector>

#include "platform/Handle.h"
#include "platform/Sprite.h"
#include "screens/UIScreenBase.h"

namespace stylora {

class AlphaGroup;
class Button;
class ButtonClick;
class CombinedSkinCustom;
class DataManager;
class GameManager;
class IconEffectMove;
class Image;
class Text;
struct TopicUnlock;

// After a duel, while reward look sets remain: one piece of the current
// reward look set flies into its slot per visit and the silhouette fills by a
// sixth. With all six (or after a rewarded video) the whole look is previewed
// and claimed, which reloads the game into a won show in that look.
class UIWinReward : public UIScreenBase {
    STYLORA_COMPONENT(UIWinReward)
    STYLORA_FIELDS(UIWinReward, UIScreenBase)
public:
    static constexpr float kFillStep = 0.17f;
    static constexpr int kPercentStep = 17;
    static constexpr int kPieces = 6;
    static constexpr int kLevelForUnlock = 4;  // below it only "Continue" is offered
    static constexpr const char* kRewardPlacement = "video_reward_win";

    STYLORA_FIELD(IconEffectMove*, iconMove) = nullptr;
    STYLORA_FIELD(Image*, charBg) = nullptr;
    STYLORA_FIELD(Image*, charFill) = nullptr;
    std::vector<const Sprite*> sprCharBgs;    // by idRewardCur
    std::vector<const Sprite*> sprCharFills;  // by idRewardCur
    STYLORA_FIELD(ButtonClick*, btnUnlock) = nullptr;
    STYLORA_FIELD(ButtonClick*, btnClaim) = nullptr;
    STYLORA_FIELD(Button*, txtNoThanks) = nullptr;  // a text with a clear tap area
    STYLORA_FIELD(SceneObject*, txtTapClose, OptionalField) = nullptr;
    STYLORA_FIELD(SceneObject*, btnNext) = nullptr;
    STYLORA_FIELD(Text*, txtPercent) = nullptr;
    STYLORA_FIELD(bool, isReward) = false;  // names the claim event "..._video" instead of "..._full"
    STYLORA_FIELD(AlphaGroup*, shadown) = nullptr;
    STYLORA_FIELD(SceneObject*, skins) = nullptr;  // the six slot symbols
    STYLORA_FIELD(CombinedSkinCustom*, playerSkins) = nullptr;

    void BtnUnlockClick();
    void BtnClaimClick();
    void TapToClose();
    void LoadScene() override;
    void EffectMove();
    void SetCharImg();
    void SetSkins(int id);
    // Remembers the rival's look for the won show after the claim.
    void SetSkinPlayerB();

    bool claimed() const { return claimed_; }

protected:
    // The screen is drawn once before its start: all its full-screen backgrounds would be too.
    void OnEnable() override { ShowTopicBackground(); }
    void OnStart() override;

private:
    Routine SetFillChar();
    Routine LoadClaimFull();
    Routine LoadUIPKLive();
    void FillDone(int percent);
    void ShowPreview();
    void OpenCollected();
    void UnlockGranted(bool byVideo);
    void HideOffer();
    void LogEvent(const std::string& name);

    static GameManager& Game();
    static DataManager& Data();
    // The reward track's current entry and its look set.
    static const TopicUnlock& CurrentReward();

    bool previewStarted_ = false;
    bool claimed_ = false;
    bool leaving_ = false;
};

}  // namespace stylora
