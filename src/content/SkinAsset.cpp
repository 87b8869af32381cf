/*
 * Turns the catalogue document into topics and look sets in memory, then ties their pictures to
 * loaded sprites. Reading fills in the picture names and leaves the sprites null; BindSprites
 * looks sprites up by those names, so it has to run after reading. The order of entries in the
 * document becomes the topic and look-set index that At takes.
 */
#include "content/SkinAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace stylora {

namespace {

// Follows the Skin values 1 to 6, so index 0 is Hair and index 5 is Face; the spelling also ends
// up in the sprite names.
constexpr const char* kSlotNames[] = {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"};

SkinAsset::Skin ReadSkin(const nlohmann::ordered_json& entry) {
    SkinAsset::Skin skin;
    skin.nameTopic = entry.at("name").get<std::string>();
    if (skin.nameTopic.empty()) throw std::invalid_argument("catalogue: a look set has no name");
    skin.nameTopicEditor = entry.value("display", skin.nameTopic);
    skin.isLock = entry.value("locked", false);
    for (const char* slot : kSlotNames) skin.sprSkins.push_back({slot, nullptr});
    return skin;
}

}  // namespace

SkinAsset SkinAsset::FromJson(const nlohmann::ordered_json& document) {
    SkinAsset asset;
    for (const auto& topicEntry : document.at("topics")) {
        Topic topic;
        // The size before the push is this topic's own index: the first gets "topic/0", the second
        // "topic/1".
        topic.imgTopic.name = "topic/" + std::to_string(asset.topics.size());
        for (const auto& entry : topicEntry.at("lookSets")) topic.Skins.push_back(ReadSkin(entry));
        asset.topics.push_back(std::move(topic));
    }
    return asset;
}

SkinAsset SkinAsset::Load(const Resources& resources) { return FromJson(resources.LoadJson("catalogue.json")); }

void SkinAsset::BindSprites(const SpriteLibrary& sprites) {
    for (auto& topic : topics) {
        topic.imgTopic.sprite = sprites.Find(topic.imgTopic.name);
        for (auto& skin : topic.Skins)
            for (auto& picture : skin.sprSkins) picture.sprite = sprites.Find(PieceSpriteName(skin.nameTopic, picture.name));
    }
}

std::string PieceSpriteName(std::string_view lookSet, std::string_view slot) {
    std::string name = "icon/";
    name.append(lookSet).append("/").append(slot);
    return name;
}

}  // namespace stylora
