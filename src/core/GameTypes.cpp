/*
 * Turns enum values into their names and joins a look set with a slot into a skin name. Screens,
 * popups and slots are looked up in tables here, while mode names come from the mode rules. A
 * value without an entry gives "Unknown" instead of an error.
 */
#include "core/GameTypes.h"

#include <utility>

#include "core/ModeRules.h"

namespace stylora {
namespace {
constexpr std::string_view kUnknown = "Unknown";

// Each enum's names, one table each: the enumerator and its own name.
template <typename E>
using NameTable = std::pair<E, std::string_view>;

constexpr NameTable<UIScreen> kScreenNames[] = {
    {UIScreen::None, "None"},
    {UIScreen::UIHome, "UIHome"},
    {UIScreen::UIPK, "UIPK"},
    {UIScreen::UIWearClothes, "UIWearClothes"},
    {UIScreen::UIWearClothesMain, "UIWearClothesMain"},
    {UIScreen::UIPKLive, "UIPKLive"},
    {UIScreen::UIPKLiveMain, "UIPKLiveMain"},
    {UIScreen::UIWinReward, "UIWinReward"},
};

constexpr NameTable<PopupType> kPopupNames[] = {
    {PopupType::PopupSetting, "PopupSetting"},
    {PopupType::PopupExit, "PopupExit"},
    {PopupType::PopupNewMode, "PopupNewMode"},
    {PopupType::PopupAlbum, "PopupAlbum"},
    {PopupType::PopupShopChar, "PopupShopChar"},
    {PopupType::PopupSetCharBG, "PopupSetCharBG"},
    {PopupType::PopupTopic, "PopupTopic"},
    {PopupType::PopupSkinSuggest, "PopupSkinSuggest"},
    {PopupType::PopupCharReward, "PopupCharReward"},
    {PopupType::None, "None"},
};

constexpr NameTable<Skin> kSkinNames[] = {
    {Skin::None, "None"}, {Skin::Hair, "Hair"}, {Skin::Shirt, "Shirt"}, {Skin::Skirts, "Skirts"},
    {Skin::Shoes, "Shoes"}, {Skin::Hat, "Hat"},  {Skin::Face, "Face"},
};

// A linear search, so the order of a table does not matter, but a new enumerator reads as
// "Unknown" until it gets a row. The views point at string literals and stay valid for the whole
// run.
template <typename E, size_t N>
std::string_view NameIn(const NameTable<E> (&table)[N], E value) {
    for (const auto& [enumerator, name] : table)
        if (enumerator == value) return name;
    return kUnknown;
}

}  // namespace

std::string_view ModePlayName(ModePlay mode) {
    // Searches by value instead of calling RulesOf, which would throw for a mode outside the
    // table.
    for (const ModeRules& rules : AllModeRules())
        if (rules.mode == mode) return rules.name;
    return kUnknown;
}

std::string_view UIScreenName(UIScreen screen) { return NameIn(kScreenNames, screen); }

std::string_view PopupTypeName(PopupType type) { return NameIn(kPopupNames, type); }

std::string_view SkinName(Skin skin) { return NameIn(kSkinNames, skin); }

std::string SlotSkinName(std::string_view lookSet, Skin slot) {
    std::string name(lookSet);
    // The slot is not checked: Skin::None gives "Party6/None".
    name.append("/").append(SkinName(slot));
    return name;
}

}  // namespace stylora
