#pragma once
#include "duel/UIScreenBase.h"
#include "platform/Routine.h"

namespace stylora {

class SkeletonAnimation;
class Text;

// A finish view: names the topic and, on its main button, closes its curtain
// and opens the live show with both characters placed for it.
class UIWearFinish : public UIScreenBase {
    STYLORA_COMPONENT(UIWearFinish)
public:
    SceneObject* playerA = nullptr;
    SceneObject* playerB = nullptr;
    SkeletonAnimation* curtain = nullptr;
    Text* txtNameTopic = nullptr;

    void Fields(FieldList& f) override;
    void LoadScene() override;

protected:
    void OnStart() override;

private:
    Routine LoadUIPKLive();
};

}  // namespace stylora
