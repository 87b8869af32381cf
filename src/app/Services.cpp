/*
 * Reads a run's service options, puts a simulated phone into the engine and registers the
 * simulated services there. The options are read in full before the engine is touched, so a
 * refused one leaves the engine as it was. One ad configuration is shared by both ad services, the
 * script's ad command and the caller of ads(), so a state changed by one is seen by the others.
 * Install creates that configuration, so it has to run before ScriptCommands or ads().
 */
#include "app/Services.h"
#include "core/Toast.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/delivery/AnalyticsOutbox.h"
#include "platform/services/OutsideServices.h"
#include "platform/sim/SimAdConfig.h"
#include "platform/sim/SimAdmobAds.h"
#include "platform/sim/SimAnalytics.h"
#include "platform/sim/SimAttribution.h"
#include "platform/sim/SimConsent.h"
#include "platform/sim/SimMediationAds.h"
#include "platform/sim/SimMessaging.h"
#include "platform/sim/SimPhone.h"
#include "platform/sim/SimRemoteConfig.h"
#include "platform/sim/SimServiceLog.h"
#include "platform/sim/SimSocial.h"
#include "platform/sdl/Clipboard.h"

namespace stylora::app {
namespace {

constexpr const char* kPhotoCopied = "Photo path copied to the clipboard";
constexpr const char* kLinkCopied = "Link copied to the clipboard";

}  // namespace

bool SimulatedServices::Install(Engine& engine, const RunOptions& o, bool interactive, std::string& error) {
    ads_ = std::make_shared<SimAdConfig>();
    ads_->interactive = interactive;
    auto phone = std::make_unique<SimPhone>();
    SimConsent::Mode consent = interactive ? SimConsent::Mode::Ask : SimConsent::Mode::Unanswered;
    std::string remoteSource;
    // Options apply in order: a later consent or remote-config replaces an earlier one, and a name
    // not handled here is passed over.
    for (auto& [name, value] : o.serviceOptions) {
        if (name == "ad") {
            if (!ads_->Apply(value, error)) {
                // The right side is built before the assignment, so the detail Apply left in error
                // survives behind the option's name.
                error = "--ad " + value + ": " + error;
                return false;
            }
        } else if (name == "consent") {
            if (!SimConsent::ParseMode(value, consent)) {
                error = "--consent " + value + ": expected accept, decline, update-error or form-error";
                return false;
            }
        } else if (name == "native-pref") {
            // Split at the first "=": "a=b=c" stores "b=c" under "a", "a=" stores an empty text
            // and "=b" is refused.
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--native-pref " + value + ": expected KEY=VALUE";
                return false;
            }
            phone->SetNativeString(value.substr(0, eq), value.substr(eq + 1));
        } else if (name == "remote-config") {
            remoteSource = value;
        }
    }
    phone->internetReachable = !o.offline;
    // The desktop has no share sheet: a shared photo's path, or else the text,
    // goes to the clipboard, and a toast says so (a phone's sheet is its own sign).
    if (interactive)
        phone->onShared = [](const Device::ShareIntent& intent) {
            const bool photo = !intent.stream.empty();
            sdl::CopyToClipboard(photo ? intent.stream : intent.text);
            ShowGameToast(photo ? kPhotoCopied : kLinkCopied);
        };
    // The engine takes the phone here, so everything set on it through this pointer comes before.
    engine.SetDevice(std::move(phone));

    auto log = std::make_shared<SimServiceLog>(engine, engine.dataDir());
    auto& s = engine.services();
    s.Set(std::unique_ptr<MediationAds>(std::make_unique<SimMediationAds>(engine, ads_)));
    s.Set(std::unique_ptr<AdmobAds>(std::make_unique<SimAdmobAds>(engine, ads_)));
    s.Set(std::unique_ptr<ConsentService>(std::make_unique<SimConsent>(engine, consent)));
    auto analytics = std::make_unique<SimAnalytics>(engine, log);
    if (!engine.dataDir().empty()) {
        try {
            // Opening the outbox can throw; the run then goes on with an analytics service that
            // has no sink.
            analytics->SetSink(std::make_shared<delivery::AnalyticsOutbox>(engine, engine.dataDir()));
        } catch (const delivery::DbError& e) {
            Log::Warn("analytics events stay in the trace only: {}", e.what());
        }
    }
    s.Set(std::unique_ptr<Analytics>(std::move(analytics)));
    s.Set(std::unique_ptr<Attribution>(std::make_unique<SimAttribution>(log)));
    auto remote = std::make_unique<SimRemoteConfig>(engine, remoteSource);
    remote->waitForDownloads = !interactive;
    s.Set(std::unique_ptr<RemoteConfig>(std::move(remote)));
    s.Set(std::unique_ptr<Messaging>(std::make_unique<SimMessaging>(engine)));
    s.Set(std::unique_ptr<SocialSdk>(std::make_unique<SimSocial>(engine)));
    return true;
}

std::map<std::string, Script::Handler> SimulatedServices::ScriptCommands() {
    std::map<std::string, Script::Handler> commands;
    // The handler holds its own reference to the configuration, so it stays valid after this
    // object is gone.
    commands["ad"] = [ads = ads_](Script::Context& c) {
        if (c.command.args.size() != 1) {
            c.error = "ad takes one FORMAT=STATE";
            return false;
        }
        return ads->Apply(c.command.args[0], c.error);
    };
    return commands;
}

}  // namespace stylora::app
