/*
 * Pins the text that UIScreenName, PopupTypeName, SkinName and ModePlayName return for each raw
 * integer value, so that moving an enumerator fails here even when its name survives.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/GameTypes.h"

namespace stylora {
namespace {

// The names end up in skin names ("Party6/Hair"), popup resource paths and the
// trace, so each must match its enumerator exactly.
TEST(GameTypesTest, NamesMatchTheirValues) {
    struct Case {
        int value;
        std::string_view name;
    };
    // The integers are written out and cast, because comparing through the enumerators would still
    // pass after a renumbering. 8 lies one past UIWinReward and shows the fallback text.
    const Case screens[] = {{0, "None"},     {1, "UIHome"},   {2, "UIPK"},         {3, "UIWearClothes"},
                            {4, "UIWearClothesMain"}, {5, "UIPKLive"}, {6, "UIPKLiveMain"}, {7, "UIWinReward"},
                            {8, "Unknown"}};
    for (const Case& c : screens) EXPECT_EQ(UIScreenName(static_cast<UIScreen>(c.value)), c.name) << c.value;

    // Value 1 sits inside the range yet gives "Unknown", and "None" is 10 here, not 0 as for
    // screens and skins. Code that treats a zero PopupType as "no popup" would get PopupSetting.
    const Case popups[] = {{0, "PopupSetting"},    {1, "Unknown"},        {2, "PopupExit"},
                           {3, "PopupNewMode"},    {4, "PopupAlbum"},     {5, "PopupShopChar"},
                           {6, "PopupSetCharBG"},  {7, "PopupTopic"},     {8, "PopupSkinSuggest"},
                           {9, "PopupCharReward"}, {10, "None"}};
    for (const Case& c : popups) EXPECT_EQ(PopupTypeName(static_cast<PopupType>(c.value)), c.name) << c.value;

    const Case skins[] = {{0, "None"}, {1, "Hair"}, {2, "Shirt"}, {3, "Skirts"},
                          {4, "Shoes"}, {5, "Hat"}, {6, "Face"}, {7, "Unknown"}};
    for (const Case& c : skins) EXPECT_EQ(SkinName(static_cast<Skin>(c.value)), c.name) << c.value;

    const Case modes[] = {{0, "MainMode"}, {1, "NewMode"}, {2, "LiveMode"}, {3, "Unknown"}};
    for (const Case& c : modes) EXPECT_EQ(ModePlayName(static_cast<ModePlay>(c.value)), c.name) << c.value;
}

}  // namespace
}  // namespace stylora
