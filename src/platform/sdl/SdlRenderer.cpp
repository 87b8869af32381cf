#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PngFile.h"
#include "platform/Sprite.h"
#include "platform/sdl/ComposedImages.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace stylora::sdl {
namespace {

const Color kNoCameraBackground = Color::Rgba(0xf6e6f0ff);

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The object's rectangle in its own space (pivot at the origin).
Rect LocalRect(const SceneObject& o) {
    Vec2 size = o.RectSize();
    return {-o.pivot.x * size.x, -o.pivot.y * size.y, size.x, size.y};
}

}  // namespace

SdlRenderer::SdlRenderer(int width, int height, Mode mode) : mode_(mode) { Open(width, height); }

SdlRenderer::~SdlRenderer() { Close(); }

void SdlRenderer::Open(int width, int height) {
    width_ = std::max(1, width), height_ = std::max(1, height);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(renderer_);
    composed_ = std::make_unique<ComposedImages>(renderer_);
    texts_ = std::make_unique<TextPainter>(renderer_);
    stale_ = true;
}

void SdlRenderer::Close() {
    texts_.reset();
    composed_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr, surface_ = nullptr;
}

size_t SdlRenderer::copiesBytes() const { return (composed_ ? composed_->bytes() : 0) + turned_.bytes(); }

void SdlRenderer::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    Close();
    Open(width, height);
}

void SdlRenderer::Draw(Engine& engine) {
    engine_ = &engine;
    stale_ = true;
    if (mode_ == Mode::EveryFrame) Render(engine);
}

Affine2 SdlRenderer::ToPixels(const Affine2& toCanvas) const {
    const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
    const Affine2 canvasToPixels{sx, 0, 0, -sy, 0, static_cast<float>(height_)};
    return canvasToPixels * toCanvas;
}

void SdlRenderer::Render(Engine& engine, bool worldOnly) {
    stale_ = false;
    const Camera* camera = Camera::main();
    SDL_Color bg = ToSdl(camera ? camera->background : kNoCameraBackground);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    list_.Build(engine);
    for (const DrawList::Item& item : list_.items())
        if (item.alpha > 0 && (item.world || !worldOnly)) DrawItem(item);
    if (clipOn_) ApplyClip({});
    if (overlay && !worldOnly) overlay(*this);
    SDL_RenderFlush(renderer_);
    texts_->EndFrame();
    composed_->EndFrame();
    turned_.EndFrame();
}

void SdlRenderer::ApplyClip(const DrawList::Item& item) {
    if (item.clipped == clipOn_ && (!clipOn_ || (item.clip.x == clipCanvas_.x && item.clip.y == clipCanvas_.y &&
                                                 item.clip.w == clipCanvas_.w && item.clip.h == clipCanvas_.h)))
        return;
    clipOn_ = item.clipped;
    clipCanvas_ = item.clip;
    clipPixels_ = nullptr;
    if (clipOn_) {
        const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
        const int x0 = static_cast<int>(std::lround(clipCanvas_.x * sx));
        const int x1 = static_cast<int>(std::lround((clipCanvas_.x + clipCanvas_.w) * sx));
        const int y0 = static_cast<int>(std::lround((kCanvasHeight - clipCanvas_.y - clipCanvas_.h) * sy));
        const int y1 = static_cast<int>(std::lround((kCanvasHeight - clipCanvas_.y) * sy));
        clipRect_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        clipPixels_ = &clipRect_;
    }
    SDL_RenderSetClipRect(renderer_, clipPixels_);
}

void SdlRenderer::DrawItem(const DrawList::Item& item) {
    ApplyClip(item);
    if (clipPixels_ && (clipPixels_->w == 0 || clipPixels_->h == 0)) return;
    for (const auto& component : item.object->components()) {
        if (!component->enabled()) continue;
        const Component* c = component.get();
        if (auto* image = dynamic_cast<const Image*>(c)) DrawImage(*image, item);
        else if (auto* text = dynamic_cast<const Text*>(c)) DrawText(*text, item);
        else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) DrawWorldSprite(*sprite, item);
        else if (auto* parts = dynamic_cast<const SpriteParts*>(c)) DrawParts(*parts, item);
    }
}

