#include "platform/sdl/ComposedImages.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Sprite.h"
#include "platform/sdl/KeepTimes.h"

namespace stylora::sdl {
namespace {

constexpr size_t kBudgetBytes = size_t{12} << 20;  // about six whole screens of the window
constexpr int kSettleFrames = 30;  // half a second at one size
constexpr int kLargest = 4096;  // pixels a side; anything larger is not worth keeping

// Mirrors a 32-bit surface in place.
void Mirror(SDL_Surface& surface, bool acrossX, bool acrossY) {
    auto row = [&surface](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch);
    };
    if (acrossX)
        for (int y = 0; y < surface.h; ++y) std::reverse(row(y), row(y) + surface.w);
    if (acrossY)
        for (int y = 0; y < surface.h / 2; ++y) std::swap_ranges(row(y), row(y) + surface.w, row(surface.h - 1 - y));
}

}  // namespace

size_t ComposedImages::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.sprite);
    const Shape& s = k.shape;
    for (uint64_t v : {uint64_t(k.revision), uint64_t(s.width) << 20 | uint64_t(s.height),
                       uint64_t(s.tint) << 4 | uint64_t(s.faded) << 3 | uint64_t(s.sliced) << 2 | uint64_t(s.flipX) << 1 |
                           uint64_t(s.flipY)})
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too.
ComposedImages::~ComposedImages() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.picture.texture);
}

ComposedImages::Picture ComposedImages::Get(const Sprite& sprite, Shape shape, bool fixedSize) {
    const int width = shape.width, height = shape.height;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest || sprite.width <= 0 || sprite.height <= 0) return {};
    sprite.Touch();
    shape.sliced = shape.sliced && sprite.border > 0;
    Key key{&sprite, sprite.revision, shape};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Its see-through or opaque twin held: the size is settled.
        auto twin = entries_.find(Twin(key));
        if (!fixedSize && twin == entries_.end() && Resizing(sprite, width, height)) return {};
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        const bool twinned = twin != entries_.end();
        if (twinned) twin->second.twinned = true;
        it = entries_.emplace(key, Entry{Compose(key), 0, bytes, twinned}).first;
        bytes_ += bytes;
        composedPixels_ += static_cast<long long>(width) * height;
    }
    it->second.lastUsed = now_;
    if (it->second.twinned) {
        // A blinking picture draws its opaque copy only at the top of each blink.
        auto twin = entries_.find(Twin(it->first));
        if (twin != entries_.end()) twin->second.lastUsed = now_;
        else it->second.twinned = false;
    }
    return it->second.picture;
}

// A sprite asked for at new sizes again and again (a tween, a dancing
// skeleton's part) would get a new picture every few frames; it is drawn the
// scaling way instead until it has been asked for at one size, frame after
// frame, for a while. Each sprite remembers a few sizes: with only the last
// one, a panel missing at two sizes in the same frames flipped between them
// and was never composed at either.
bool ComposedImages::Resizing(const Sprite& sprite, int width, int height) {
    Misses& misses = misses_[&sprite];
    // The first size a sprite is ever asked for is composed at once.
    const bool first = std::all_of(misses.begin(), misses.end(), [](const Miss& m) { return m.last < 0; });
    Miss* miss = nullptr;
    for (Miss& m : misses)
        if (m.last >= 0 && m.width == width && m.height == height) miss = &m;
    if (!miss) {
        miss = &*std::min_element(misses.begin(), misses.end(), [](const Miss& a, const Miss& b) { return a.last < b.last; });
        *miss = {width, height, frame_, frame_};
    }
    if (miss->last < frame_ - 1) miss->since = frame_;  // asked for again after a gap
    miss->last = frame_;
    return !first && frame_ - miss->since <= kSettleFrames;
}

ComposedImages::Key ComposedImages::Twin(Key key) {
    key.shape.faded = !key.shape.faded;
    return key;
}

