#pragma once
#include <functional>
#include <optional>
#include <string>

namespace stylora {

// The advertising-consent tool: it learns whether a form is required, shows
// it, and leaves the IAB TCF answers in the device's native preferences.
// Answers arrive on the main thread. This base is a build without the tool:
// the update fails, so the game goes on without a recorded choice.
class ConsentService {
public:
    // Where the consent tool leaves its additional-consent text (providers consented).
    static constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
    };
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;
    // Forgets the stored consent information.
    virtual void Reset();
    virtual void RequestInfoUpdate(const RequestParameters& parameters, Done done);
    // Shows the form when one is required; done runs when it is dismissed.
    virtual void LoadAndShowFormIfRequired(Done done);
    virtual bool CanRequestAds() const { return false; }
};

}  // namespace stylora
