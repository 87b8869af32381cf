/*
 * Pins down the JSON text of a player record in both directions. Writing is checked against exact
 * text, because key order and spacing are part of the stored form, and reading is checked for what
 * happens to absent, mistyped, oversized and malformed input. FromJson reports whether the text
 * was a record at all, how many values had the wrong type and the paths of the first few. A bad
 * value costs only itself, while text that is no record changes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayerData.h"

namespace stylora {
namespace {

TEST(PlayerDataJson, FreshRecordHasTheStoredFormExactly) {
    PlayerData data;
    EXPECT_EQ(data.ToJson(),
              R"({"level":1,"level_live":1,"fillNewMode":0,"unlockTopics":[],"unlockRewards":[],"skins":[],)"
              R"("danceId":[],"ListPlayerSkins":[],"ListSkinOrders":[],"idCharBg":-1,"countSkinReward":0,)"
              R"("idCharReward":4,"idRewardCur":0,"skinsViewBundle":[]})");
}

TEST(PlayerDataJson, NestedRecordsKeepTheirFieldOrderAndRoundTrip) {
    PlayerData data;
    data.level = 7;
    // The arguments are topic, character and name, but the text puts idChar first: {1, 2,
    // "Beach3"} is stored as idChar 2, idTopic 1. Swapping either order would mix up the two ids.
    data.unlockTopics = {{1, 2, "Beach3"}};
    data.skins = {"", "Bar1/Shirt"};
    data.danceId = {2, 5};
    PlayerSkins look;
    look.idDance = 3;
    look.skins = {"Party6/Hair"};
    data.ListPlayerSkins = {look};
    data.ListSkinOrders = {{4, 1}};
    const std::string text = data.ToJson();
    EXPECT_NE(text.find(R"("unlockTopics":[{"idChar":2,"idTopic":1,"nameTopic":"Beach3"}])"), std::string::npos);
    EXPECT_NE(text.find(R"("ListPlayerSkins":[{"idDance":3,"skins":["Party6/Hair"]}])"), std::string::npos);
    EXPECT_NE(text.find(R"("ListSkinOrders":[{"idTopic":4,"idSkin":1}])"), std::string::npos);
    // No string in this record contains a space, so any space found would come from the
    // formatting.
    EXPECT_EQ(text.find(' '), std::string::npos);

    PlayerData back;
    // A value unlike both the default and the stored 7, so the comparison fails if loading does
    // not overwrite it.
    back.level = 99;
    EXPECT_TRUE(back.FromJson(text).parsed);
    EXPECT_EQ(back, data);
}

// A record stored before looks kept their score: it loads with no score on
// any look and is written back byte for byte; a scored look keeps its score.
TEST(PlayerDataJson, LooksStoredBeforeScoresLoadUnscoredAndStoreUnchanged) {
    const std::string before =
        R"({"level":3,"level_live":1,"fillNewMode":2,"unlockTopics":[],"unlockRewards":[{"idChar":4,"idTopic":1,)"
        R"("nameTopic":"Beach4"}],"skins":["Beach1/Hair","Bar2/Shirt","Beach1/Skirts","Beach1/Shoes","Bar2/Hat",)"
        R"("Beach1/Face"],"danceId":[2],"ListPlayerSkins":[{"idDance":2,"skins":["Beach1/Hair","Bar2/Shirt",)"
        R"("Beach1/Skirts","Beach1/Shoes","Bar2/Hat","Beach1/Face"]}],"ListSkinOrders":[{"idTopic":1,"idSkin":1}],)"
        R"("idCharBg":0,"countSkinReward":2,"idCharReward":4,"idRewardCur":0,"skinsViewBundle":[]})";
    PlayerData data;
    const auto read = data.FromJson(before);
    ASSERT_TRUE(read.parsed);
    EXPECT_TRUE(read.wrongTyped.empty());
    ASSERT_EQ(data.ListPlayerSkins.size(), 1u);
    // An absent score is read as kNoScore, and a look with kNoScore is written without the key,
    // which is what keeps the text below identical.
    EXPECT_EQ(data.ListPlayerSkins[0].score, PlayerSkins::kNoScore);
    EXPECT_EQ(data.ToJson(), before);

    data.ListPlayerSkins[0].score = 4;
    // Passing an element of the same vector is allowed: push_back copies it correctly even when
    // the vector has to grow.
    data.ListPlayerSkins.push_back(data.ListPlayerSkins[0]);
    data.ListPlayerSkins[1].score = 0;
    const std::string scored = data.ToJson();
    EXPECT_NE(scored.find(R"("Bar2/Hat","Beach1/Face"],"score":4})"), std::string::npos) << scored;
    PlayerData back;
    ASSERT_TRUE(back.FromJson(scored).parsed);
    EXPECT_EQ(back.ListPlayerSkins[0].score, 4);
    EXPECT_EQ(back.ListPlayerSkins[1].score, 0) << "no fitting pick is a score, not an absent one";
}

TEST(PlayerDataJson, MissingKeysTakeConstructorDefaults) {
    PlayerData data;
    // Set away from the defaults on purpose. The text names neither key, so both must fall back to
    // the constructor's values, 1 and an empty list, rather than keep these.
    data.level = 5;
    data.skinsViewBundle = {{1, 1}};
    auto read = data.FromJson(R"({"fillNewMode":2})");
    EXPECT_TRUE(read.parsed);
    EXPECT_TRUE(read.wrongTyped.empty());
    EXPECT_EQ(data.fillNewMode, 2);
    EXPECT_EQ(data.level, 1);
    EXPECT_TRUE(data.skinsViewBundle.empty());
    EXPECT_EQ(data.idCharBg, -1);
}

TEST(PlayerDataJson, WrongTypedValuesKeepTheirDefaultAndTheRestLoads) {
    struct Case {
        const char* text;
        const char* wrongKey;
    };
    // In turn: text for a number, a fraction, a number too large for an int, text for a list, a
    // bad field inside a list item and an item that is no object. The bad value stands before
    // fillNewMode, so loading that key shows that reading went on.
    const Case cases[] = {
        {R"({"level":"three","fillNewMode":2})", "level"},
        {R"({"level":2.5,"fillNewMode":2})", "level"},
        {R"({"level":99999999999,"fillNewMode":2})", "level"},
        {R"({"skins":"Bar1/Hair","fillNewMode":2})", "skins"},
        {R"({"unlockRewards":[{"idChar":"x","idTopic":3,"nameTopic":"School6"}],"fillNewMode":2})",
         "unlockRewards[0].idChar"},
        {R"({"ListPlayerSkins":[7],"fillNewMode":2})", "ListPlayerSkins[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerData data;
        auto read = data.FromJson(c.text);
        ASSERT_TRUE(read.parsed);
        ASSERT_EQ(read.wrongTyped.size(), 1u);
        EXPECT_EQ(read.wrongTyped[0], c.wrongKey);
        EXPECT_EQ(data.fillNewMode, 2);
        EXPECT_EQ(data.level, 1);
    }
    PlayerData data;
    data.FromJson(R"({"unlockRewards":[{"idChar":"x","idTopic":3,"nameTopic":"School6"}]})");
    ASSERT_EQ(data.unlockRewards.size(), 1u);
    // The item is kept with its good fields and only the bad idChar falls back to 0; dropping the
    // whole item would lose the unlock.
    EXPECT_EQ(data.unlockRewards[0], TopicUnlock(3, 0, "School6"));
}

// The text is written without a tree: strings that need escaping, other
// scripts and bytes that are not UTF-8 come out as nlohmann's dump writes them.
TEST(PlayerDataJson, StringsAreWrittenAsTheJsonLibraryWritesThem) {
    PlayerData data;
    // The control characters need an explicit length as they come from a raw buffer. In the other
    // strings a space or the closing quote ends each hex escape, since C++ would take a following
    // hex digit as part of it.
    data.skins = {"Party6/Hair", "", "say \"hi\"", "back\\slash", "line\nbreak\ttab", std::string("\x01\x1f", 2),
                  "caf\xc3\xa9 \xf0\x9f\x91\x97", "bad \xff byte", "del \x7f"};
    const std::string text = data.ToJson();
    // The arguments ask for no indentation, leave non-ASCII text unescaped and replace invalid
    // UTF-8 instead of throwing.
    const std::string skins = nlohmann::ordered_json(data.skins).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    EXPECT_NE(text.find("\"skins\":" + skins + ",\"danceId\""), std::string::npos) << text;
    PlayerData read;
    ASSERT_TRUE(read.FromJson(text).parsed);
    EXPECT_EQ(read.skins[4], "line\nbreak\ttab");
    // The invalid byte does not survive a round trip: it is stored as U+FFFD, the three bytes EF
    // BF BD, and read back as that.
    EXPECT_EQ(read.skins[7], "bad \xef\xbf\xbd byte");
}

TEST(PlayerDataJson, NullStringReadsAsEmpty) {
    PlayerData data;
    // The null still takes its place in the list, so the entries after it keep their index.
    data.FromJson(R"({"skins":[null,"Bar1/Shirt"]})");
    EXPECT_EQ(data.skins, (std::vector<std::string>{"", "Bar1/Shirt"}));
}

TEST(PlayerDataJson, TextThatIsNoRecordLeavesTheRecordAlone) {
    // Only the first text is broken JSON. The others are valid but are not objects, and they too
    // must be refused before any field is reset, so level stays 8.
    for (const char* text : {"{not json", "[1,2]", "42", "\"level\""}) {
        SCOPED_TRACE(text);
        PlayerData data;
        data.level = 8;
        EXPECT_FALSE(data.FromJson(text).parsed);
        EXPECT_EQ(data.level, 8);
    }
}

TEST(PlayerDataJson, TheStoredKeysAreTheDescribedMembersInTheirOrder) {
    std::vector<std::string> described;
    ForEachMember<PlayerData>([&](auto member) { described.emplace_back(member.name); });
    std::vector<std::string> stored;
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and hide a wrong order.
    const auto doc = nlohmann::ordered_json::parse(PlayerData().ToJson());
    for (auto& [key, value] : doc.items()) stored.push_back(key);
    EXPECT_EQ(stored, described);
    // A new member changes this count as well as the exact text expected of a fresh record.
    EXPECT_EQ(described.size(), 14u);
}

TEST(PlayerDataJson, NumbersThatDoNotFitAnIntKeepTheDefault) {
    // These lie just past the limits of int, or at and beyond those of 64-bit integers. Narrowing
    // without a range check could let them through as ordinary values: 18446744073709551615 cut to
    // 32 bits would read as -1.
    for (const char* number : {"18446744073709551615", "9223372036854775808", "2147483648", "-2147483649",
                               "-9223372036854775808"}) {
        SCOPED_TRACE(number);
        PlayerData data;
        auto read = data.FromJson(std::string(R"({"level":)") + number + R"(,"fillNewMode":2})");
        EXPECT_EQ(read.wrongTyped, std::vector<std::string>{"level"});
        EXPECT_EQ(read.wrongTypedCount, 1u);
        EXPECT_EQ(data.level, 1);
        EXPECT_EQ(data.fillNewMode, 2);
    }
    // The smallest int is written as a subtraction because 2147483648 on its own does not fit an
    // int. Both limits must load as they are.
    for (int edge : {2147483647, -2147483647 - 1}) {
        PlayerData data;
        EXPECT_EQ(data.FromJson(R"({"level":)" + std::to_string(edge) + "}").wrongTypedCount, 0u);
        EXPECT_EQ(data.level, edge);
    }
}

TEST(PlayerDataJson, ManyWrongTypedItemsAreCountedAndOnlyTheFirstNamed) {
    std::string text = R"({"danceId":[)";
    for (int i = 0; i < 300000; ++i) text += i ? ",\"x\"" : "\"x\"";
    text += "]}";
    PlayerData data;
    auto read = data.FromJson(text);
    EXPECT_EQ(read.wrongTypedCount, 300000u);
    // Just three paths are kept however many items fail, so the report stays small while
    // wrongTypedCount gives the full number.
    EXPECT_EQ(read.wrongTyped, (std::vector<std::string>{"danceId[0]", "danceId[1]", "danceId[2]"}));
    // Mistyped items are not dropped; each still fills its place in the list.
    EXPECT_EQ(data.danceId.size(), 300000u);
}

}  // namespace
}  // namespace stylora