bool ComposedImages::Spanned(const Sprite& sprite, int width, int height) {
    const int b = sprite.border, w = sprite.width;
    if (b <= 0 || w <= 2 * b) return false;
    auto it = widths_.find(&sprite);
    if (it == widths_.end() || it->second.revision != sprite.revision) {
        const std::vector<uint32_t>& pixels = sprite.Pixels();
        if (pixels.size() < static_cast<size_t>(w) * sprite.height) return false;  // not painted: asked again later
        bool even = true;
        for (int y = 0; y < sprite.height && even; ++y) {
            const uint32_t* row = pixels.data() + static_cast<size_t>(y) * w;
            even = std::all_of(row + b, row + w - b, [&](uint32_t p) { return p == row[b]; });
        }
        it = widths_.insert_or_assign(&sprite, Widths{sprite.revision, even, width, height, false}).first;
    }
    Widths& widths = it->second;
    if (height != widths.height) return false;  // grown both ways (a pulse): scaled as it changes
    widths.varies = widths.varies || width != widths.first;
    return widths.even && widths.varies;
}

ComposedImages::Picture ComposedImages::Compose(const Key& key) {
    const Sprite& sprite = *key.sprite;
    const std::vector<uint32_t>& pixels = sprite.Pixels();
    if (pixels.size() < static_cast<size_t>(sprite.width) * sprite.height) return {};
    std::vector<uint32_t> argb(pixels.size());
    bool opaque = true;
    for (size_t i = 0; i < argb.size(); ++i) {
        uint32_t p = pixels[i];
        argb[i] = p >> 8 | p << 24;
        opaque = opaque && (p & 0xff) == 0xff;
    }
    // Composed straight into the texture's own pixels: a picture of the whole
    // screen held twice while it was copied in was the window's peak.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.shape.width,
                                             key.shape.height);
    SDL_Surface* target = nullptr;
    if (!texture || SDL_LockTextureToSurface(texture, nullptr, &target) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return {};
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), sprite.width, sprite.height, 32, sprite.width * 4,
                                                             SDL_PIXELFORMAT_ARGB8888);
    if (!source) {
        SDL_UnlockTexture(texture);
        SDL_DestroyTexture(texture);
        return {};
    }
    auto stretch = [&](SDL_Rect from, SDL_Rect to) {
        if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_SoftStretchLinear(source, &from, target, &to);
    };
    if (key.shape.sliced) {
        // Nine pieces: corners as they are, edges stretched along, the middle both ways.
        const int b = sprite.border;
        const int bx = std::min(b, key.shape.width / 2), by = std::min(b, key.shape.height / 2);
        const int sx[4] = {0, b, sprite.width - b, sprite.width}, sy[4] = {0, b, sprite.height - b, sprite.height};
        const int dx[4] = {0, bx, key.shape.width - bx, key.shape.width}, dy[4] = {0, by, key.shape.height - by, key.shape.height};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                stretch({sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                        {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
    } else {
        stretch({0, 0, sprite.width, sprite.height}, {0, 0, key.shape.width, key.shape.height});
    }
    if (key.shape.tint != 0xffffff) {
        const uint32_t r = key.shape.tint >> 16 & 0xff, g = key.shape.tint >> 8 & 0xff, bl = key.shape.tint & 0xff;
        for (int y = 0; y < target->h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch);
            for (int x = 0; x < target->w; ++x) {
                uint32_t p = row[x];
                row[x] = (p & 0xff000000) | ((p >> 16 & 0xff) * r / 255) << 16 | ((p >> 8 & 0xff) * g / 255) << 8 |
                         (p & 0xff) * bl / 255;
            }
        }
    }
    if (key.shape.flipX || key.shape.flipY) Mirror(*target, key.shape.flipX, key.shape.flipY);
    SDL_UnlockTexture(texture);
    SDL_FreeSurface(source);
    return {texture, opaque};
}

// Over the budget, what was drawn longest ago goes first, down to the
// budget; what was drawn in the last moment stays whatever it costs (a screen
// on show, one being made ahead a share a frame), or it would be made again
// at once. Within the budget pictures stay: a screen that keeps showing the
// same few (a carousel, a dance that pauses at the same sizes) never makes
// one twice.
void ComposedImages::Trim(double now) {
    now_ = now;
    while (bytes_ > kBudgetBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (now - it->second.lastUsed > kCopyInUseSeconds &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) break;  // all in use
        Free(oldest);
    }
}

void ComposedImages::Free(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    SDL_DestroyTexture(it->second.picture.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

}  // namespace stylora::sdl
