#pragma once
#include <string>
#include <vector>

#include "content/SkinAsset.h"
#include "platform/Component.h"
#include "platform/FieldTable.h"

namespace stylora {

class ButtonClick;
class CombinedSkinCustom;
class Image;
class Text;

// The special bundle: the first look set queued in the player's bundle list,
// with a bonus dance while the player has fewer than eight, for a rewarded
// video. Opened by the dress-up stage's bundle button, which is shown only
// while the queue holds a look set.
class PopupCharReward : public Component {
    STYLORA_COMPONENT(PopupCharReward)
    STYLORA_FIELDS(PopupCharReward)
public:
    static constexpr const char* kPlacement = "video_speical_bundle";
    static constexpr int kDancesWithBonus = 7;  // more dances than this: no bonus
    static constexpr float kDanceDelay = 3;

    STYLORA_FIELD(ButtonClick*, btnBuy) = nullptr;
    STYLORA_FIELD(CombinedSkinCustom*, player) = nullptr;     // the still preview
    STYLORA_FIELD(CombinedSkinCustom*, playDance) = nullptr;  // the dancing preview
    STYLORA_FIELD(SceneObject*, bonusDance) = nullptr;
    STYLORA_FIELD(Text*, txtBonus) = nullptr;                 // names the bonus dance
    STYLORA_FIELD(Text*, txtName) = nullptr;                  // the look set's display name
    STYLORA_FIELD(std::vector<Image*>, icons);                // its six pieces, Hair..Face
    STYLORA_FIELD(ButtonClick*, btnClose) = nullptr;
    SkinAsset::Skin* skinLock = nullptr;  // the look set on offer

    // The video button.
    void OnClickBuy();
    // The close button: the press, then out through an interstitial.
    void ExitDialog();

protected:
    void OnEnable() override;

private:
    void Grant(bool fromVideo);
    Routine ShowAnim(std::string dance);
};

}  // namespace stylora
