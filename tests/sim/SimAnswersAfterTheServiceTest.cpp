#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/sim/SimAdConfig.h"
#include "platform/sim/SimMediationAds.h"
#include "support/Harness.h"

namespace stylora::test {
namespace {

using F = MediationAds::Format;

// An answer of the simulated network that is still on its way when the
// service goes (the app shut down its ads, a test replaced them) reaches
// nobody: no callback, no trace record, nothing touched.
TEST(SimMediationAnswers, AnAnswerArrivingAfterItsServiceIsGoneReachesNobody) {
    struct Case {
        const char* what;
        // Asked of a started network with a filled rewarded ad; its answer would count.
        std::function<void(SimMediationAds&, int& answers)> ask;
    };
    const std::vector<Case> cases = {
        {"a start-up", [](SimMediationAds& ads, int& answers) { ads.Initialize([&answers] { ++answers; }); }},
        {"a load", [](SimMediationAds& ads, int&) { ads.Load(F::Rewarded, "u"); }},
        {"a show", [](SimMediationAds& ads, int&) { ads.Show(F::Rewarded, "u", ""); }},
    };
    for (const Case& c : cases) {
        Harness h;
        auto config = std::make_shared<SimAdConfig>();
        auto ads = std::make_unique<SimMediationAds>(h.engine(), config);
        int answers = 0;
        ads->Initialize([&] { ++answers; });
        h.Frames(1);
        MediationAds::Handlers handlers;
        handlers.loaded = [&](auto&, auto&) { ++answers; };
        handlers.displayed = [&](auto&, auto&) { ++answers; };
        ads->AddHandlers(F::Rewarded, handlers);
        ads->Load(F::Rewarded, "u");
        h.Frames(1);
        ASSERT_TRUE(ads->IsReady(F::Rewarded, "u")) << c.what;
        answers = 0;

        c.ask(*ads, answers);
        const size_t recordsBefore = h.RecordsOf("ad").size();  // what the call itself traced
        ads.reset();
        h.Seconds(1);

        EXPECT_EQ(answers, 0) << c.what;
        EXPECT_EQ(h.RecordsOf("ad").size(), recordsBefore) << c.what << ": nothing traced after the service went";
        EXPECT_EQ(h.engine().FindPath("SimAdCanvas"), nullptr) << c.what;
        EXPECT_TRUE(h.errors().empty()) << c.what;
    }
}

}  // namespace
}  // namespace stylora::test
