#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/skeleton/SkeletonData.h"

namespace stylora {

class Resources;
struct SkinAsset;

// Every skeleton of the game, loaded once per run from assets/skeletons and
// kept on a persistent object, so characters of any scene can share them:
// the girl (player, rival, hosts, home character, previews), the cat host and
// the curtain. The girl's look-set skins ("Party6/Hair", ...) are made from
// the catalogue at load time with the "lookSetSkins" template of girl.json.
class SkeletonLibrary : public Component {
    STYLORA_COMPONENT(SkeletonLibrary)
public:
    static constexpr std::string_view kGirl = "girl";
    static constexpr std::string_view kCat = "cat";
    static constexpr std::string_view kCurtain = "curtain";
    // The two skins every look starts from (entries 0 and 1 of a combiner).
    static constexpr std::string_view kBodySkin = "body";
    static constexpr std::string_view kBaseSkin = "base";
    // The plain outfit of no topic a fresh girl wears; its skins are made
    // beside the catalogue's (art draws its pieces under the same name).
    static constexpr std::string_view kPlainLook = "Plain";

    // The library of this engine, loaded on first use.
    static SkeletonLibrary& Get(Engine& engine);

    // Throws LookupError for a skeleton the library lacks.
    SkeletonData& Find(std::string_view name) const;
    SkeletonData& girl() const { return Find(kGirl); }
    SkeletonData& cat() const { return Find(kCat); }
    SkeletonData& curtain() const { return Find(kCurtain); }

    // Reads the skeletons (a malformed file throws, naming it).
    void Load(const Resources& resources, const SkinAsset& catalogue);

    // The girl skeleton with the six skins of every look set of the catalogue.
    static std::unique_ptr<SkeletonData> ReadGirl(const Resources& resources, const SkinAsset& catalogue);

private:
    std::vector<std::unique_ptr<SkeletonData>> skeletons_;
};

}  // namespace stylora
