/*
 * Checks the comment feed, its rows and the counting number label on small scenes built by hand in
 * a Harness engine instead of the real game. Row and Feed build the objects and wire the component
 * fields themselves; the tests then step time and read back texts, positions and active flags.
 * Counting does the same for one label and keeps the texts it passes through, so a test can check
 * the number of steps as well as the end value. Time moves when the harness is stepped, so a
 * result due later needs Seconds, Frames or Run first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "live/CommentItem.h"
#include "live/CommentLike.h"
#include "live/NumberCounter.h"
#include "live/NumberCounterUpdater.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace stylora::test {
namespace {

// Rows and feeds keep pointers to these, so they live at namespace scope and outlast each test's
// engine. Each list gets just one of them, which leaves a pick from the list a single possible
// result.
Sprite fan, emoji;

CommentItem* Row(Engine& e, SceneObject* feed, float y) {
    SceneObject* row = e.CreateObject("Row", feed);
    row->localPosition = {-12, y};
    auto* item = row->AddComponent<CommentItem>();
    item->bg = row;
    item->imgIcon = e.CreateObject("Icon", row)->AddComponent<Image>();
    // Pointers to the three fields, so that one loop can both create the images and store them in
    // the item.
    Image** places[] = {&item->iconEmoij1, &item->iconEmoij2, &item->iconEmoij3};
    for (Image** place : places) *place = e.CreateObject("Emoji", row)->AddComponent<Image>();
    item->txtComment = e.CreateObject("Comment", row)->AddComponent<Text>();
    item->txtAmountLike = e.CreateObject("Likes", row)->AddComponent<Text>();
    return item;
}

// A feed of four rows; the first starts at topY, the rest one place apart below it.
CommentLike* Feed(Engine& e, float topY) {
    // Created inactive and switched on at the end, so the feed first runs with its lists and rows
    // complete.
    SceneObject* o = e.CreateObject("Comment", e.CreateObject("Show"), false);
    auto* feed = o->AddComponent<CommentLike>();
    feed->listItemLikes = {{"Slay"}, {"Cute"}, {"Wow"}};
    feed->listIconFan = {&fan};
    feed->listIconEmoij = {&emoji};
    // With topY 85 the rows stand at 85, 0, -85 and -170.
    for (int i = 0; i < 4; ++i) feed->listItemComment.push_back(Row(e, o, topY - 85.f * static_cast<float>(i)));
    o->SetActive(true);
    return feed;
}

// One move adds 85: a row from 85 lands on 170 and wraps, a row from 84.9 lands on 169.9 and stays
// first. After the wrapping move the last row is at -85, so the wrapped one goes one place below
// it, to -170.
TEST(CommentFeed, TheTopRowWrapsOnlyAtExactly170) {
    EXPECT_TRUE(CommentLike::ReachedTop(170));
    EXPECT_FALSE(CommentLike::ReachedTop(169.9f));
    const struct {
        float topY;
        bool wraps;
    } cases[] = {{85, true}, {84.9f, false}};
    for (const auto& c : cases) {
        Harness h;
        CommentLike* feed = Feed(h.engine(), c.topY);
        CommentItem* first = feed->listItemComment[0];
        SceneObject* top = first->object();
        // One move of 85 and the 3 s wait; the wrap test has just run and the next move begun.
        h.Seconds(3.1f);
        EXPECT_EQ(feed->listItemComment.back() == first, c.wraps) << c.topY;
        // The wrapped row is moved to the back of the list, neither dropped nor doubled.
        EXPECT_EQ(feed->listItemComment.size(), 4u);
        const float from = c.wraps ? -170 : c.topY + 85;  // where the next move starts
        EXPECT_FLOAT_EQ(top->anchoredPosition().x, -12);
        // The next move has run for about 0.1 s, so the row may be a little above its start but
        // less than 20.
        EXPECT_GE(top->localPosition.y, from) << c.topY;
        EXPECT_LT(top->localPosition.y, from + 20) << c.topY;
        EXPECT_FALSE(feed->listItemComment[1]->txtComment->text.empty());
    }
}

// The number of emoji varies from call to call, so the test draws 300 rows and checks each against
// the like range for its count.
TEST(CommentFeed, MoreEmojiMeanMoreLikes) {
    Harness h;
    SceneObject* feed = h.engine().CreateObject("Feed");
    CommentItem* row = Row(h.engine(), feed, 0);
    int seen[4] = {};
    for (int i = 0; i < 300; ++i) {
        row->SetContent("Love it", {&emoji}, {&fan});
        // Adds up three flags, giving 0 to 3. The assertion below rules out 0 before the sum is
        // used as an index.
        const int shown = row->iconEmoij1->object()->activeSelf() + row->iconEmoij2->object()->activeSelf() +
                          row->iconEmoij3->object()->activeSelf();
        const int likes = std::stoi(row->txtAmountLike->text);
        ASSERT_GE(shown, 1);
        ++seen[shown];
        // The emoji shown are always the first ones.
        EXPECT_TRUE(row->iconEmoij1->object()->activeSelf());
        if (shown == 3) {
            EXPECT_TRUE(row->iconEmoij2->object()->activeSelf());
        }
        // Indexed by the emoji shown; entry 0 is a filler. Two emoji, for example, must come with
        // 300 to 699 likes.
        const int lo[] = {0, 100, 300, 700}, hi[] = {0, 149, 699, 999};
        EXPECT_GE(likes, lo[shown]);
        EXPECT_LE(likes, hi[shown]);
    }
    EXPECT_EQ(row->txtComment->text, "Love it");
    EXPECT_EQ(row->imgIcon->sprite, &fan);
    // Equal chances would give about 100 rows for each count, so 50 leaves wide room for luck.
    for (int k = 1; k <= 3; ++k) EXPECT_GT(seen[k], 50) << k;
}

// Each text a counting label writes, frame by frame.
struct Counting {
    // Declared first, so the engine exists before the constructor body makes the label in it. The
    // two pointers below belong to that engine.
    Harness h;
    Text* label = nullptr;
    NumberCounter* counter = nullptr;
    std::vector<std::string> writes;
    Counting() {
        SceneObject* o = h.engine().CreateObject("Label");
        label = o->AddComponent<Text>();
        label->text.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) on that at -O3
        counter = o->AddComponent<NumberCounter>();
    }
    // Compares the text around each single frame. A text written by Value() itself, before Run, is
    // not seen here, so the tests add it to the front of writes.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Harness::kFrame) {
            const std::string before = label->text;
            h.Frames(1);
            if (label->text != before) writes.push_back(label->text);
        }
    }
};

// 4000 / 30 is rounded up to a step of 134. After 29 steps the label shows 3,886, and the
// thirtieth stops at 4,000 instead of going on to 4,020.
TEST(NumberCounterTest, CountsToAnyValueInThirtyStepsWithGroupSeparators) {
    Counting c;
    c.counter->Value(4000);
    c.writes.insert(c.writes.begin(), c.label->text);  // the first step is written at once
    c.Run(1.5f);
    ASSERT_EQ(c.writes.size(), 30u);
    EXPECT_EQ(c.writes[0], "134");
    EXPECT_EQ(c.writes[28], "3,886");
    EXPECT_EQ(c.writes[29], "4,000");
    EXPECT_EQ(c.counter->Value(), 4000);
}

// A difference of 10 is less than 30 steps, so the step is one whole unit and the count takes 10
// writes, not 30.
TEST(NumberCounterTest, SmallCountsStepByOneUpAndDownAndTheSameValueWritesNothing) {
    const struct {
        int from, to;
        size_t writes;
        const char* first;
    } cases[] = {{0, 10, 10, "1"}, {10, 0, 10, "9"}, {7, 7, 0, "7"}};
    for (const auto& c : cases) {
        Counting k;
        // Sets the start of the count; the label is set by hand on the next line to match it.
        k.counter->SetStoredValue(c.from);
        k.label->text = std::to_string(c.from);
        k.counter->Value(c.to);
        // For 7 to 7 the label is unchanged after Value(), so nothing is added and the expected
        // number of writes stays 0.
        if (k.label->text != std::to_string(c.from)) k.writes.insert(k.writes.begin(), k.label->text);
        k.Run(1.5f);
        EXPECT_EQ(k.writes.size(), c.writes) << c.from << " to " << c.to;
        if (c.writes) {
            EXPECT_EQ(k.writes.front(), c.first);
        }
        EXPECT_EQ(k.label->text, std::to_string(c.to));
    }
}

TEST(NumberCounterTest, ANewValueRestartsFromTheValueGivenBeforeNotFromTheLabel) {
    Counting c;
    c.counter->Value(3000);
    c.Run(0.3f);  // the label is part way
    c.counter->Value(6000);
    // Restarted from 3000: the first step is 3000 + 3000/30.
    EXPECT_EQ(c.label->text, "3,100");
    c.Run(1.5f);
    EXPECT_EQ(c.label->text, "6,000");
}

// Empty text, trailing letters, a number too big for an int and a decimal must all leave the
// counter at 0, with no partial reading such as 12 from "12a".
TEST(NumberCounterTest, TheUpdaterFeedsTypedIntegersAndIgnoresTheRest) {
    Counting c;
    Text* input = c.h.engine().CreateObject("Input")->AddComponent<Text>();
    auto* updater = c.h.engine().CreateObject("Updater")->AddComponent<NumberCounterUpdater>();
    updater->NumberCounter = c.counter;
    updater->InputField = input;
    for (const char* bad : {"", "12a", "99999999999", "1.5"}) {
        input->text = bad;
        updater->SetValue();
        EXPECT_EQ(c.counter->Value(), 0) << bad;
    }
    input->text = "300";
    updater->SetValue();
    // The counter reports its target at once, while the label still has to count up to it.
    EXPECT_EQ(c.counter->Value(), 300);
    c.Run(1.5f);
    EXPECT_EQ(c.label->text, "300");
}

}  // namespace
}  // namespace stylora::test
