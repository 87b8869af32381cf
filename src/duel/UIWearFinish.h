#pragma once
#include "platform/Routine.h"
#include "screens/UIScreenBase.h"

namespace stylora {

class PlayerB;
class SkeletonAnimation;
class Text;

// A finish view: names the topic and, on its main button, closes its curtain
// and opens the live show with both characters placed for it.
class UIWearFinish : public UIScreenBase {
    STYLORA_COMPONENT(UIWearFinish)
    STYLORA_FIELDS(UIWearFinish, UIScreenBase)
public:
    STYLORA_FIELD(SceneObject*, playerA) = nullptr;
    STYLORA_FIELD(PlayerB*, playerB) = nullptr;
    STYLORA_FIELD(SkeletonAnimation*, curtain) = nullptr;
    STYLORA_FIELD(Text*, txtNameTopic) = nullptr;
    void LoadScene() override;

protected:
    void OnStart() override;

private:
    Routine LoadUIPKLive();
};

}  // namespace stylora
