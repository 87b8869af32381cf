#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace stylora {

class Resources;
class SpriteLibrary;
struct Sprite;

// One picture of a look set's piece: named by its slot ("Hair", ..., "Face").
struct SkinPicture {
    std::string name;
    const Sprite* sprite = nullptr;  // null until the art is generated
};

// The skin catalogue: topics 0 to 6, each with its look sets in order.
// Lock flags may change while the game runs; the catalogue is never saved.
struct SkinAsset {
    struct Skin {
        std::string nameTopic;        // look-set name, prefix of its slot skins ("Party6")
        std::string nameTopicEditor;  // display name in the shop and suggestions
        bool isLock = false;
        std::vector<SkinPicture> sprSkins;  // six pictures in slot order
    };
    struct Topic {
        SkinPicture imgTopic;
        std::vector<Skin> Skins;
    };
    std::vector<Topic> topics;

    // Checked lookups: an index outside the catalogue throws std::out_of_range.
    Skin& At(int topic, int lookSet) { return topics.at(topic).Skins.at(lookSet); }
    const Skin& At(int topic, int lookSet) const { return topics.at(topic).Skins.at(lookSet); }

    // Reads the catalogue document; throws nlohmann::json errors or
    // std::invalid_argument on a malformed one.
    static SkinAsset FromJson(const nlohmann::ordered_json& document);
    // "catalogue.json" from the assets folder.
    static SkinAsset Load(const Resources& resources);
    // Points every picture at its sprite: "icon/<look set>/<slot>" for pieces and
    // "topic/<index>" for topics; pictures whose sprite is missing stay null.
    void BindSprites(const SpriteLibrary& sprites);
};

// The sprite name of a look set's piece picture ("icon/Party6/Hair").
std::string PieceSpriteName(std::string_view lookSet, std::string_view slot);

}  // namespace stylora