void SdlRenderer::DrawImage(const Image& image, const DrawList::Item& item) {
    Color color = Faded(image.color, item.alpha);
    if (color.a <= 0) return;
    Rect rect = LocalRect(*item.object);
    if (rect.w <= 0 || rect.h <= 0) return;
    const Affine2 toPixels = ToPixels(item.toCanvas);
    if (image.sprite && image.fillMethod != Image::FillMethod::Radial360) {
        Rect shown = image.preserveAspect ? FitAspect(rect, static_cast<float>(image.sprite->width), static_cast<float>(image.sprite->height)) : rect;
        Rect clip = shown;
        const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
        const bool fromEnd = image.fillOrigin == Image::FillOrigin::End;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            clip.w = shown.w * amount;
            if (fromEnd) clip.x = shown.x + shown.w - clip.w;
        } else if (image.fillMethod == Image::FillMethod::Vertical) {
            clip.h = shown.h * amount;
            if (fromEnd) clip.y = shown.y + shown.h - clip.h;
        }
        if (clip.w <= 0 || clip.h <= 0) return;
        if (DrawComposed(toPixels, *image.sprite, shown, clip, !image.preserveAspect, color)) return;
        const bool sliced = image.sprite->border > 0 && !image.preserveAspect;
        if (!sliced && image.fillMethod == Image::FillMethod::None) return DrawSprite(toPixels, *image.sprite, shown, color);
    }
    SDL_Texture* texture = image.sprite ? textures_->Get(*image.sprite) : nullptr;
    geometry_.Build(image, rect);
    for (const ImageQuad& quad : geometry_.quads()) DrawQuad(toPixels, texture, quad.rect, quad.uv, color);
    if (!geometry_.fan().empty()) DrawFan(toPixels, texture, geometry_.fan(), color);
}

TextPainter::Style SdlRenderer::StyleOf(const Text& text, const SceneObject& object) const {
    const float pixelsPerUnit = height_ / kCanvasHeight;
    const Rect rect = LocalRect(object);
    TextPainter::Style style;
    style.pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnit));
    style.bold = text.bold;
    style.color = text.color;
    style.outline = text.outline;
    style.richText = text.richText;
    style.wrapWidth = rect.w > 0 ? static_cast<int>(rect.w * pixelsPerUnit) : 0;
    style.align = text.align;
    return style;
}

// The painted block, back in object units, placed in the rectangle: aligned
// across, centred up and down.
Rect SdlRenderer::PlaceText(const Text& text, const SceneObject& object, const TextPainter::Block& block) const {
    const float pixelsPerUnit = height_ / kCanvasHeight;
    const Rect rect = LocalRect(object);
    const float w = block.width / pixelsPerUnit, h = block.height / pixelsPerUnit;
    float x = rect.x + (rect.w - w) / 2;
    if (text.align == Text::Align::Left) x = rect.x;
    else if (text.align == Text::Align::Right) x = rect.x + rect.w - w;
    return {x, rect.y + (rect.h - h) / 2, w, h};
}

void SdlRenderer::DrawText(const Text& text, const DrawList::Item& item) {
    if (text.text.empty()) return;
    TextPainter::Block block = texts_->Paint(text.text, StyleOf(text, *item.object), &text);
    if (!block.texture) return;
    DrawQuad(ToPixels(item.toCanvas), block.texture, PlaceText(text, *item.object, block), {0, 0, block.u1, block.v1},
             Faded(Color::White(), item.alpha));
}

std::optional<Rect> SdlRenderer::TextBlock(const Text& text, const SceneObject& object, bool wrapped) {
    if (text.text.empty()) return std::nullopt;
    TextPainter::Style style = StyleOf(text, object);
    if (!wrapped) style.wrapWidth = 0;
    TextPainter::Block block = texts_->Paint(text.text, style, wrapped ? &text : nullptr);
    if (!block.texture) return std::nullopt;
    return PlaceText(text, object, block);
}

void SdlRenderer::DrawNow(Engine& engine) {
    engine_ = &engine;
    Render(engine);
}

void SdlRenderer::DrawWorldSprite(const SpriteRenderer& sr, const DrawList::Item& item) {
    if (!sr.sprite) return;
    const float w = sr.sprite->width / sr.sprite->pixelsPerUnit, h = sr.sprite->height / sr.sprite->pixelsPerUnit;
    Affine2 toPixels = ToPixels(item.toCanvas);
    if (sr.flipX) toPixels = toPixels * Affine2{-1, 0, 0, 1, 0, 0};
    const Rect rect{-w / 2, -h / 2, w, h};
    DrawSprite(toPixels, *sr.sprite, rect, Faded(sr.color, item.alpha));
}

