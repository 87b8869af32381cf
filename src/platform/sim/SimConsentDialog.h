#pragma once
#include <functional>

#include "platform/Component.h"

namespace stylora {

// The simulated consent form: a small dialog over everything with "Agree"
// and "Do not agree". It works while the game is paused.
class SimConsentDialog : public Component {
    STYLORA_COMPONENT(SimConsentDialog)
    STYLORA_FIELDS(SimConsentDialog)
public:
    // answered(true) for agree; the dialog is gone when it runs.
    static SimConsentDialog* Open(Engine& engine, std::function<void(bool agreed)> answered);
    void Answer(bool agreed);

    STYLORA_FIELD(SceneObject*, btnAgree) = nullptr;
    STYLORA_FIELD(SceneObject*, btnDisagree) = nullptr;

private:
    std::function<void(bool)> answered_;
};

}  // namespace stylora
