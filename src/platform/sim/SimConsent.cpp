/*
 * Plays the consent tool with an outcome fixed by the mode, or asked of the player in Ask mode.
 * RequestInfoUpdate must succeed before LoadAndShowFormIfRequired will do anything but fail. An
 * answer goes through Store, which writes the consent text and allows ad requests. State changes
 * at once, while the caller's callback is posted to the engine's queue.
 */
#include "platform/sim/SimConsent.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/Trace.h"
#include "platform/sim/SimConsentDialog.h"

namespace stylora {
namespace {
constexpr const char* kAdditionalConsent = ConsentService::kAdditionalConsentKey;
}

SimConsent::SimConsent(Engine& engine, Mode mode) : engine_(engine), mode_(mode) {}

// Leaves out untouched when it returns false. Ask and Unanswered have no text here, so they can
// only be chosen in code.
bool SimConsent::ParseMode(const std::string& text, Mode& out) {
    if (text == "accept") out = Mode::Accept;
    else if (text == "decline") out = Mode::Decline;
    else if (text == "update-error") out = Mode::UpdateError;
    else if (text == "form-error") out = Mode::FormError;
    else return false;
    return true;
}

void SimConsent::Record(const char* op, const std::string& result) {
    if (engine_.trace().enabled()) engine_.trace().Write("consent", {{"op", op}, {"result", result}});
}

// The consent text already stored on the device stays; only the session flags are cleared.
void SimConsent::Reset() {
    updated_ = false;
    canRequestAds_ = false;
    Record("reset", "ok");
}

void SimConsent::RequestInfoUpdate(const RequestParameters&, Done done) {
    std::optional<std::string> error;
    if (mode_ == Mode::UpdateError) error = "simulated consent information update failure";
    else if (mode_ == Mode::Unanswered) error = "nobody to answer the consent form (no window and no --consent)";
    else if (!engine_.device().internetReachable) error = "no internet connection";
    // A failed update also withdraws an earlier success, so the form is refused until an update
    // succeeds again.
    updated_ = !error;
    Record("update", error ? *error : "ok");
    engine_.queue().Post([done = std::move(done), error] { done(error); });
}

void SimConsent::Store(bool agreed) {
    engine_.device().SetNativeString(kAdditionalConsent, agreed ? kAcceptedText : kDeclinedText);
    // Declining allows ad requests too; only the stored text tells the two answers apart.
    canRequestAds_ = true;
    Record("form", agreed ? "agreed" : "declined");
}

void SimConsent::LoadAndShowFormIfRequired(Done done) {
    if (!updated_) {
        engine_.queue().Post([done = std::move(done)] { done("consent information was not updated first"); });
        return;
    }
    if (mode_ == Mode::FormError) {
        Record("form", "error");
        engine_.queue().Post([done = std::move(done)] { done("simulated consent form failure"); });
        return;
    }
    if (mode_ == Mode::Ask) {
        SimConsentDialog::Open(engine_, [this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)](bool agreed) {
            if (alive.expired()) return;
            Store(agreed);
            engine_.queue().Post([done] { done(std::nullopt); });
        });
        return;
    }
    // Only Accept and Decline get this far: UpdateError and Unanswered never set updated_, and the
    // other modes returned above.
    Store(mode_ == Mode::Accept);
    engine_.queue().Post([done = std::move(done)] { done(std::nullopt); });
}

}  // namespace stylora