void SdlRenderer::DrawParts(const SpriteParts& parts, const DrawList::Item& item) {
    parts_.clear();
    parts.CollectParts(parts_);
    const Affine2 toPixels = ToPixels(item.toCanvas);
    for (const SpriteParts::Part& part : parts_) {
        if (!part.sprite) continue;
        const float w = static_cast<float>(part.sprite->width), h = static_cast<float>(part.sprite->height);
        const Rect rect{-w / 2, -h / 2, w, h};
        const Affine2 m = toPixels * part.transform;
        DrawTurned(m, *part.sprite, rect, Faded(part.color, item.alpha));
    }
}

void SdlRenderer::DrawQuad(const Affine2& m, SDL_Texture* texture, Rect r, UvRect uv, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Unrotated pieces go through the rectangle paths, which are much faster
    // in the software renderer than triangles.
    if (m.b == 0 && m.c == 0) {
        Vec2 p0 = m.Apply({r.x, r.y + r.h}), p1 = m.Apply({r.x + r.w, r.y});  // top-left, bottom-right on screen
        SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        int flip = SDL_FLIP_NONE;
        if ((p1.x < p0.x) != (uv.u1 < uv.u0)) flip |= SDL_FLIP_HORIZONTAL;
        if ((p1.y < p0.y) != (uv.v1 < uv.v0)) flip |= SDL_FLIP_VERTICAL;
        const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
        const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))), std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const Vec2 corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
    const Vec2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    vertices_.clear();
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        vertices_.push_back({{p.x, p.y}, c, {uvs[i].x, uvs[i].y}});
    }
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), 4, quad, 6);
}

