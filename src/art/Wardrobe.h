#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "art/Figure.h"

namespace stylora::art {

// The six wearable slots, in the catalogue's order.
inline constexpr std::string_view kSlots[] = {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"};

// The look a fresh girl wears before any look is stored: a plain white top,
// a denim skirt, sneakers and her own brown hair, of no topic, with no hat or
// face accessory (those two pieces are empty pictures).
inline constexpr std::string_view kPlainLook = "Plain";

// The drawing of one piece of a look set: the same figure makes its button
// icon ("icon/<look set>/<slot>") and its skeleton attachment
// ("att/<look set>/<slot>"), so a piece looks alike on both. Colours come
// from the look set's topic, shapes from the slot and the set's number.
// Throws LookupError for an unknown slot. The figure is 100 x 100 units.
Figure PieceFigure(std::string_view lookSet, std::string_view slot);

// The girl's body parts for skeleton attachments ("att/body/<part>"), each
// centred in its own figure. Throws LookupError for an unknown part.
Figure BodyFigure(std::string_view part);
// Every part BodyFigure draws.
const std::vector<std::string>& BodyPartNames();

}  // namespace stylora::art
