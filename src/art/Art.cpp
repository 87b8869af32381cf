/*
 * Supplies the engine's pictures and sounds by name. InstallArt registers PlanSprite as the sprite
 * generator; a plan looks up the recipe, copies its measurements, derives a cache key from the
 * figure and leaves the painting to a callback. Because the key covers the drawing itself, an
 * edited figure gets a new key without anyone raising a revision.
 */
#include "art/Art.h"

#include <cstdio>

#include "art/Palette.h"
#include "art/Rasterizer.h"
#include "art/Recipe.h"
#include "platform/AudioClips.h"
#include "platform/DiskCache.h"
#include "platform/Engine.h"
#include "platform/Version.h"

namespace stylora::art {
namespace {

// Bumped whenever the painter draws the same figure differently, so pictures
// cached by an earlier one are painted again.
constexpr const char* kPainterRevision = "cairo-2";

// The first family that knows the name wins, so the order matters if two of them accept the same
// one.
std::optional<Recipe> FindRecipe(std::string_view name) {
    std::optional<Recipe> recipe = UiRecipe(name);
    if (!recipe) recipe = SceneryRecipe(name);
    if (!recipe) recipe = PeopleRecipe(name);
    if (!recipe) recipe = TopicRecipe(name);
    if (!recipe) recipe = WardrobeRecipe(name);
    if (!recipe) recipe = LiveRecipe(name);
    return recipe;
}

// Every number a figure is made of, in order, for its digest.
struct FigureBytes {
    std::vector<uint8_t> bytes;
    // Appends the float's raw bytes, so even the smallest change of a number alters the digest.
    void Add(float v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
    }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Paint& p) {
        Add(static_cast<float>(p.kind)), Add(p.a), Add(p.b), Add(p.from), Add(p.to), Add(p.width);
    }
    void Add(const Shape& s) {
        Add(static_cast<float>(s.kind)), Add(s.centre), Add(s.half), Add(s.radius), Add(s.rotation);
        // The point count goes in before the points, so that a list of varying length cannot be
        // confused with the fields that follow it.
        Add(static_cast<float>(s.points.size()));
        for (Vec2 p : s.points) Add(p);
        Add(s.fill), Add(s.outline), Add(s.outlineWidth), Add(s.softness);
    }
};

}  // namespace

// The program version, painter revision, name, size and digest each become part of the key, so a
// change in one of them leads to a different cache entry.
std::string FigureKey(std::string_view name, const Figure& figure, int width, int height) {
    FigureBytes f;
    f.Add(figure.width), f.Add(figure.height);
    for (const Shape& s : figure.shapes) f.Add(s);
    // Two hashes of 16 hex digits and the terminator take 33 bytes.
    char digest[40];
    std::snprintf(digest, sizeof digest, "%016llx%016llx", static_cast<unsigned long long>(Fnv64(f.bytes)),
                  static_cast<unsigned long long>(Fnv64(f.bytes, 0x84222325cbf29ce4ull)));
    return std::string("sprite\n") + kProgramVersion + "/" + kPainterRevision + "\n" + std::string(name) + "\n" +
           std::to_string(width) + "x" + std::to_string(height) + "\n" + digest;
}

// The plan is left untouched when no recipe is found. The figure is built here once for its key
// and then dropped.
bool PlanSprite(std::string_view name, SpriteLibrary::Plan& out) {
    std::optional<Recipe> recipe = FindRecipe(name);
    if (!recipe) return false;
    out.sprite.name = std::string(name);
    out.sprite.width = recipe->width;
    out.sprite.height = recipe->height;
    out.sprite.border = recipe->border;
    out.sprite.pixelsPerUnit = recipe->pixelsPerUnit;
    out.key = FigureKey(name, recipe->figure, recipe->width, recipe->height);
    // The figure is made again when painting rather than kept for every planned name.
    out.paint = [n = std::string(name)] {
        // The callback owns a copy of the name, since the caller's view may be gone by the time it
        // runs.
        std::optional<Recipe> r = FindRecipe(n);
        return r ? Rasterize(r->figure, r->width, r->height).pixels : std::vector<uint32_t>{};
    };
    return true;
}

std::vector<std::string> FixedSpriteNames() {
    std::vector<std::string> names = UiSpriteNames();
    // Indices start at zero, so the avatars below run from avatar/0 to avatar/23 and the emoji
    // from emoji/0 to emoji/15.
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
    engine.sprites().SetGenerator(PlanSprite);
    SynthesiseClips(engine.clips());
}

}  // namespace stylora::art
