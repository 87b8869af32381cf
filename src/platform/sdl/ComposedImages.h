#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace stylora {
struct Sprite;
}

namespace stylora::sdl {

// Sprites already stretched (or sliced) to the pixel size they are shown at
// and tinted, kept while they are drawn. SDL's software renderer copies such
// a texture pixel for pixel, many times faster than scaling or tinting it
// every frame; a filled bar draws a part of the same texture.
class ComposedImages {
public:
    explicit ComposedImages(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ComposedImages();
    ComposedImages(const ComposedImages&) = delete;
    ComposedImages& operator=(const ComposedImages&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;  // null when it cannot be made
        bool opaque = false;             // every pixel opaque: it can be copied without blending
    };
    // How a sprite shows: width x height pixels, its border kept unstretched
    // when `sliced`, multiplied by tint (0xRRGGBB), mirrored either way.
    struct Shape {
        int width = 0, height = 0;
        bool sliced = false;
        uint32_t tint = 0xffffff;
        bool flipX = false, flipY = false;
        // Drawn see-through: a copy of its own, the same pixels. SDL plans a
        // texture's copies anew (an allocation) each time its alpha changes
        // to or from opaque, so a blinking picture keeps one copy for each.
        bool faded = false;
        bool operator==(const Shape&) const = default;
    };
    // The sprite in that shape. No picture (null texture) while the sprite
    // keeps changing size: the caller scales it instead. A size the caller
    // keeps whatever size the sprite shows at (`fixedSize`) is composed at once.
    Picture Get(const Sprite& sprite, Shape shape, bool fixedSize = false);
    // Whether a sliced sprite, asked for at width x height, is best drawn as
    // its two ends with its middle repeated between them, from one copy for
    // every width: its middle, between its left and right borders, is the
    // same column all across (stretched to any width it stays that column),
    // and it has been shown at more than one width at the height it first
    // showed at (a bar that grows). One only ever shown at one width keeps
    // its copy at that width.
    bool Spanned(const Sprite& sprite, int width, int height);
    // Counts a drawn frame (how long a size has held).
    void EndFrame() { ++frame_; }
    // Once together the pictures pass their budget, frees those drawn longest
    // ago (by the clock, `now` in seconds) down to it, but none drawn in the
    // last kCopyInUseSeconds.
    void Trim(double now);
    size_t bytes() const { return bytes_; }
    // Pixels composed so far (for counting a frame's work).
    long long composedPixels() const { return composedPixels_; }

private:
    struct Key {
        const Sprite* sprite;
        int revision;
        Shape shape;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Picture picture;
        double lastUsed = 0;  // the clock's seconds
        size_t bytes = 0;
        bool twinned = false;  // its see-through or opaque twin is held too: both are kept while either is drawn
    };
    // A size a sprite was asked for and not found at: since when, and when last.
    struct Miss {
        int width = 0, height = 0;
        long long since = 0, last = -1;
    };
    // The few sizes each sprite was last missing at: a sprite shown at two
    // sizes at once (a panel behind a row and behind a popup) settles at both.
    static constexpr int kMissSizes = 4;
    using Misses = std::array<Miss, kMissSizes>;
    Picture Compose(const Key& key);
    // The same picture drawn the other way, see-through or opaque.
    static Key Twin(Key key);
    void Free(std::unordered_map<Key, Entry, KeyHash>::iterator it);
    bool Resizing(const Sprite& sprite, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<const Sprite*, Misses> misses_;
    struct Widths {
        int revision = 0;
        bool even = false;
        int first = 0, height = 0;  // the size it was first shown at
        bool varies = false;        // and it has been shown at another width since
    };
    std::unordered_map<const Sprite*, Widths> widths_;
    long long frame_ = 0;
    double now_ = 0;
    size_t bytes_ = 0;
    long long composedPixels_ = 0;
};

}  // namespace stylora::sdl
