#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/DuelPicks.h"
#include "platform/Component.h"

namespace stylora {

class Image;
class Text;

// The show's explanation of its verdict: a row of six slot marks, right or
// wrong, each wrong one with the topic's piece that would have fitted, the
// count of fitting picks under the result, and on a loss what the topic wanted.
// It explains the count of right picks; the win still comes from that count alone.
class VerdictMarks : public Component {
    STYLORA_COMPONENT(VerdictMarks)
    STYLORA_FIELDS(VerdictMarks)
public:
    static constexpr const char* kRightSprite = "ui/right";
    static constexpr const char* kWrongSprite = "ui/wrong";
    static constexpr size_t kWantedNamed = 3;  // the banner names at most three slots

    STYLORA_FIELD(std::vector<Image*>, marks);        // six, Hair..Face
    STYLORA_FIELD(std::vector<Image*>, pieces);       // six: the fitting piece, shown on a wrong slot
    STYLORA_FIELD(std::vector<Text*>, resultLines);   // the line under the result, on each ribbon
    STYLORA_FIELD(Text*, wanted) = nullptr;           // a loss's next step

    // Shows the row for a full stage's picks and the line under the result.
    void Show(const DuelPicks& picks, const std::string& topic, bool lost);

    // "4 of 6 picks fit Beach".
    static std::string FitLine(int right, std::string_view topic);
    // "Beach wanted: shoes, hat": the slots picked wrong, in slot order; empty when none were.
    static std::string WantedLine(const DuelPicks& picks, std::string_view topic);
    // The player's word for a slot: "hair", "top", "skirt", "shoes", "hat", "glasses".
    static std::string_view SlotWord(int slot);
};

}  // namespace stylora
