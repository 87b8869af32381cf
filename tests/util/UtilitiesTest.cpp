/*
 * Pins down two dictionary helpers. The read-only one is a live view over a map it doesn't copy:
 * reads follow the wrapped map, and writes through the view throw. The two-key one nests a map
 * under each first key, where indexing creates a missing inner map but asking for a key does not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "util/MultiKeyDictionary.h"
#include "util/ReadOnlyDictionary.h"

namespace stylora {
namespace {

template <typename Map>
class ReadOnlyDictionaryTest : public ::testing::Test {};
using WrappedMaps = ::testing::Types<std::map<std::string, int>, std::unordered_map<std::string, int>>;
// Runs the typed test once per map type, so the view can't come to rely on sorted keys.
TYPED_TEST_SUITE(ReadOnlyDictionaryTest, WrappedMaps);

TYPED_TEST(ReadOnlyDictionaryTest, ReadsShowLaterChangesOfTheWrappedMap) {
    TypeParam wrapped{{"Bar", 0}};
    const ReadOnlyDictionary view(wrapped);
    ASSERT_EQ(view.Count(), 1u);

    wrapped["Party"] = 2;

    EXPECT_EQ(view.Count(), 2u);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_TRUE(view.ContainsKey("Party"));
    EXPECT_FALSE(view.ContainsKey("Beach"));
    EXPECT_EQ(view["Party"], 2);
    EXPECT_THROW(view["Beach"], std::out_of_range);

    // Starts at a value no entry has, so the 2 below can only come from the lookup.
    int value = -1;
    EXPECT_TRUE(view.TryGetValue("Party", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(view.TryGetValue("Beach", value));

    // A pair matches only when key and value both agree; the right key with 3 in place of 2 isn't
    // contained.
    EXPECT_TRUE(view.Contains({"Party", 2}));
    EXPECT_FALSE(view.Contains({"Party", 3}));
    EXPECT_FALSE(view.Contains({"Beach", 2}));

    // Copied into an ordered map first, so the comparison also holds for the unordered type, whose
    // order isn't fixed.
    std::map<std::string, int> enumerated(view.begin(), view.end());
    EXPECT_EQ(enumerated, (std::map<std::string, int>{{"Bar", 0}, {"Party", 2}}));
    int keys = 0, sum = 0;
    for (const auto& key : view.Keys()) keys += wrapped.contains(key) ? 1 : 0;
    for (int v : view.Values()) sum += v;
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(sum, 2);
}

TEST(ReadOnlyDictionaryWrites, EveryWriteThrowsAndChangesNothing) {
    std::map<std::string, int> wrapped{{"Bar", 0}};
    ReadOnlyDictionary view(wrapped);
    const std::pair<const std::string, int> entry{"Bar", 0};
    const std::pair<std::string, std::function<void()>> writes[] = {
        {"add by key", [&] { view.Add("Beach", 1); }},
        {"add a pair", [&] { view.Add({"Beach", 1}); }},
        {"set by key", [&] { view.Set("Bar", 5); }},
        {"remove by key", [&] { view.Remove("Bar"); }},
        {"remove a pair", [&] { view.Remove(entry); }},
        {"clear", [&] { view.Clear(); }},
    };
    for (const auto& [what, write] : writes) {
        try {
            write();
            // Reached only if the write returned; without it a write that silently did nothing
            // would pass.
            ADD_FAILURE() << what << " did not throw";
        } catch (const NotSupportedError& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only") << what;
        }
        // Compared after each write, so the label names the one that changed the map.
        EXPECT_EQ(wrapped, (std::map<std::string, int>{{"Bar", 0}})) << what;
    }
}

TEST(ReadOnlyDictionaryCopyTo, CopiesFromTheIndexAndRefusesWhatDoesNotFit) {
    const std::map<std::string, int> wrapped{{"Bar", 0}, {"Beach", 1}};
    const ReadOnlyDictionary view(wrapped);
    using Entries = std::vector<std::pair<std::string, int>>;
    const Entries blank(4, {"-", -1});

    Entries target = blank;
    view.CopyTo(target, 1);
    // Two entries from index 1 fill slots 1 and 2, and the slots on either side keep their blanks.
    EXPECT_EQ(target, (Entries{{"-", -1}, {"Bar", 0}, {"Beach", 1}, {"-", -1}}));

    // Index 3 leaves one slot for two entries, and 5 lies beyond the four slots. The fit must be
    // checked before the first write, or slot 3 would already be changed when the copy throws.
    for (std::size_t index : {3u, 5u}) {
        target = blank;
        EXPECT_THROW(view.CopyTo(target, index), std::out_of_range) << index;
        EXPECT_EQ(target, blank) << index;
    }
}

TEST(MultiKeyDictionaryTest, ReadingAnAbsentFirstKeyLeavesAnEmptyInnerMap) {
    MultiKeyDictionary<std::string, int, std::string> looks;

    // This read alone inserts "Party", so the one-key check finds it while the two-key check still
    // fails.
    EXPECT_TRUE(looks["Party"].empty());

    EXPECT_EQ(looks.Count(), 1u);
    EXPECT_TRUE(looks.ContainsKey("Party"));
    EXPECT_FALSE(looks.ContainsKey("Party", 6));
}

TEST(MultiKeyDictionaryTest, ContainsKeyNeedsBothKeysAndCreatesNothing) {
    MultiKeyDictionary<std::string, int, std::string> looks;
    looks["Party"][6] = "Party6";

    EXPECT_TRUE(looks.ContainsKey("Party", 6));
    EXPECT_FALSE(looks.ContainsKey("Party", 5));
    EXPECT_FALSE(looks.ContainsKey("Beach", 6));

    // Still 1: the failed lookups of "Beach" and of 5 added nothing.
    EXPECT_EQ(looks.Count(), 1u);
    EXPECT_FALSE(looks.ContainsKey("Beach"));
    EXPECT_EQ(looks["Party"].at(6), "Party6");
}

}  // namespace
}  // namespace stylora
