#pragma once
#include <memory>
#include <string>

#include "platform/services/ConsentService.h"

namespace stylora {

class Engine;

// The consent tool, simulated. Its answer comes from `--consent` or, with a
// player at the window, from the consent dialog; it leaves an IAB TCF
// additional-consent text in the phone's native preferences.
class SimConsent : public ConsentService {
public:
    // Unanswered: no window to ask in and no `--consent`; nobody can answer, so
    // the update fails as it does offline: nothing is stored for the player.
    enum class Mode { Ask, Accept, Decline, UpdateError, FormError, Unanswered };
    static constexpr const char* kAcceptedText = "2~1.35.41~dv.9";   // three providers consented
    static constexpr const char* kDeclinedText = "2~~dv.1.35.41";    // none consented

    SimConsent(Engine& engine, Mode mode);
    // "accept", "decline", "update-error", "form-error"; false for anything else.
    static bool ParseMode(const std::string& text, Mode& out);

    void Reset() override;
    void RequestInfoUpdate(const RequestParameters& parameters, Done done) override;
    void LoadAndShowFormIfRequired(Done done) override;
    bool CanRequestAds() const override { return canRequestAds_; }

private:
    void Record(const char* op, const std::string& result);
    void Store(bool agreed);
    Engine& engine_;
    Mode mode_;
    bool updated_ = false;
    bool canRequestAds_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the dialog's answer checks it
};

}  // namespace stylora
