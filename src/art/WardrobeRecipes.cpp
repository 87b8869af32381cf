/*
 * Turns a sprite name into a wardrobe picture: the prefix chooses between a clothing piece and a
 * body part, and sets the size in pixels. Both paths check the name before drawing, because
 * PieceFigure and BodyFigure throw on unknown slots and parts, while here a wrong name should just
 * give nullopt.
 */
#include <algorithm>

#include "art/Palette.h"
#include "art/Recipe.h"
#include "art/Wardrobe.h"

namespace stylora::art {
namespace {

constexpr int kIconPixels = 160;
constexpr int kAttachmentPixels = 256;
constexpr float kBodyPixelsPerUnit = 2;

bool IsSlot(std::string_view slot) { return std::find(std::begin(kSlots), std::end(kSlots), slot) != std::end(kSlots); }

// "<look set>/<slot>" of a known topic and slot.
std::optional<Recipe> Piece(std::string_view rest, int pixels) {
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    // Only the first slash splits the name; a second one stays in the slot, which then matches no
    // known slot.
    std::string_view lookSet = rest.substr(0, slash), slot = rest.substr(slash + 1);
    if ((TopicOfLookSet(lookSet) < 0 && lookSet != kPlainLook) || !IsSlot(slot)) return std::nullopt;
    Recipe r;
    r.figure = PieceFigure(lookSet, slot);
    r.width = r.height = pixels;
    return r;
}

std::optional<Recipe> Body(std::string_view part) {
    auto& names = BodyPartNames();
    if (std::find(names.begin(), names.end(), part) == names.end()) return std::nullopt;
    Recipe r;
    r.figure = BodyFigure(part);
    r.width = static_cast<int>(r.figure.width * kBodyPixelsPerUnit);
    r.height = static_cast<int>(r.figure.height * kBodyPixelsPerUnit);
    return r;
}

}  // namespace

std::optional<Recipe> WardrobeRecipe(std::string_view name) {
    if (name.starts_with("icon/")) return Piece(name.substr(5), kIconPixels);
    // This test must precede the plain "att/" one, which would otherwise take "body" for a look
    // set.
    if (name.starts_with("att/body/")) return Body(name.substr(9));
    if (name.starts_with("att/")) return Piece(name.substr(4), kAttachmentPixels);
    return std::nullopt;
}

}  // namespace stylora::art
