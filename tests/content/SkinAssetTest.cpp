/*
 * Checks the shipped skin catalogue against the indexes and names that the game relies on, then
 * the failures of lookup and parsing. The catalogue tests load the real asset folder found through
 * STYLORA_SOURCE_DIR, so an edit to those assets can fail them without any code change.
 */
#include <set>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/SkinAsset.h"
#include "platform/Resources.h"

namespace stylora {
namespace {

SkinAsset ShippedCatalogue() { return SkinAsset::Load(Resources(STYLORA_SOURCE_DIR "/assets")); }

TEST(SkinAsset, ShippedCatalogueHoldsEveryLookSetTheGameIndexes) {
    SkinAsset asset = ShippedCatalogue();
    ASSERT_EQ(asset.topics.size(), 7u);
    for (const auto& topic : asset.topics) EXPECT_GE(topic.Skins.size(), 6u);
    EXPECT_EQ(asset.At(2, 3).nameTopic, "Party6");
    EXPECT_EQ(asset.At(3, 3).nameTopic, "School6");
    EXPECT_EQ(asset.At(6, 3).nameTopic, "Cosplay6");
    // These are the same fourteen pairs that a fresh player record gets as its skinsViewBundle, so
    // each must resolve in the catalogue.
    const std::pair<int, int> bundle[] = {{0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 4},
                                          {3, 5}, {4, 4}, {4, 5}, {5, 2}, {5, 3}, {6, 4}, {6, 5}};
    for (auto [topic, lookSet] : bundle) EXPECT_NO_THROW(asset.At(topic, lookSet)) << topic << "," << lookSet;

    std::set<std::string> names;
    for (const auto& topic : asset.topics)
        for (const auto& skin : topic.Skins) {
            // insert reports false for a name already seen, and the set spans the topics, so a
            // name may not repeat in another topic either.
            EXPECT_TRUE(names.insert(skin.nameTopic).second) << "duplicate " << skin.nameTopic;
            // Stops the test before indexes 0 and 5 are read from a shorter list.
            ASSERT_EQ(skin.sprSkins.size(), 6u);
            EXPECT_EQ(skin.sprSkins[0].name, "Hair");
            EXPECT_EQ(skin.sprSkins[5].name, "Face");
        }
}

TEST(SkinAsset, OutOfRangeLookupThrowsAndMalformedDocumentsAreRefused) {
    SkinAsset asset = ShippedCatalogue();
    EXPECT_THROW(asset.At(7, 0), std::out_of_range);
    EXPECT_THROW(asset.At(0, 99), std::out_of_range);
    EXPECT_THROW(SkinAsset::FromJson(nlohmann::ordered_json::parse(R"({"topics":[{"lookSets":[{"name":""}]}]})")),
                 std::invalid_argument);
    EXPECT_ANY_THROW(SkinAsset::FromJson(nlohmann::ordered_json::parse(R"({"themes":[]})")));
}

TEST(SkinAsset, PieceSpriteNamesJoinLookSetAndSlot) { EXPECT_EQ(PieceSpriteName("Party6", "Hair"), "icon/Party6/Hair"); }

}  // namespace
}  // namespace stylora
