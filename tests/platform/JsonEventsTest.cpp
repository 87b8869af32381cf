/*
 * Checks that the project's JSON reader and nlohmann's agree about the same text. ReadBothWays
 * runs a text through both and reports, for each, whether it was taken and what was read;
 * ExpectSameReads compares the two answers with each other and with the expected verdict. One test
 * feeds it a table of odd texts, the other feeds it a serialized player record cut off at each
 * possible length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "support/JsonEventLog.h"

namespace stylora {
namespace {

using testing::ReadBothWays;

// The input spelled out with its unprintable bytes in hex, for failure messages.
std::string Shown(const std::string& text) {
    // Only the first 120 bytes are spelled out, which keeps messages short for cases such as the
    // 200000 nested brackets.
    std::string shown;
    // Each byte is taken as unsigned so that c >> 4 stays an index from 0 to 15: 0xE2 gives 'E'
    // and then '2', shown as \xE2. As a negative char it would index outside the digits.
    for (const unsigned char c : text.substr(0, 120)) {
        if (c >= 0x20 && c < 0x7F) shown += static_cast<char>(c);
        else shown += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
    }
    return text.size() > 120 ? shown + "... (" + std::to_string(text.size()) + " bytes)" : shown;
}

// The trace puts the text into the message of each failed check below, since one test sends many
// texts through the same three lines.
void ExpectSameReads(const std::string& text, bool taken) {
    SCOPED_TRACE(Shown(text));
    const auto reads = ReadBothWays(text);
    // A mismatch here blames the expected value in the table; the next check then tells separately
    // whether the two readers disagree.
    EXPECT_EQ(reads.theirsTook, taken) << "the table is wrong about nlohmann";
    EXPECT_EQ(reads.oursTook, reads.theirsTook);
    // This is compared for refused texts too, so whatever both readers report for a text they
    // refuse has to match as well.
    EXPECT_EQ(reads.ours, reads.theirs);
}

struct Case {
    // A std::string rather than a C string, because some cases carry a NUL byte in the middle.
    std::string text;
    bool taken;
};

TEST(JsonEvents, ReadsTrickyTextsAsNlohmannDoes) {
    using namespace std::string_literals;
    // Texts with a NUL byte need the s suffix: without it "{}\0 ignored" would end at the NUL and
    // become plain "{}". Among the numbers, too large is refused while too small is taken: 1e309
    // fails, 1e-400 passes. The written exponent alone does not decide, as the leading zeros
    // before e330 bring that value back into range. 308 nines stay just under 1e308 and fit, while
    // 309 nines exceed the largest double, about 1.8e308.
    const std::vector<Case> cases = {
        // Escapes and surrogate pairs.
        {R"(["a\"b\\c\/d\b\f\n\r\t"])", true},
        {R"(["\u00e9\u4E2D\ud83d\ude00 \uDBFF\uDFFF"])", true},
        {R"(["x\u0000y"])", true},
        {R"(["\ud83d"])", false},
        {R"(["\ude00"])", false},
        {R"(["\ud83dx"])", false},
        {R"(["\ud83d\u0041"])", false},
        {R"(["\ud83d\n"])", false},
        {R"(["\u00e"])", false},
        {R"(["\uZZZZ"])", false},
        {R"(["\x"])", false},
        {R"(["\)", false},
        {R"({"\u006cevel":2})", true},
        // UTF-8, valid and not.
        {"[\"\xE2\x82\xAC \xF0\x9F\x98\x80 \xC3\xA9 \x7F\"]", true},
        {"[\"\xC0\x80\"]", false},
        {"[\"\xC1\xBF\"]", false},
        {"[\"\xE0\x9F\xBF\"]", false},
        {"[\"\xED\xA0\x80\"]", false},
        {"[\"\xF0\x8F\xBF\xBF\"]", false},
        {"[\"\xF4\x90\x80\x80\"]", false},
        {"[\"\xF5\x80\x80\x80\"]", false},
        {"[\"\x80\"]", false},
        {"[\"\xE2\x82\"]", false},
        {"[\"\xE2\x82", false},
        {"[\"\x01\"]", false},
        {"[\"a\tb\"]", false},
        {"{\"\xFF\":1}", false},
        // Numbers: grammar, 64-bit edges, and too big for a double.
        {"[0,-0,1,-1,10,2147483647,2147483648,-2147483649]", true},
        {"[9223372036854775807,9223372036854775808,18446744073709551615,18446744073709551616]", true},
        {"[-9223372036854775808,-9223372036854775809,-18446744073709551616]", true},
        {"[1.5,-0.0,1e5,1E+5,1e-5,0e0,0.000001]", true},
        {"[1e308,1.7976931348623157e308,-1.7976931348623157e308,1e-400,-1e-400,0e99999]", true},
        {"[1e309]", false},
        {"[-1e309]", false},
        {"[1.7976931348623159e308]", false},
        {"[0.0000000000000000000000000001e330]", true},
        {"[0.0000000000000000000000000001e340]", false},
        {"[123456789e-335,1e99999999999999999999999999]", false},
        {"[1e-99999999999999999999999999]", true},
        {"[" + std::string(308, '9') + "]", true},
        {"[" + std::string(309, '9') + "]", false},
        {"[-" + std::string(400, '1') + "]", false},
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[+1]", false},
        {"[1e]", false},
        {"[1e+]", false},
        {"[-]", false},
        {"[-a]", false},
        {"[1a]", false},
        {"[0x10]", false},
        {"[Infinity,NaN]", false},
        // Literals and structure.
        {"[true,false,null]", true},
        {"[tru]", false},
        {"[nulll]", false},
        {"[True]", false},
        {R"({"a":1,"a":{"b":[{"c":null},[]]},"":""})", true},
        {R"({"a":1,})", false},
        {"[1,]", false},
        {"[,1]", false},
        {R"({"a" 1})", false},
        {R"({"a":})", false},
        {"{1:2}", false},
        {"{'a':1}", false},
        {"[1 2]", false},
        {"[1}", false},
        {R"({"a":1])", false},
        {"[/*note*/1]", false},
        // The whole text: one value, a byte-order mark, a NUL byte ending it.
        {"", false},
        {" \t\r\n", false},
        {"1", true},
        {R"("x")", true},
        {"\t\r\n {} \n", true},
        {"\f{}", false},
        {"{} x", false},
        {"{}{}", false},
        {"{}\0 ignored after the NUL"s, true},
        {"[1,\0]"s, false},
        {"\0"s, false},
        {"\xEF\xBB\xBF{}", true},
        {"\xEF\xBB{}", false},
        {"\xEF", false},
        {" \xEF\xBB\xBF{}", false},
        // Deep nesting, closed and not.
        {std::string(100000, '[') + std::string(100000, ']'), true},
        {std::string(100000, '[') + std::string(99999, ']'), false},
        {std::string(5000, '[') + "{\"a\":" + std::string(5000, '[') + "1" + std::string(5000, ']') + "}" + std::string(5000, ']'), true},
    };
    for (const Case& c : cases) ExpectSameReads(c.text, c.taken);
}

TEST(JsonEvents, EveryTruncationOfAStoredRecordReadsAsNlohmannDoes) {
    PlayerData data;
    data.level = -12;
    // Quotes, a newline, two-byte and four-byte characters and an empty string, so that the cuts
    // below also land inside escapes and inside UTF-8 sequences.
    data.skins = {"Party6/Hair", "caf\xC3\xA9 \"quoted\"\n", "\xF0\x9F\x98\x80", ""};
    data.ListPlayerSkins = {{3, {"Beach3/Shirt", "Bar1/Shoes"}, 5}, {0, {}, PlayerSkins::kNoScore}};
    data.ListSkinOrders = {{1, 2}};
    // The added space lets the loop reach the cut that lacks just the last character of the JSON.
    // With 100 characters of JSON the text has 101, and n runs from 0 to 99.
    const std::string text = data.ToJson() + " ";
    // The whole text has to be accepted first; otherwise the refusals below would prove nothing
    // about the cuts.
    ASSERT_TRUE(ReadBothWays(text).oursTook);
    for (size_t n = 0; n + 1 < text.size(); ++n) ExpectSameReads(text.substr(0, n), false);
}

}  // namespace
}  // namespace stylora
