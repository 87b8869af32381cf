#include "core/GameTypes.h"

#include "core/ModeRules.h"

namespace stylora {
namespace {
constexpr std::string_view kUnknown = "Unknown";
}

std::string_view ModePlayName(ModePlay mode) {
    for (const ModeRules& rules : AllModeRules())
        if (rules.mode == mode) return rules.name;
    return kUnknown;
}

std::string_view UIScreenName(UIScreen screen) {
    switch (screen) {
        case UIScreen::None: return "None";
        case UIScreen::UIHome: return "UIHome";
        case UIScreen::UIPK: return "UIPK";
        case UIScreen::UIWearClothes: return "UIWearClothes";
        case UIScreen::UIWearClothesMain: return "UIWearClothesMain";
        case UIScreen::UIPKLive: return "UIPKLive";
        case UIScreen::UIPKLiveMain: return "UIPKLiveMain";
        case UIScreen::UIWinReward: return "UIWinReward";
    }
    return kUnknown;
}

std::string_view PopupTypeName(PopupType type) {
    switch (type) {
        case PopupType::PopupSetting: return "PopupSetting";
        case PopupType::PopupExit: return "PopupExit";
        case PopupType::PopupNewMode: return "PopupNewMode";
        case PopupType::PopupAlbum: return "PopupAlbum";
        case PopupType::PopupShopChar: return "PopupShopChar";
        case PopupType::PopupSetCharBG: return "PopupSetCharBG";
        case PopupType::PopupTopic: return "PopupTopic";
        case PopupType::PopupSkinSuggest: return "PopupSkinSuggest";
        case PopupType::PopupCharReward: return "PopupCharReward";
        case PopupType::None: return "None";
    }
    return kUnknown;
}

std::string_view SkinName(Skin skin) {
    switch (skin) {
        case Skin::None: return "None";
        case Skin::Hair: return "Hair";
        case Skin::Shirt: return "Shirt";
        case Skin::Skirts: return "Skirts";
        case Skin::Shoes: return "Shoes";
        case Skin::Hat: return "Hat";
        case Skin::Face: return "Face";
    }
    return kUnknown;
}

std::string SlotSkinName(std::string_view lookSet, Skin slot) {
    std::string name(lookSet);
    name.append("/").append(SkinName(slot));
    return name;
}

}  // namespace stylora
