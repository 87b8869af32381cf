#pragma once
#include "platform/Component.h"
#include "platform/FieldList.h"
#include "platform/Sprite.h"

namespace stylora {

class Image;

// One of the six slot symbols (hair ... face) of a look: current, done, and
// the landing of a piece. On the win-reward screen (isReward) it shows the
// reward look set's piece of its slot and whether it is collected yet.
class EffectIconSkin : public Component {
    STYLORA_COMPONENT(EffectIconSkin)
public:
    static constexpr float kSparkleSeconds = 1;
    static constexpr float kBounceSeconds = 0.2f;
    static constexpr float kNotCollectedAlpha = 0.35f;  // a reward piece not collected yet

    int id = 1;  // slot 1 (hair) to 6 (face)
    SceneObject* effect = nullptr;
    Image* icon = nullptr;
    Image* imgBg = nullptr;
    const Sprite* sprCur = nullptr;
    const Sprite* sprPassed = nullptr;
    SceneObject* shadown = nullptr;
    SceneObject* check = nullptr;
    bool isReward = false;

    void SetStateCur();
    void SetStatePass();
    void SetStatePassReward();
    // A piece has landed: sparkle, bounce, the done state, and 1 s later OffPar.
    void Effect();
    // The sparkle ends; the stage marks its next slot symbol as current.
    void OffPar();

    void Fields(FieldList& f) override;

protected:
    void OnCreate() override;
};

}  // namespace stylora
