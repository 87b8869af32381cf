/*
 * Holds the topics' colour sets, the small colour helpers and the reading of look-set names. A
 * name such as "Party6" is taken apart twice: TopicOfLookSet uses its letters to find the palette
 * index, and LookSetNumber its closing digits. The table is built on first use and only read after
 * that, and its order defines the topic numbers.
 */
#include "art/Palette.h"

#include <cctype>
#include <string>

namespace stylora::art {
namespace {

const std::array<Palette, kTopicCount>& Palettes() {
    // The position of an entry is its topic number, so reordering changes what TopicPalette
    // returns and breaks the special case for index 4 below.
    static const std::array<Palette, kTopicCount> palettes = {{
        {"Bar", Hex(0x2a1446), Hex(0x7b2d6e), Hex(0xd6336c), Hex(0x8e44ad), Hex(0xf7c948), Hex(0xf3d9fa), Hex(0x1b0b2e),
         {Hex(0xd6336c), Hex(0x1f1f3a), Hex(0xb197fc), Hex(0xf7c948), Hex(0xe64980)},
         {Hex(0x2b1a12), Hex(0x8a2be2), Hex(0xc92a2a)}},
        {"Beach", Hex(0x74c0fc), Hex(0xfff3bf), Hex(0x22b8cf), Hex(0xff8787), Hex(0xffd43b), Hex(0xfff9db), Hex(0x0b7285),
         {Hex(0xff6b6b), Hex(0x3bc9db), Hex(0xffd43b), Hex(0x69db7c), Hex(0xffa94d)},
         {Hex(0xf4d58d), Hex(0xe8590c), Hex(0x5c3d2e)}},
        {"Party", Hex(0xf783ac), Hex(0xffdeeb), Hex(0xf06595), Hex(0x9775fa), Hex(0x63e6be), Hex(0xfff0f6), Hex(0x862e9c),
         {Hex(0xf06595), Hex(0x9775fa), Hex(0x4dabf7), Hex(0xffe066), Hex(0x63e6be)},
         {Hex(0xff8fab), Hex(0xfcc419), Hex(0x3b2314)}},
        {"School", Hex(0xa5d8ff), Hex(0xe7f5ff), Hex(0x364fc7), Hex(0xe03131), Hex(0xfab005), Hex(0xf8f9fa), Hex(0x1c2a5a),
         {Hex(0x364fc7), Hex(0xe03131), Hex(0x868e96), Hex(0xf8f9fa), Hex(0x2f9e44)},
         {Hex(0x4a2c1a), Hex(0x212529), Hex(0xd9a15b)}},
        {"FairyTale", Hex(0xb197fc), Hex(0xffe3f1), Hex(0xcc5de8), Hex(0x66d9e8), Hex(0xffd43b), Hex(0xf8f0fc), Hex(0x5f3dc4),
         {Hex(0xe599f7), Hex(0x91a7ff), Hex(0x96f2d7), Hex(0xffc9c9), Hex(0xffec99)},
         {Hex(0xffe8a1), Hex(0xc0eb75), Hex(0xf3a6ff)}},
        {"Festival", Hex(0x1c1f4a), Hex(0xe8590c), Hex(0xf03e3e), Hex(0xfd7e14), Hex(0xffd43b), Hex(0xfff4e6), Hex(0x2b0a3d),
         {Hex(0xf03e3e), Hex(0xfd7e14), Hex(0xffd43b), Hex(0x12b886), Hex(0x7048e8)},
         {Hex(0x1b1b1b), Hex(0x9c3b1b), Hex(0xff922b)}},
        {"Cosplay", Hex(0x0b0f2e), Hex(0x5f3dc4), Hex(0x15aabf), Hex(0xe64980), Hex(0xc0eb75), Hex(0xe3fafc), Hex(0x050816),
         {Hex(0x212529), Hex(0x15aabf), Hex(0xe64980), Hex(0xced4da), Hex(0x7950f2)},
         {Hex(0x74c0fc), Hex(0xf783ac), Hex(0xe9ecef)}},
    }};
    return palettes;
}

// Keeps the letters in lower case and drops the rest, so "Fairy Tale2" becomes "fairytale". The
// unsigned char casts are needed because isalpha and tolower are undefined for negative char
// values.
std::string Letters(std::string_view s) {
    std::string out;
    for (char c : s)
        if (std::isalpha(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Splits 0xRRGGBB into channels from 0 to 1: 0xffb36b gives about 1, 0.70 and 0.42. Alpha is
// passed separately.
Color Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

// Expects an amount from -1 to 1. At -0.25 each channel keeps three quarters; at 0.45 a channel of
// 0.2 moves to 0.2 + 0.8 * 0.45 = 0.56.
Color Shade(Color c, float amount) {
    if (amount < 0) {
        float k = 1 + amount;
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

const Palette& TopicPalette(int topic) {
    auto& all = Palettes();
    // The reference stays valid for the rest of the program, since the table is static.
    return all[topic >= 0 && topic < kTopicCount ? topic : 0];
}

int TopicOfLookSet(std::string_view lookSet) {
    std::string letters = Letters(lookSet);
    auto& all = Palettes();
    for (int i = 0; i < kTopicCount; ++i) {
        std::string word = Letters(all[i].word);
        // The letters must match the whole word, not just begin with it. Topic 4 also answers to
        // "fairy" alone.
        if (letters == word || (i == 4 && letters == "fairy")) return i;
    }
    return -1;
}

int LookSetNumber(std::string_view lookSet) {
    size_t i = lookSet.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(lookSet[i - 1]))) --i;
    // No closing digits. A name ending in 0 gives the same result.
    if (i == lookSet.size()) return 0;
    int n = 0;
    // Stops once n has six digits, so a long number cannot overflow: "1234567" gives 123456.
    for (size_t k = i; k < lookSet.size() && n < 100000; ++k) n = n * 10 + (lookSet[k] - '0');
    return n;
}

}  // namespace stylora::art
