/*
 * Runs one press in order: lock the button, give feedback, wait timeDelay seconds, unlock, then
 * call the action. OnCreate caches the button and the optional animator, and OnEnable puts both
 * back at rest.
 */
#include "audio/ButtonClick.h"

#include "audio/VibrationManager.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

namespace stylora {

void ButtonClick::OnCreate() {
    button_ = object()->GetComponent<Button>();
    if (!button_) throw LookupError("ButtonClick needs a Button on \"" + object()->Path() + "\"");
    animator_ = object()->GetComponent<Animator>();
}

void ButtonClick::OnEnable() {
    // A press cut short by hiding the button must not leave it dead.
    if (button_) button_->interactable = true;
    // The animator stays off between presses, so the press animation runs only while Press has it
    // enabled.
    if (animator_) animator_->SetEnabled(false);
}

void ButtonClick::OnClick(std::function<void()> callback) { StartRoutine(Press(std::move(callback))); }

Routine ButtonClick::Press(std::function<void()> callback) {
    button_->interactable = false;
    VibrationManager::VibrateIfOn(70);
    if (animator_) {
        animator_->SetEnabled(true);
        animator_->Restart();
    }
    co_await Wait(timeDelay);
    button_->interactable = true;
    if (animator_) animator_->SetEnabled(false);
    // The action comes last, when the button is already restored; ButtonScale passes an empty
    // function, hence the test.
    if (callback) callback();
}

}  // namespace stylora
