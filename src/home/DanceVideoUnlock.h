#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace stylora {

class Image;
class SkeletonGraphic;
struct Sprite;

// The home screen's dance picker: five dances (2 free; 5, 6, 7 and 8 each for
// one rewarded video) shown in turn on small preview dancers. The chosen
// dance is the one the player's character performs in the next show.
class DanceVideoUnlock : public Component {
    STYLORA_COMPONENT(DanceVideoUnlock)
    STYLORA_FIELDS(DanceVideoUnlock)
public:
    static constexpr float kStepSeconds = 3;
    static constexpr float kToggleSeconds = 0.3f;

    STYLORA_FIELD(SceneObject*, bg) = nullptr;                  // opened and closed by its vertical scale
    STYLORA_FIELD(std::vector<Image*>, imgSelects);             // the buttons of the dances 2, 5, 6, 7, 8
    STYLORA_FIELD(std::vector<SceneObject*>, iconVideos);       // video badges of the dances 5, 6, 7, 8
    STYLORA_FIELD(std::vector<SkeletonGraphic*>, listAnims);    // the preview dancers, as imgSelects
    const Sprite* sprSelect = nullptr;
    const Sprite* sprNormal = nullptr;
    // Set by the home screen: ends its dance tutorial if it is showing and
    // says whether it was (then the tutorial is stored as done).
    std::function<bool()> finishDanceTutorial;

    // A dance button: picks an unlocked dance, or offers a locked one for a video.
    void UnlockDance(int id);
    // The panel's toggle.
    void MoveBg();
    // Marks the button of a picker dance as chosen; other ids change nothing.
    void SetImgSelect(int id);
    // Hides the video badge of every unlocked dance.
    void HandleVideoIcon();
    // The placement of a dance's video: "video_dance_" + id.
    static std::string Placement(int id);

protected:
    void OnCreate() override { HandleVideoIcon(); }
    // The preview cycle runs while the panel is shown.
    void OnEnable() override { StartRoutine(ShowAnim()); }

private:
    Routine ShowAnim();
    void Grant(int id, bool logged);
};

}  // namespace stylora
