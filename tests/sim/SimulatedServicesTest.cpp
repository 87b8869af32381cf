/*
 * Exercises the simulated outside services that stand behind the engine: the phone, two ad
 * networks, consent, analytics, the social SDK and remote values. Most tests install them on a
 * harness from command-line style options, call them through the engine's service interfaces and
 * then advance frames or seconds, because many answers arrive later than the call. Results are
 * read from callbacks, trace records and objects in the scene. The ad tests share one set of
 * counters, filled by the handlers that Started registers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>
#include <fstream>

#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "app/Services.h"
#include "platform/Device.h"
#include "platform/services/OutsideServices.h"
#include "platform/sim/SimAdConfig.h"
#include "platform/sim/SimAdPanel.h"
#include "platform/sim/SimConsent.h"
#include "platform/sim/SimConsentDialog.h"
#include "platform/sim/SimPhone.h"
#include "platform/sim/SimRemoteConfig.h"
#include "platform/sim/SimSocial.h"
#include "support/Harness.h"
#include "support/LoopbackPort.h"

namespace stylora::test {
namespace {

using F = MediationAds::Format;

// Answers one HTTP request on a local port with a fixed body.
class OneShotServer {
public:
    // Once the constructor returns the port is open, so a client can connect even before the
    // thread has reached accept.
    explicit OneShotServer(std::string body) : body_(std::move(body)) {
        fd_ = ListenOnLoopback(1, port_);
        thread_ = std::thread([this] {
            const int client = ::accept(fd_, nullptr, nullptr);
            // Reached when the server is destroyed without having been asked.
            if (client < 0) return;
            // One read is enough because the request's content is ignored: the reply is the same
            // for any path or header.
            char buffer[2048];
            (void)::recv(client, buffer, sizeof buffer, 0);
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                      std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
            (void)::send(client, reply.data(), reply.size(), 0);
            ::close(client);
        });
    }
    // If no client ever came, the thread is still blocked in accept. The shutdown wakes it so that
    // the join returns.
    ~OneShotServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote.json"; }

private:
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A harness running the simulated services as the binary sets them up.
class SimulatedServicesTest : public ::testing::Test {
protected:
    // Declared before sims so that it is destroyed after it: the simulated services go while their
    // engine still exists.
    Harness h;
    app::SimulatedServices sims;

    // Options are pairs of a flag's name, without its dashes, and its value. A failed ASSERT here
    // leaves only this helper, not the test that called it. With interactive on, ads and the
    // consent dialog wait for a tap; without it they finish by themselves.
    void Install(std::vector<std::pair<std::string, std::string>> options, bool interactive = false) {
        app::RunOptions o;
        o.serviceOptions = std::move(options);
        std::string error;
        ASSERT_TRUE(sims.Install(h.engine(), o, interactive, error)) << error;
    }
    MediationAds& mediation() { return h.engine().services().mediation(); }
    std::vector<std::string> AdOps(const std::string& format) {
        std::vector<std::string> ops;
        // The default covers ad records without a format, which are passed over.
        for (auto& r : h.RecordsOf("ad"))
            if (r.value("format", "") == format) ops.push_back(r["op"]);
        return ops;
    }
    // Mediation started, with handlers that count what arrives.
    std::map<std::string, int> Started(F format) {
        bool up = false;
        // The callback writes to a local variable, which works because the answer arrives in the
        // frame run just below, before this function returns.
        mediation().Initialize([&] { up = true; });
        h.Frames(1);
        EXPECT_TRUE(up);
        // The handlers hold a pointer to the fixture and count into its map. A test may call
        // Started for several formats; their events then add up under the same names.
        MediationAds::Handlers hs;
        hs.loaded = [this](auto&, auto&) { ++seen["loaded"]; };
        hs.loadFailed = [this](auto&, auto&) { ++seen["load_failed"]; };
        hs.displayFailed = [this](auto&, auto&, auto&) { ++seen["display_failed"]; };
        hs.hidden = [this](auto&, auto&) { ++seen["closed"]; };
        hs.rewardReceived = [this](auto&, auto&) { ++seen["reward"]; };
        hs.revenuePaid = [this](auto&, const AdInfo& info) {
            ++seen["paid"];
            paidRevenue = info.revenue;
        };
        mediation().AddHandlers(format, hs);
        // This is a copy of the counts so far. Later events reach only the member, which is what
        // the tests read.
        return seen;
    }
    // Counts by event name. Reading a name that never arrived gives 0, so tests can check for
    // absence directly.
    std::map<std::string, int> seen;
    double paidRevenue = 0;
};

TEST(SimAdConfig, ReadsFormatEqualsState) {
    SimAdConfig c;
    std::string error;
    EXPECT_TRUE(c.Apply("app-open=slow", error));
    EXPECT_EQ(c.StateOf("app-open"), SimAdConfig::Fill::Slow);
    EXPECT_EQ(c.StateOf("rewarded"), SimAdConfig::Fill::Ready) << "ready unless told";
    // In order: an unknown format, an unknown state, no equals sign, and an empty format name.
    for (const char* bad : {"popup=ready", "interstitial=sometimes", "interstitial", "=ready"}) {
        EXPECT_FALSE(c.Apply(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SimulatedServicesTest, BadOptionsAreRefusedWithTheirName) {
    app::RunOptions o;
    std::string error;
    o.serviceOptions = {{"ad", "banner=maybe"}};
    EXPECT_FALSE(sims.Install(h.engine(), o, false, error));
    // The message has to quote the option as it was typed, flag included, so that the user can
    // find it.
    EXPECT_NE(error.find("--ad banner=maybe"), std::string::npos) << error;
    // A native preference needs the form name=value, and this one has no equals sign.
    o.serviceOptions = {{"native-pref", "novalue"}};
    EXPECT_FALSE(sims.Install(h.engine(), o, false, error));
}

TEST_F(SimulatedServicesTest, TheDeviceIsThePhoneWithItsNativePreferences) {
    Install({{"native-pref", "IABTCF_AddtlConsent=2~~dv.1"}});
    EXPECT_TRUE(h.engine().device().IsPhone());
    EXPECT_EQ(h.engine().device().NativeString("IABTCF_AddtlConsent"), "2~~dv.1");
    std::string id;
    h.engine().device().RequestAdvertisingId([&](const std::string& got, bool, const std::string&) { id = got; });
    EXPECT_TRUE(id.empty()) << "answers on the next frame";
    h.Frames(1);
    // An advertising id is a UUID in text form: 32 hex digits and 4 hyphens make 36 characters.
    EXPECT_EQ(id.size(), 36u);
}

TEST_F(SimulatedServicesTest, TheShareSheetRecordsTheWholeIntentAndTellsTheDesktop) {
    Install({});
    // The cast holds only after Install has put the simulated phone in place of the harness's
    // device.
    auto* phone = dynamic_cast<SimPhone*>(&h.engine().device());
    ASSERT_NE(phone, nullptr);
    std::string handedOn;
    phone->onShared = [&](const Device::ShareIntent& intent) { handedOn = intent.text; };
    Device::ShareIntent intent;
    intent.subject = "Stylora";
    intent.text = "come and play";
    intent.chooserTitle = "Share it";
    // No frame runs between this call and the checks, so both the trace record and the onShared
    // hook must be served within Share itself.
    phone->Share(intent);

    const auto shares = h.RecordsOf("share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["action"], "android.intent.action.SEND");
    EXPECT_EQ(shares[0]["type"], "text/plain");
    EXPECT_EQ(shares[0]["subject"], "Stylora");
    EXPECT_EQ(shares[0]["text"], "come and play");
    EXPECT_EQ(shares[0]["chooser"], "Share it");
    EXPECT_EQ(handedOn, "come and play");
}

TEST_F(SimulatedServicesTest, LoadsFillAsConfigured) {
    Install({{"ad", "interstitial=slow"}, {"ad", "rewarded=none"}});
    Started(F::Interstitial);
    mediation().Load(F::Interstitial, "u");
    // A slow ad takes about two seconds: it is not ready after 1.9 and is ready after 2.1.
    h.Seconds(1.9f);
    EXPECT_FALSE(mediation().IsReady(F::Interstitial, "u"));
    h.Seconds(0.2f);
    EXPECT_TRUE(mediation().IsReady(F::Interstitial, "u"));
    EXPECT_EQ(seen["loaded"], 1);
    Started(F::Rewarded);
    mediation().Load(F::Rewarded, "u");
    h.Seconds(1);
    EXPECT_EQ(seen["load_failed"], 1);
    // The failed load is traced in place of "loaded", so the list shows both the request and its
    // outcome.
    EXPECT_EQ(AdOps("rewarded"), (std::vector<std::string>{"load", "load_failed"}));
}

TEST_F(SimulatedServicesTest, ARewardedAdPlaysItsCountdownThenRewardsAndClosesByItself) {
    Install({});
    Started(F::Rewarded);
    mediation().Load(F::Rewarded, "u");
    h.Frames(1);
    mediation().Show(F::Rewarded, "u", "");
    h.Frames(2);
    ASSERT_NE(h.engine().FindPath("SimAdCanvas"), nullptr) << "the ad covers the screen";
    // Revenue is reported as soon as the ad is on screen, before the countdown has ended.
    EXPECT_EQ(seen["paid"], 1);
    EXPECT_GT(paidRevenue, 0);
    // The countdown ends between the two checks: after 2.5 seconds there is no reward yet, and
    // after 3.5 the reward has come and the ad has closed without a tap.
    h.Seconds(2.5f);
    EXPECT_EQ(seen["reward"], 0);
    h.Seconds(1);
    EXPECT_EQ(seen["reward"], 1);
    EXPECT_EQ(seen["closed"], 1);
    EXPECT_EQ(h.engine().FindPath("SimAdCanvas"), nullptr);
    EXPECT_EQ(AdOps("rewarded"), (std::vector<std::string>{"load", "loaded", "show", "paid", "reward", "closed"}));
}

TEST_F(SimulatedServicesTest, AtTheWindowThePlayerClosesTheAdAfterItsCountdown) {
    Install({}, true);
    Started(F::Interstitial);
    mediation().Load(F::Interstitial, "u");
    h.Frames(1);
    mediation().Show(F::Interstitial, "u", "start_pk");  // the placement of the screen's request
    h.Frames(2);
    // The button is already part of the card but inactive, so the lookup finds it and only its
    // state is checked.
    EXPECT_FALSE(h.engine().FindPath("SimAdCanvas/Card/Close")->activeSelf()) << "no close before the countdown";
    const auto ads = h.RecordsOf("ad");
    EXPECT_EQ(ads.back()["op"], "paid");
    EXPECT_EQ(ads.back()["placement"], "start_pk");
    // The same 3.5 seconds after which an ad closes by itself when nobody is at the window.
    h.Seconds(3.5f);
    EXPECT_EQ(seen["closed"], 0) << "waits for the player";
    h.Tap("SimAdPanel.closeButton");
    h.Frames(2);
    EXPECT_EQ(seen["closed"], 1);
}

TEST_F(SimulatedServicesTest, AFailDisplayAdFillsButNeverShows) {
    Install({{"ad", "interstitial=fail-display"}});
    Started(F::Interstitial);
    mediation().Load(F::Interstitial, "u");
    h.Frames(1);
    // The load succeeds like any other. The failure comes only with Show, so the caller has to
    // handle a ready ad that is never displayed.
    ASSERT_TRUE(mediation().IsReady(F::Interstitial, "u"));
    mediation().Show(F::Interstitial, "u", "");
    h.Frames(2);
    EXPECT_EQ(seen["display_failed"], 1);
    EXPECT_EQ(seen["paid"], 0);
    EXPECT_EQ(h.engine().FindPath("SimAdCanvas"), nullptr);
}

TEST_F(SimulatedServicesTest, TheSecondNetworkLoadsNothingUntilStarted) {
    Install({});
    auto& admob = h.engine().services().admob();
    std::optional<std::string> error;
    std::shared_ptr<AdmobFullScreenAd> ad;
    // Before the start the callback still comes, with an error and no ad, so a caller is not left
    // waiting.
    admob.Load(AdmobAds::Kind::AppOpen, "u", {}, [&](auto a, auto e) { ad = a, error = e; });
    h.Frames(1);
    EXPECT_FALSE(ad);
    EXPECT_TRUE(error);
    admob.Initialize([] {});
    // Asked right after Initialize with no frame between: the load is accepted without waiting for
    // the start-up callback. Its answer overwrites both results of the refused attempt.
    admob.Load(AdmobAds::Kind::AppOpen, "u", {}, [&](auto a, auto e) { ad = a, error = e; });
    h.Frames(2);
    ASSERT_TRUE(ad);
    int closed = 0;
    AdmobFullScreenAd::Events events;
    events.closed = [&] { ++closed; };
    ad->AddEvents(events);
    ad->Show();
    // An ad can be shown once; from the call to Show on it reports that it cannot be shown again.
    EXPECT_FALSE(ad->CanShowAd());
    h.Seconds(3.5f);
    EXPECT_EQ(closed, 1);
    // There is a single "load" here, so the attempt before the start left no record under this
    // format.
    EXPECT_EQ(AdOps("app-open"), (std::vector<std::string>{"load", "loaded", "show", "paid", "closed"}));
}

TEST_F(SimulatedServicesTest, ConsentLeavesTheAdditionalConsentTextOfItsAnswer) {
    struct Case {
        const char* mode;
        bool updateFails, formFails;
        const char* text;
    } cases[] = {{"accept", false, false, SimConsent::kAcceptedText},
                 {"decline", false, false, SimConsent::kDeclinedText},
                 {"update-error", true, false, ""},
                 {"form-error", false, true, ""}};
    for (auto c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is a constructor argument, so a lambda called on the spot turns the text into
        // the enum value.
        SimConsent consent(h.engine(), [&] {
            SimConsent::Mode m;
            EXPECT_TRUE(SimConsent::ParseMode(c.mode, m));
            return m;
        }());
        // The device outlives each case. Without this reset the text left by "decline" would still
        // be there when "update-error" expects none.
        h.engine().device().SetNativeString("IABTCF_AddtlConsent", "");
        std::optional<std::string> updateError, formError;
        consent.RequestInfoUpdate({}, [&](auto e) { updateError = e; });
        h.Frames(1);
        EXPECT_EQ(updateError.has_value(), c.updateFails);
        consent.LoadAndShowFormIfRequired([&](auto e) { formError = e; });
        h.Frames(1);
        // After a failed update the form's own result is left open; only the consent text is
        // checked.
        if (!c.updateFails) {
            EXPECT_EQ(formError.has_value(), c.formFails);
        }
        EXPECT_EQ(h.engine().device().NativeString("IABTCF_AddtlConsent"), c.text);
    }
}

TEST_F(SimulatedServicesTest, AtTheWindowConsentAsksThroughItsDialogWhileTheGameIsPaused) {
    Install({}, true);
    auto& consent = h.engine().services().consent();
    consent.RequestInfoUpdate({}, [](auto) {});
    h.Frames(1);
    bool dismissed = false;
    // Becomes true only if the form closes without an error.
    consent.LoadAndShowFormIfRequired([&](auto e) { dismissed = !e; });
    // With the time scale at 0 the dialog must still open and take the tap, so it cannot depend on
    // game time.
    h.engine().time().timeScale = 0;
    h.Frames(1);
    h.Tap("SimConsentDialog.btnDisagree");
    h.Frames(1);
    EXPECT_TRUE(dismissed);
    // Declining is an answer too: ads may be requested, and only the stored consent text differs.
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(h.engine().device().NativeString("IABTCF_AddtlConsent"), SimConsent::kDeclinedText);
    EXPECT_EQ(h.engine().FindPath("SimConsentCanvas"), nullptr);
}

TEST_F(SimulatedServicesTest, AnalyticsRecordsCarryTheirParametersInOrderAndTheirProblems) {
    Install({});
    auto& analytics = h.engine().services().analytics();
    analytics.LogEvent("inter_from", {{"point", std::string("start_pk")}, {"ad_source", std::string("N")},
                                      {"value", 0.5}, {"action", int64_t{3}}});
    analytics.LogEvent("ga_session start");
    auto events = h.RecordsOf("event");
    ASSERT_EQ(events.size(), 2u);
    std::vector<std::string> keys;
    for (auto& [k, v] : events[0]["params"].items()) keys.push_back(k);
    // The order is that of the call. Sorted by name, "action" would come first.
    EXPECT_EQ(keys, (std::vector<std::string>{"point", "ad_source", "value", "action"}));
    EXPECT_EQ(events[0]["params"]["action"], 3);
    // An event without problems has no such member at all, not an empty list.
    EXPECT_FALSE(events[0].contains("problems"));
    EXPECT_EQ(events[1]["problems"].size(), 2u) << "a reserved prefix and a space";
}

TEST_F(SimulatedServicesTest, TheSocialSdksHideCallbackPausesTheGameUntilItIsShownAgain) {
    Install({});
    // The manager is the part of the game under test here: it gets three frames to start before
    // the social service is looked at.
    h.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    h.Frames(3);
    // The cast is valid because Install supplied the simulated social service; HideGame exists to
    // play the SDK's side.
    auto& social = static_cast<SimSocial&>(h.engine().services().social());
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_FALSE(h.RecordsOf("social").empty()) << "the app was activated";
    social.HideGame(true);
    h.Frames(1);
    EXPECT_EQ(h.engine().time().timeScale, 0);
    social.HideGame(false);
    h.Frames(1);
    EXPECT_EQ(h.engine().time().timeScale, 1);
}

TEST(SimRemoteConfigValues, ReadNumbersWhateverTheLocaleAndOnlyWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"12.9", 12.9}, {"-3", -3}, {"+7", 7}, {"45", 45}, {"", std::nullopt},
                 {"abc", std::nullopt}, {"1,5", std::nullopt}, {" 5", std::nullopt}, {"5x", std::nullopt}};
    // "Whole" means that the entire text must be a number, not that fractions are refused: 12.9
    // passes, while "5x" and " 5" fail. "1,5" fails too, since a comma is not taken as a decimal
    // mark. A leading sign is allowed.
    for (auto c : cases) EXPECT_EQ(RemoteConfig::ParseNumber(c.text), c.value) << '"' << c.text << '"';
    std::map<std::string, std::string> values;
    std::string error;
    // Values are kept as text whatever their JSON type, so 12.9 becomes "12.9". An empty string is
    // kept as a value.
    ASSERT_TRUE(SimRemoteConfig::ParseValues(R"({"TimeInterval":12.9,"BannerId":"","NativeOnOff":true})", values, error));
    EXPECT_EQ(values["TimeInterval"], "12.9");
    EXPECT_EQ(values["BannerId"], "");
    // The top level must be an object, as an array has no keys.
    EXPECT_FALSE(SimRemoteConfig::ParseValues("[1,2]", values, error));
}

TEST_F(SimulatedServicesTest, RemoteValuesComeFromAFileAndFailWithoutOne) {
    const auto path = std::filesystem::temp_directory_path() / ("stylora-remote-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anything reads it.
    std::ofstream(path) << R"({"TimeFill": 5, "InterId": "x"})";
    // Here the value is a JSON string, while the file holds a number; both must read as 5.0. The
    // server answers one request, which is all the single case using it needs.
    OneShotServer server(R"({"TimeFill": "5"})");
    struct Case {
        std::string source;
        bool online;
        RemoteConfig::FetchStatus status;
    } cases[] = {{path.string(), true, RemoteConfig::FetchStatus::Success},
                 {path.string(), false, RemoteConfig::FetchStatus::Failure},
                 {"", true, RemoteConfig::FetchStatus::Failure},
                 {path.string() + ".missing", true, RemoteConfig::FetchStatus::Failure},
                 {server.url(), true, RemoteConfig::FetchStatus::Success},
                 {"http://127.0.0.1:9/values.json", true, RemoteConfig::FetchStatus::Failure}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Being off line fails the fetch even when the source is a local file, as the second case
        // shows.
        h.engine().device().internetReachable = c.online;
        SimRemoteConfig remote(h.engine(), c.source);
        bool done = false;
        remote.Fetch(0, [&] { done = true; });
        // A download answers from its own thread, in wall-clock time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done && std::chrono::steady_clock::now() < giveUp) {
            h.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done);
        EXPECT_EQ(remote.lastFetchStatus(), c.status);
        // Called after failed fetches as well, to show that activating then brings no value.
        remote.Activate([] {});
        EXPECT_EQ(remote.GetDouble("TimeFill"), c.status == RemoteConfig::FetchStatus::Success ? std::optional(5.0)
                                                                                                : std::nullopt);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace stylora::test
