#include <gtest/gtest.h>

#include <string>

#include "platform/delivery/Measurement.h"

namespace stylora::delivery {
namespace {

QueuedEvent Event(int64_t seq, std::string name = "level_up", bool consent = true) {
    QueuedEvent e;
    e.seq = seq;
    e.sessionId = 1700000000;
    e.timestampMicros = 1700000000000000 + seq;
    e.engagementMsec = 5;
    e.consentGranted = consent;
    e.name = std::move(name);
    e.params = {{"level", seq}};
    return e;
}

const std::string kInstall(32, 'a');

TEST(MeasurementTest, BatchesStopAtTwentyFiveEventsAtTheSizeLimitAndAtAConsentChange) {
    std::vector<QueuedEvent> many;
    for (int i = 1; i <= 26; ++i) many.push_back(Event(i));
    auto batch = Measurement::Build(kInstall, many);
    ASSERT_EQ(batch.seqs.size(), 25u);
    EXPECT_EQ(batch.seqs.back(), 25);
    EXPECT_TRUE(Measurement::Check(batch.body).All().empty());

    // Twenty-five events of 5 kB each would pass 130 kB: the body stops short of it.
    std::vector<QueuedEvent> big;
    for (int i = 1; i <= 25; ++i) {
        QueuedEvent e = Event(i);
        for (int p = 0; p < 20; ++p) e.params["p" + std::to_string(p)] = std::string(100, 'x');
        for (int p = 0; p < 3; ++p) e.params["q" + std::to_string(p)] = std::string(2000, 'y');  // cut to 100
        big.push_back(e);
    }
    big[0].params["huge"] = std::string(200000, 'z');
    batch = Measurement::Build(kInstall, big);
    EXPECT_LT(batch.body.size(), Measurement::kMaxBodyBytes);
    EXPECT_FALSE(batch.seqs.empty());
    EXPECT_TRUE(Measurement::Check(batch.body).All().empty());

    std::vector<QueuedEvent> mixed{Event(1), Event(2), Event(3, "level_up", false), Event(4)};
    batch = Measurement::Build(kInstall, mixed);
    EXPECT_EQ(batch.seqs, (std::vector<int64_t>{1, 2}));
    const auto body = nlohmann::json::parse(batch.body);
    EXPECT_EQ(body["consent"]["ad_user_data"], "GRANTED");
    EXPECT_EQ(body["app_instance_id"], kInstall);
}

TEST(MeasurementTest, ABodyOfManyLongEventsIsSplitSoThatEachFits) {
    std::vector<QueuedEvent> queue;
    for (int i = 1; i <= 60; ++i) {
        QueuedEvent e = Event(i);
        for (int p = 0; p < 22; ++p) e.params["param_" + std::to_string(p)] = std::string(100, 'v');
        queue.push_back(e);
    }
    size_t sent = 0;
    while (sent < queue.size()) {
        const std::vector<QueuedEvent> rest(queue.begin() + static_cast<long>(sent), queue.end());
        const auto batch = Measurement::Build(kInstall, rest);
        ASSERT_FALSE(batch.seqs.empty());
        EXPECT_LE(batch.seqs.size(), Measurement::kMaxEventsPerRequest);
        EXPECT_LT(batch.body.size(), Measurement::kMaxBodyBytes);
        EXPECT_EQ(batch.seqs.front(), rest.front().seq);  // nothing skipped
        sent += batch.seqs.size();
    }
}

TEST(MeasurementTest, NamesAreMadeSafeAndTheGamesOwnNameTravelsAlong) {
    struct Case {
        const char* raw;
        const char* sent;
    } cases[] = {
        {"start_pk_fairy tale", "start_pk_fairy_tale"},
        {"video_reward", "video_reward"},
        {"1st_game", "e_1st_game"},
        {"firebase_open", "x_firebase_open"},
        {"a_name_that_is_much_longer_than_forty_characters_allowed", "a_name_that_is_much_longer_than_forty_ch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Measurement::SafeName(c.raw), c.sent);
        const auto batch = Measurement::Build(kInstall, {Event(7, c.raw)});
        const auto event = nlohmann::json::parse(batch.body)["events"][0];
        EXPECT_EQ(event["name"], c.sent);
        EXPECT_EQ(event["params"].contains(Measurement::kRawNameParam), std::string(c.raw) != c.sent);
        EXPECT_EQ(event["params"][Measurement::kSeqParam], 7);
        EXPECT_TRUE(Measurement::CheckEvent(event).empty());
    }
}

TEST(MeasurementTest, TheCollectorsCheckNamesEveryBrokenRule) {
    nlohmann::json events = nlohmann::json::array();
    for (int i = 0; i < 26; ++i) events.push_back({{"name", "ok"}, {"params", nlohmann::json::object()}});
    events[0]["name"] = "bad name";
    events[1]["params"]["v"] = std::string(101, 'x');
    for (int p = 0; p < 26; ++p) events[2]["params"]["p" + std::to_string(p)] = 1;
    const auto found = Measurement::Check(nlohmann::json{{"app_instance_id", "xyz"}, {"events", events}}.dump());
    EXPECT_TRUE(found.refused());
    const auto problems = found.All();
    std::string all;
    for (auto& p : problems) all += p + "\n";
    for (const char* expected : {"app_instance_id", "26 events", "\"bad name\"", "over 100", "26 parameters"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
}

}  // namespace
}  // namespace stylora::delivery