bool SdlRenderer::DrawComposed(const Affine2& m, const Sprite& sprite, Rect rect, Rect clip, bool sliced, Color color) {
    if (m.b != 0 || m.c != 0) return false;  // turned: only triangles can draw it
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return true;
    // Whole pixels, so the texture is copied one to one. The size is rounded
    // on its own, so a picture that moves keeps one size (and one composed copy).
    auto screen = [&](Rect r) {
        Vec2 p0 = m.Apply({r.x, r.y + r.h}), p1 = m.Apply({r.x + r.w, r.y});
        const auto round = [](float v) { return static_cast<int>(std::lround(v)); };
        return SDL_Rect{round(std::min(p0.x, p1.x)), round(std::min(p0.y, p1.y)), round(std::abs(p1.x - p0.x)),
                        round(std::abs(p1.y - p0.y))};
    };
    const SDL_Rect whole = screen(rect), shown = screen(clip);
    if (whole.w <= 0 || whole.h <= 0 || shown.w <= 0 || shown.h <= 0) return true;
    const uint32_t tint = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    ComposedImages::Picture picture = composed_->Get(sprite, whole.w, whole.h, sliced, tint);
    const bool flipX = m.a < 0, flipY = m.d > 0;  // y already points down on screen
    if (!picture.texture) return !sliced && DrawScaled(sprite, whole, shown, flipX, flipY, c);
    SDL_Rect src{shown.x - whole.x, shown.y - whole.y, shown.w, shown.h};
    if (flipX) src.x = whole.x + whole.w - (shown.x + shown.w);
    if (flipY) src.y = whole.y + whole.h - (shown.y + shown.h);
    SDL_SetTextureAlphaMod(picture.texture, c.a);
    SDL_SetTextureBlendMode(picture.texture, picture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) SDL_RenderCopy(renderer_, picture.texture, &src, &shown);
    else SDL_RenderCopyEx(renderer_, picture.texture, &src, &shown, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

// A picture that is changing size: SDL scales the sprite's own texture into
// place, a little softer than a composed picture but with nothing to make.
bool SdlRenderer::DrawScaled(const Sprite& sprite, const SDL_Rect& whole, const SDL_Rect& shown, bool flipX, bool flipY,
                             const SDL_Color& c) {
    SDL_Texture* texture = textures_->Get(sprite);
    if (!texture) return false;
    const float sx = static_cast<float>(sprite.width) / whole.w, sy = static_cast<float>(sprite.height) / whole.h;
    int left = shown.x - whole.x, top = shown.y - whole.y;
    if (flipX) left = whole.x + whole.w - (shown.x + shown.w);
    if (flipY) top = whole.y + whole.h - (shown.y + shown.h);
    const SDL_Rect src{static_cast<int>(std::lround(left * sx)), static_cast<int>(std::lround(top * sy)),
                       std::max(1, static_cast<int>(std::lround(shown.w * sx))), std::max(1, static_cast<int>(std::lround(shown.h * sy)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, texture, &src, &shown, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void SdlRenderer::DrawSprite(const Affine2& m, const Sprite& sprite, Rect rect, Color color) {
    if (DrawComposed(m, sprite, rect, rect, false, color)) return;
    DrawTurned(m, sprite, rect, color);
}

void SdlRenderer::DrawTurned(const Affine2& m, const Sprite& sprite, Rect rect, Color color) {
    if (sprite.width <= 0 || sprite.height <= 0) return;
    // Sprite pixels (y down from the top-left) to the rectangle, then to the screen.
    const Affine2 spriteToObject{rect.w / sprite.width, 0, 0, -rect.h / sprite.height, rect.x, rect.y + rect.h};
    SDL_RenderFlush(renderer_);  // what is queued lands first, then this goes over it
    turned_.Draw(surface_, sprite, m * spriteToObject, color, clipPixels_);
}

void SdlRenderer::DrawFan(const Affine2& m, SDL_Texture* texture, const std::vector<FanPoint>& fan, Color color) {
    const SDL_Color c = ToSdl(color);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    vertices_.clear();
    indices_.clear();
    for (const FanPoint& point : fan) {
        Vec2 p = m.Apply(point.position);
        vertices_.push_back({{p.x, p.y}, c, {point.uv.x, point.uv.y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void SdlRenderer::FillPixels(Rect r, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &dst);
}

void SdlRenderer::FrameCanvasRect(Rect canvas, Color color) {
    const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect dst{canvas.x * sx, (kCanvasHeight - canvas.y - canvas.h) * sy, canvas.w * sx, canvas.h * sy};
    SDL_RenderDrawRectF(renderer_, &dst);
}

void SdlRenderer::TextAt(float x, float y, std::string_view text, int pixelSize, Color color) {
    TextPainter::Style style;
    style.pixelSize = pixelSize;
    style.color = color;
    style.richText = false;
    style.align = Text::Align::Left;
    TextPainter::Block block = texts_->Paint(text, style);
    if (!block.texture) return;
    SDL_SetTextureColorMod(block.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(block.texture, 255);
    SDL_FRect dst{x, y, static_cast<float>(block.width), static_cast<float>(block.height)};
    SDL_RenderCopyF(renderer_, block.texture, nullptr, &dst);
}

uint32_t SdlRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return argb << 8 | argb >> 24;
}

bool SdlRenderer::ReadPixels(int x, int y, int width, int height, Sprite& out) {
    if (stale_ && engine_) Render(*engine_);
    const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
    int px0 = static_cast<int>(std::floor(x * sx)), px1 = static_cast<int>(std::ceil((x + width) * sx));
    int py0 = static_cast<int>(std::floor((kCanvasHeight - y - height) * sy)), py1 = static_cast<int>(std::ceil((kCanvasHeight - y) * sy));
    px0 = std::max(px0, 0), py0 = std::max(py0, 0), px1 = std::min(px1, width_), py1 = std::min(py1, height_);
    if (width <= 0 || height <= 0 || px1 <= px0 || py1 <= py0) return false;
    out.width = px1 - px0;
    out.height = py1 - py0;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    ++out.revision;
    for (int row = 0; row < out.height; ++row)
        for (int col = 0; col < out.width; ++col) out.pixels[static_cast<size_t>(row) * out.width + col] = PixelAt(px0 + col, py0 + row);
    return true;
}

bool SdlRenderer::DrawWorld(Engine& engine, Sprite& out) {
    try {
        SdlRenderer canvas(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), Mode::OnDemand);
        canvas.Render(engine, true);
        return canvas.ReadPixels(0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), out);
    } catch (const std::runtime_error& error) {
        Log::Warn("the world cannot be drawn into a picture: {}", error.what());
        return false;
    }
}

bool SdlRenderer::SavePng(const std::string& path, std::string& error) {
    Sprite shot;
    if (!ReadPixels(0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), shot)) {
        error = "cannot write " + path + ": nothing is drawn";
        return false;
    }
    return !WritePngFile(shot, path, {}, error).empty();
}

}  // namespace stylora::sdl
