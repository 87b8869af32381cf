#pragma once
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace stylora {

class Image;

// One of the six slot symbols (hair ... face) of a look: current, done, and
// the landing of a piece. On the win-reward screen (isReward) it shows the
// reward look set's piece of its slot and whether it is collected yet.
class EffectIconSkin : public Component {
    STYLORA_COMPONENT(EffectIconSkin)
    STYLORA_FIELDS(EffectIconSkin)
public:
    static constexpr float kSparkleSeconds = 1;
    static constexpr float kBounceSeconds = 0.2f;
    static constexpr float kNotCollectedAlpha = 0.35f;  // a reward piece not collected yet

    STYLORA_FIELD(int, id) = 1;  // slot 1 (hair) to 6 (face)
    STYLORA_FIELD(SceneObject*, effect) = nullptr;
    STYLORA_FIELD(Image*, icon) = nullptr;
    STYLORA_FIELD(Image*, imgBg) = nullptr;
    const Sprite* sprCur = nullptr;
    const Sprite* sprPassed = nullptr;
    STYLORA_FIELD(SceneObject*, shadown) = nullptr;
    STYLORA_FIELD(SceneObject*, check) = nullptr;
    STYLORA_FIELD(bool, isReward) = false;
    // Shown under the current symbol only: its mark besides its colour. The reward row has no current one.
    STYLORA_FIELD(SceneObject*, pointer, OptionalFieldWhen<&EffectIconSkin::ForReward>) = nullptr;

    bool ForReward() const { return isReward; }

    void SetStateCur();
    void SetStatePass();
    void SetStatePassReward();
    // A piece has landed: sparkle, bounce, the done state, and 1 s later OffPar.
    void Effect();
    // The sparkle ends; the stage marks its next slot symbol as current.
    void OffPar();

protected:
    void OnCreate() override;
};

}  // namespace stylora
