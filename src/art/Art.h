#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"

namespace stylora {
struct AudioClip;
class AudioClipLibrary;
class Engine;
}  // namespace stylora

namespace stylora::art {

struct Figure;

// How many fan portraits ("avatar/<i>") and reaction faces ("emoji/<i>") there are.
inline constexpr int kAvatars = 24;
inline constexpr int kEmoji = 16;

// Plans the sprite of that name (size, border, cache key and painter) without
// painting it; false when no recipe draws it.
bool PlanSprite(std::string_view name, SpriteLibrary::Plan& out);
// The names that do not depend on the catalogue (ui, topics, backgrounds, faces, ...).
std::vector<std::string> FixedSpriteNames();
// What a figure painted at width x height is made from, as a disk cache key.
std::string FigureKey(std::string_view name, const Figure& figure, int width, int height);
// Makes the sound of that name; false for any other name.
bool SynthesiseClip(std::string_view name, AudioClip& out);
std::vector<std::string> ClipNames();
// Lets the clip library make every sound the game plays when first asked for.
void SynthesiseClips(AudioClipLibrary& clips);
// Both for an engine: its sprite library paints each picture on first use,
// its clip library makes each sound on first play.
void InstallArt(Engine& engine);

}  // namespace stylora::art
