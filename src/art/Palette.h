#pragma once
#include <array>
#include <string_view>

#include "platform/Math.h"

namespace stylora::art {

constexpr int kTopicCount = 7;

// The colours of one topic: its backgrounds, cards and the clothes of its look sets.
struct Palette {
    std::string_view word;  // look-set prefix: "Bar", "Beach", ..., "FairyTale"
    Color skyTop, skyBottom;  // background gradient
    Color primary, secondary, accent;
    Color light, dark;
    std::array<Color, 5> garments;  // clothes colours of the topic's look sets
    std::array<Color, 3> hair;
};

// Topic 0 Bar, 1 Beach, 2 Party, 3 School, 4 Fairy Tale, 5 Festival, 6 Cosplay;
// any other index gives the Bar palette.
const Palette& TopicPalette(int topic);
// The topic a look-set name belongs to by its prefix ("Party6" -> 2,
// "Fairy Tale2" -> 4); -1 when the prefix names no topic.
int TopicOfLookSet(std::string_view lookSet);
// The number at the end of a look-set name ("Party6" -> 6); 0 when none.
int LookSetNumber(std::string_view lookSet);

Color Hex(unsigned rgb, float alpha = 1);
// Towards black (amount < 0) or white (amount > 0), keeping alpha.
Color Shade(Color c, float amount);
Color WithAlpha(Color c, float alpha);

}  // namespace stylora::art
