#include <gtest/gtest.h>

#include "app/Report.h"
#include "support/BinaryFixture.h"

namespace stylora::test {
namespace {

// Two runs on one trace, counted by hand: the second starts again at t 0.
constexpr const char* kTrace = R"({"t":0.0,"kind":"scene","name":"Loading"}
{"t":0.1,"kind":"event","name":"consent_click","params":{}}
{"t":2.0,"kind":"event","name":"ad_impression","params":{"ad_platform":"Android","value":0.002,"currency":"USD","placement":"admob_interstitial"}}
{"t":5.0,"kind":"event","name":"game_pk_details","params":{"status":0,"topic":"beach"}}
{"t":20.0,"kind":"event","name":"video_reward","params":{"action":1,"reward":"video_item_pk"}}
{"t":20.5,"kind":"event","name":"video_reward","params":{"action":2,"reward":"video_item_pk"}}
{"t":25.0,"kind":"event","name":"video_reward","params":{"action":3,"reward":"video_item_pk"}}
{"t":30.0,"kind":"event","name":"inter_from","params":{"point":"finish_pk","ad_source":"sim","value":0.004,"currency":"USD"}}
{"t":60.0,"kind":"event","name":"game_pk_details","params":{"status":1,"topic":"beach"}}
{"t":150.0,"kind":"event","name":"ad_impression","params":{"ad_platform":"AppLovin","ad_format":"INTER","value":0.004}}
{"t":150.0,"kind":"event","name":"inter_from","params":{"point":"start_pk","ad_source":"sim","value":0.004,"currency":"USD"}}
{"t":180.0,"kind":"event","name":"start_pk_fairy tale","params":{}}
{"t":0.5,"kind":"scene","name":"Loading"}
{"t":1.0,"kind":"event","name":"game_pk_details","params":{"status":0}}
{"t":9.0,"kind":"event","name":"ui_home_show","params":{}}
)";

class ReportTest : public BinaryFixture {};

TEST_F(ReportTest, FiguresAgreeWithAHandCount) {
    const auto in = app::ReadReportInput(Write("t.jsonl", kTrace));
    const auto f = app::Figure(in, 60);
    ASSERT_EQ(f.sessions.size(), 2u);
    const auto& s = f.sessions[0];
    EXPECT_DOUBLE_EQ(s.seconds, 179.9);
    EXPECT_EQ(s.levels, 1);
    EXPECT_EQ(s.interstitials, 3);
    EXPECT_EQ(s.forcedAdsAt, (std::vector<double>{1.9, 29.9, 149.9}));
    EXPECT_EQ(std::tie(s.rewardedTapped, s.rewardedShown, s.rewardedGranted), std::make_tuple(1, 1, 1));
    EXPECT_EQ(f.sessions[1].interstitials, 0);
    EXPECT_EQ(f.sessions[1].lastEvent, "ui_home_show");
    ASSERT_EQ(f.revenue.size(), 2u);
    EXPECT_EQ(f.revenue[0].placement, "admob_interstitial");
    EXPECT_EQ(f.revenue[1].network, "mediation");
    ASSERT_EQ(f.wouldReject.size(), 1u);
    EXPECT_NE(f.wouldReject[0].first.find("start_pk_fairy tale"), std::string::npos);
    ASSERT_EQ(f.lint.size(), 2u);
    EXPECT_NE(f.lint[0].find("at app launch"), std::string::npos) << f.lint[0];
    EXPECT_NE(f.lint[1].find("28.0 s apart"), std::string::npos) << f.lint[1];
}

TEST_F(ReportTest, TheCommandPrintsTheTablesAndDrawsTheChart) {
    Write("t.jsonl", kTrace);
    ASSERT_EQ(Run("report " + (dir_ / "t.jsonl").string() + " --chart " + (dir_ / "ads.png").string()), 0)
        << Read("err.txt");
    const std::string out = Read("out.txt");
    EXPECT_NE(out.find("| trace #1 | 3:00 | 1 | 3 | 1.00 | 1.9 s | min 28 s, mean 74 s | 1 / 1 / 1 |"), std::string::npos)
        << out;
    EXPECT_NE(out.find("| admob | admob_interstitial | 1 | 0.0020 |"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::file_size(dir_ / "ads.png") > 1000);
    EXPECT_EQ(Run("report " + Write("junk.sqlite", std::string("SQLite format 3\0", 16) + "junk").string()), 2);
}

// The collector's secret is a setting: the trace, the log and the dump never show it.
TEST_F(ReportTest, TheCollectorSecretShowsNowhereButTheStore) {
    ASSERT_EQ(Run("--headless " + DataDir() + " --max-seconds 3 --trace " + (dir_ / "run.jsonl").string() +
                  " --set-string AnalyticsSecret=hush-4711 --set-string AnalyticsUrl=http://127.0.0.1:9/mp/collect"
                  " --set-string AnalyticsAppId=app"),
              0);
    const std::string trace = Read("run.jsonl") + Read("err.txt") + Read("out.txt");
    EXPECT_EQ(trace.find("hush-4711"), std::string::npos);
    EXPECT_NE(trace.find("\"AnalyticsSecret\""), std::string::npos);  // the write itself is still traced
    ASSERT_EQ(Run("prefs dump " + DataDir()), 0);
    EXPECT_EQ(Read("out.txt").find("hush-4711"), std::string::npos) << Read("out.txt");
    EXPECT_NE(Read("out.txt").find("AnalyticsSecret"), std::string::npos);
}

}  // namespace
}  // namespace stylora::test
