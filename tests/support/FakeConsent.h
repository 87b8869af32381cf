#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/ConsentService.h"

namespace stylora::test {

// The consent tool as the test scripts it. The form stays up until the test
// dismisses it, unless formAnswersAtOnce.
class FakeConsent : public ConsentService {
public:
    std::optional<std::string> updateError, formError;
    bool canRequestAds = true;
    bool formAnswersAtOnce = true;
    std::function<void()> onFormShown;  // what the player does in the form
    int resets = 0, updates = 0, forms = 0;
    Done pendingForm;

    void Reset() override { ++resets; }
    void RequestInfoUpdate(const RequestParameters& p, Done done) override {
        ++updates;
        lastParameters = p;
        Engine::Get().queue().Post([this, done] { done(updateError); });
    }
    void LoadAndShowFormIfRequired(Done done) override {
        ++forms;
        pendingForm = std::move(done);
        if (formAnswersAtOnce) DismissForm();
    }
    bool CanRequestAds() const override { return canRequestAds; }

    void DismissForm() {
        Engine::Get().queue().Post([this] {
            if (onFormShown) onFormShown();
            auto done = std::move(pendingForm);
            pendingForm = nullptr;
            if (done) done(formError);
        });
    }
    RequestParameters lastParameters{true};
};

}  // namespace stylora::test
