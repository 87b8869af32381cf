#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace stylora {
struct Sprite;
}

namespace stylora::sdl {

// One texture per sprite, made on first draw. A sprite whose pixels were
// replaced (a redrawn picture, a new photo) is uploaded again.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    // Null for an empty sprite or when the texture cannot be made.
    SDL_Texture* Get(const Sprite& sprite);
    // Frees the textures not drawn for as long as the sprite library keeps
    // pixels nobody reads (`now`: the clock's seconds), so a texture goes
    // with its picture's pixels, and a photo's with the photo.
    void Trim(double now);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, revision = 0;  // the sprite's when it was made
        double lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
    double now_ = 0, lastTrim_ = 0;
};

}  // namespace stylora::sdl
