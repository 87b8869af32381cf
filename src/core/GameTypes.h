#pragma once
#include <string>
#include <string_view>

namespace stylora {

// Which game is being played.
enum class ModePlay : int {
    MainMode = 0,  // the duel
    NewMode = 1,   // the special mode
    LiveMode = 2,
};

// The screens of "GamePlay"; raising one through the hub switches to it.
enum class UIScreen : int {
    None = 0,
    UIHome = 1,
    UIPK = 2,
    UIWearClothes = 3,
    UIWearClothesMain = 4,
    UIPKLive = 5,
    UIPKLiveMain = 6,
    UIWinReward = 7,
};

// Popups spawned by PopupManager. Value 1 is not used by the game.
enum class PopupType : int {
    PopupSetting = 0,
    PopupExit = 2,
    PopupNewMode = 3,
    PopupAlbum = 4,
    PopupShopChar = 5,
    PopupSetCharBG = 6,
    PopupTopic = 7,
    PopupSkinSuggest = 8,
    PopupCharReward = 9,
    None = 10,
};

// Dress slots. Every six-entry look list runs Hair, Shirt, Skirts, Shoes, Hat,
// Face (index 0 to 5, that is the slot value minus one).
enum class Skin : int {
    None = 0,
    Hair = 1,
    Shirt = 2,
    Skirts = 3,
    Shoes = 4,
    Hat = 5,
    Face = 6,
};

// The enumerator's own name ("UIPK", "PopupSetting", "Hair"), as used in skin
// names, resource paths and the trace; "Unknown" for a value outside the enum.
std::string_view ModePlayName(ModePlay mode);
std::string_view UIScreenName(UIScreen screen);
std::string_view PopupTypeName(PopupType type);
std::string_view SkinName(Skin skin);
// A look set's skin of one slot: "Party6" and Hair give "Party6/Hair".
std::string SlotSkinName(std::string_view lookSet, Skin slot);

}  // namespace stylora
