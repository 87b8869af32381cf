#pragma once
#include <functional>

#include "platform/Component.h"

namespace stylora {

// The simulated consent form: a small dialog over everything with "Agree"
// and "Do not agree". It works while the game is paused.
class SimConsentDialog : public Component {
    STYLORA_COMPONENT(SimConsentDialog)
public:
    // answered(true) for agree; the dialog is gone when it runs.
    static SimConsentDialog* Open(Engine& engine, std::function<void(bool agreed)> answered);
    void Answer(bool agreed);

    SceneObject* btnAgree = nullptr;
    SceneObject* btnDisagree = nullptr;
    void Fields(FieldList& f) override;

private:
    std::function<void(bool)> answered_;
};

}  // namespace stylora
