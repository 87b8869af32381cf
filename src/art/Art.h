#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"

namespace stylora {
class AudioClipLibrary;
class Engine;
}  // namespace stylora

namespace stylora::art {

// How many fan portraits ("avatar/<i>") and reaction faces ("emoji/<i>") there are.
inline constexpr int kAvatars = 24;
inline constexpr int kEmoji = 16;

// Paints the sprite of that name; false when no recipe draws it.
bool GenerateSprite(std::string_view name, Sprite& out);
// The names that do not depend on the catalogue (ui, topics, backgrounds, faces, ...).
std::vector<std::string> FixedSpriteNames();
// Synthesises every sound the game plays, by name.
void SynthesiseClips(AudioClipLibrary& clips);
// Both for an engine: its sprite library draws each picture on first use.
void InstallArt(Engine& engine);

}  // namespace stylora::art
