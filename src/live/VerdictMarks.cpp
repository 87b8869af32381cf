/*
 * Turns a stage's picks into the verdict row: Show puts the same count line on each ribbon, sets
 * the mark and the piece of each slot, and on a loss fills the banner. The text helpers are static
 * and work from their arguments alone. Slot order ties words, picks, marks and pieces together, so
 * the lists must keep the same order.
 */
#include "live/VerdictMarks.h"

#include "content/SkinAsset.h"
#include "core/GameTypes.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(VerdictMarks)

namespace {
constexpr Vec2 kCornerMarkAt{-38, 38}, kCornerMarkSize{60, 60}, kCentreMarkAt{-16, 16}, kCentreMarkSize{76, 76};
constexpr Vec2 kSmallPieceAt{28, -28}, kSmallPieceSize{70, 70}, kWornPieceSize{104, 104};
}  // namespace

// The words follow the slot order of DuelPicks; a slot outside 0 to 5 gives an empty word instead
// of reading past the table.
std::string_view VerdictMarks::SlotWord(int slot) {
    static constexpr std::string_view kWords[DuelPicks::kSlots] = {"hair", "top", "skirt", "shoes", "hat", "glasses"};
    return slot >= 0 && slot < DuelPicks::kSlots ? kWords[slot] : std::string_view{};
}

std::string VerdictMarks::FitLine(int right, std::string_view topic) {
    return std::to_string(right) + " of " + std::to_string(DuelPicks::kSlots) + " picks fit " + std::string(topic);
}

std::string VerdictMarks::WantedLine(const DuelPicks& picks, std::string_view topic) {
    std::string slots;
    size_t named = 0;
    // Stops after three wrong slots: with top, shoes, hat and glasses wrong, the line ends at hat.
    // With none wrong, slots stays empty and so does the result.
    for (int slot = 0; slot < DuelPicks::kSlots && named < kWantedNamed; ++slot) {
        if (picks.right[static_cast<size_t>(slot)]) continue;
        if (named++ > 0) slots += ", ";
        slots += SlotWord(slot);
    }
    if (slots.empty()) return {};
    return std::string(topic) + " wanted: " + slots;
}

void VerdictMarks::Show(const DuelPicks& picks, const std::string& topic, bool lost) {
    const std::string line = FitLine(picks.RightCount(), topic);
    for (Text* l : resultLines) l->text = line;
    SpriteLibrary& sprites = engine().sprites();
    // Stops at the shorter list, so a row with fewer images shows fewer slots.
    for (size_t slot = 0; slot < marks.size() && slot < pieces.size(); ++slot) {
        const bool right = picks.right.at(slot);
        // A right slot shows the fitting piece she wore with a tick in its corner; a
        // wrong one a large cross with the fitting piece small in the other corner.
        marks[slot]->sprite = sprites.Find(right ? kRightSprite : kWrongSprite);
        SceneObject* mark = marks[slot]->object();
        SceneObject* piece = pieces[slot]->object();
        mark->localPosition = right ? kCornerMarkAt : kCentreMarkAt;
        mark->sizeDelta = right ? kCornerMarkSize : kCentreMarkSize;
        piece->localPosition = right ? Vec2{} : kSmallPieceAt;
        piece->sizeDelta = right ? kWornPieceSize : kSmallPieceSize;
        // Slots count from 0 and Skin from 1 here: slot 0 asks for the name of Skin 1.
        pieces[slot]->sprite = sprites.Find(PieceSpriteName(picks.fitting.at(slot), SkinName(static_cast<Skin>(slot + 1))));
        pieces[slot]->color = Color::White();
    }
    // A win clears and hides the banner, so a line from an earlier loss does not stay.
    wanted->text = lost ? WantedLine(picks, topic) : std::string();
    wanted->object()->SetActive(lost);
    object()->SetActive(true);
}

}  // namespace stylora
