/*
 * Turns sprites into static SDL textures, keyed by the sprite's address. Get hands back the stored
 * texture while size and revision still match, and otherwise converts and uploads the pixels
 * afresh. Trim also sets the clock that Get stamps entries with, so ages only advance as Trim is
 * called.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL2/SDL.h>

#include <vector>

#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/sdl/KeepTimes.h"

namespace stylora::sdl {

// The renderer must still exist here, since destroying an SDL renderer frees its textures too.
TextureCache::~TextureCache() {
    for (auto& [sprite, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const Sprite& sprite) {
    if (sprite.width <= 0 || sprite.height <= 0) return nullptr;
    sprite.Touch();
    if (auto it = entries_.find(&sprite); it != entries_.end()) {
        Entry& known = it->second;
        if (known.width == sprite.width && known.height == sprite.height && known.revision == sprite.revision) {
            known.lastUsed = now_;
            return known.texture;
        }
        SDL_DestroyTexture(known.texture);
        entries_.erase(it);
    }
    const std::vector<uint32_t>& pixels = sprite.Pixels();
    if (pixels.size() < static_cast<size_t>(sprite.width) * sprite.height) return nullptr;
    Entry& entry = entries_[&sprite];
    // Sprites are RGBA; the software renderer blends ARGB without converting.
    std::vector<uint32_t> argb(pixels.size());
    // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = pixels[i] >> 8 | pixels[i] << 24;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height);
    // The entry added above stays behind with zero width and height, which match no drawable
    // sprite, so the next Get drops it and tries again.
    if (!texture) {
        Log::Error("drawing: cannot make a texture for \"{}\": {}", sprite.name, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, argb.data(), sprite.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry = {texture, sprite.width, sprite.height, sprite.revision, now_};
    return texture;
}

void TextureCache::Trim(double now) {
    now_ = now;
    if (now - lastTrim_ < 1) return;
    lastTrim_ = now;
    std::erase_if(entries_, [now](auto& entry) {
        if (now - entry.second.lastUsed <= kTextureKeepSeconds) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace stylora::sdl
