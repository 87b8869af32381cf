#include "art/Art.h"

#include "art/Palette.h"
#include "art/Rasterizer.h"
#include "art/Recipe.h"
#include "platform/Engine.h"

namespace stylora::art {

bool GenerateSprite(std::string_view name, Sprite& out) {
    std::optional<Recipe> recipe = UiRecipe(name);
    if (!recipe) recipe = SceneryRecipe(name);
    if (!recipe) recipe = PeopleRecipe(name);
    if (!recipe) recipe = TopicRecipe(name);
    if (!recipe) recipe = WardrobeRecipe(name);
    if (!recipe) recipe = LiveRecipe(name);
    if (!recipe) return false;
    out = Rasterize(recipe->figure, recipe->width, recipe->height);
    out.name = std::string(name);
    out.border = recipe->border;
    out.pixelsPerUnit = recipe->pixelsPerUnit;
    return true;
}

std::vector<std::string> FixedSpriteNames() {
    std::vector<std::string> names = UiSpriteNames();
    for (int i = 0; i < kTopicCount; ++i) {
        names.push_back("topic/" + std::to_string(i));
        names.push_back("bg/" + std::to_string(i));
        names.push_back("topic_bubble/" + std::to_string(i));
    }
    for (int i = 0; i < kAvatars; ++i) names.push_back("avatar/" + std::to_string(i));
    for (int i = 0; i < kEmoji; ++i) names.push_back("emoji/" + std::to_string(i));
    for (const std::string& name : LiveSpriteNames()) names.push_back(name);
    names.push_back("curtain/drape");
    names.push_back("fx/bubble_glow");
    names.push_back("topic_box");
    return names;
}

void InstallArt(Engine& engine) {
    engine.sprites().SetGenerator(GenerateSprite);
    SynthesiseClips(engine.clips());
}

}  // namespace stylora::art
