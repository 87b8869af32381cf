/*
 * Draws the engine's scene with SDL's software renderer into a surface in memory, either its own
 * or a view of pixels that the caller lends. Draw trims the caches, then renders at once or, on
 * demand, leaves the picture stale until ReadPixels asks for it. Render builds a draw list,
 * clears, and sends each item's components through the image, text, sprite and parts paths. Some
 * of these queue SDL commands, others write straight into the surface, so the queue is flushed
 * before each direct write to keep later things on top. The current clip is held both in SDL and
 * in clipPixels_, because the direct writers do not see SDL's own.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PngFile.h"
#include "platform/Sprite.h"
#include "platform/sdl/ComposedImages.h"
#include "platform/sdl/FillBlend.h"
#include "platform/sdl/KeepTimes.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace stylora::sdl {
namespace {

// Render clears to this when Camera::main() gives no camera.
const Color kNoCameraBackground = Color::Rgba(0xf6e6f0ff);

// Clamped before the cast, since a value past 255 would wrap round in a Uint8. Halves round up:
// 0.5 gives 127.5, so 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
// Scales alpha alone and leaves red, green and blue as they are, so the colours stay
// unpremultiplied.
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The object's rectangle in its own space (pivot at the origin).
Rect LocalRect(const SceneObject& o) {
    // Space is y up here, so the rectangle's y is its bottom edge. A 100 by 40 object with its
    // pivot at (0.5, 0.5) gives {-50, -20, 100, 40}.
    Vec2 size = o.RectSize();
    return {-o.pivot.x * size.x, -o.pivot.y * size.y, size.x, size.y};
}

}  // namespace

SdlRenderer::SdlRenderer(int width, int height, Mode mode) : mode_(mode) { Open(width, height); }

SdlRenderer::SdlRenderer(const PixelTarget& into) : mode_(Mode::EveryFrame) { Open(into.width, into.height, &into); }

SdlRenderer::~SdlRenderer() { Close(); }

// Sets up everything tied to one surface. The parts depend on each other in this order: the
// renderer draws into the surface, and the caches make their textures with the renderer.
void SdlRenderer::Open(int width, int height, const PixelTarget* into) {
    width_ = std::max(1, width), height_ = std::max(1, height);
    // A view of the given pixels (freeing it leaves them), or pixels of its own.
    surface_ = into ? SDL_CreateRGBSurfaceWithFormatFrom(into->pixels, width_, height_, 32, into->pitch, into->format)
                    : SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    // Lets Resize tell lent pixels from its own, even when the size is the same.
    borrowed_ = into != nullptr;
    if (!surface_) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    // Applies to fills and lines drawn with the draw colour, so FillPixels and FrameCanvasRect
    // honour their alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(renderer_);
    composed_ = std::make_unique<ComposedImages>(renderer_);
    stale_ = true;
}

// Undoes Open in reverse: the owners of textures go before the renderer that made them, and the
// renderer before its surface. The pointers are nulled so that a second Close, or one after a
// failed Open, frees nothing twice. turned_ stays, as it is handed the surface at each draw.
void SdlRenderer::Close() {
    texts_.reset();
    composed_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr, surface_ = nullptr;
}

// Started at the first text drawn: a headless run that takes no shot never
// starts SDL_ttf or looks for a font.
TextPainter& SdlRenderer::Texts() {
    if (!texts_) texts_ = std::make_unique<TextPainter>(renderer_);
    return *texts_;
}

// composed_ is null after Close, for instance when the Open that follows it throws. The texture
// cache and the painted texts are not counted.
size_t SdlRenderer::copiesBytes() const { return (composed_ ? composed_->bytes() : 0) + turned_.bytes(); }

void SdlRenderer::Resize(int width, int height) {
    // Lent pixels are given up even at the same size, so after Resize the renderer draws into a
    // surface of its own.
    if (width == width_ && height == height_ && !borrowed_) return;
    Close();
    Open(width, height);
}

// SDL does not copy these pixels, so they must stay valid until the next Retarget, Resize or
// destruction.
void SdlRenderer::Retarget(const PixelTarget& into) {
    Close();
    Open(into.width, into.height, &into);
}

void SdlRenderer::Draw(Engine& engine) {
    // Kept for ReadPixels, which may render later from this pointer: the engine has to outlive
    // that call.
    engine_ = &engine;
    stale_ = true;
    // By the engine's clock, drawn or not: a headless run draws only for a shot.
    const double now = engine.time().realtime;
    composed_->Trim(now);
    turned_.Trim(now);
    textures_->Trim(now);
    if (mode_ == Mode::EveryFrame) Render(engine);
}

// Canvas space is y up and the target y down, hence the negative scale: canvas y 0 lands on
// height_ and kCanvasHeight on 0. An upright object therefore ends with a negative d, which
// DrawBlock and DrawComposed rely on to tell upright from flipped.
Affine2 SdlRenderer::ToPixels(const Affine2& toCanvas) const {
    const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
    const Affine2 canvasToPixels{sx, 0, 0, -sy, 0, static_cast<float>(height_)};
    return canvasToPixels * toCanvas;
}

void SdlRenderer::Render(Engine& engine, bool worldOnly) {
    stale_ = false;
    now_ = engine.time().realtime;
    const Camera* camera = Camera::main();
    SDL_Color bg = ToSdl(camera ? camera->background : kNoCameraBackground);
    // Built before PrepareSome, which looks up the parents of hidden screens in this list.
    list_.Build(engine);
    if (!worldOnly) PrepareSome();
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // SDL clears the whole target whatever clip is set, so the pixels PrepareSome touched, and the
    // clip it left behind, do no harm.
    SDL_RenderClear(renderer_);
    for (const DrawList::Item& item : list_.items())
        if (item.alpha > 0 && (item.world || !worldOnly)) DrawItem(item);
    // Lifts the last item's clip so that the overlay can draw anywhere. It also leaves clipOn_
    // false between frames, which matches the fresh, unclipped renderer that Open makes.
    if (clipOn_) ApplyClip({});
    if (overlay && !worldOnly) overlay(*this);
    // SDL batches its commands. Without this the last of them might not be in the surface yet when
    // PixelAt reads its memory directly.
    SDL_RenderFlush(renderer_);
    if (texts_) texts_->EndFrame();
    composed_->EndFrame();
    ForgetOldFits();
}

// Asks for a hidden screen to be made ready over the coming frames. Asking again for a root that
// already has a slot changes nothing, so its progress is kept.
void SdlRenderer::PrepareAhead(SceneObject& root) {
    if (mode_ != Mode::EveryFrame) return;
    for (Preparing& slot : preparing_)
        if (slot.root.Get() == &root) return;
    // A free slot first; with none, the oldest request gives way.
    auto free = std::find_if(preparing_.begin(), preparing_.end(), [](const Preparing& slot) { return !slot.root.Get(); });
    if (free == preparing_.end()) {
        free = preparing_.begin() + static_cast<std::ptrdiff_t>(nextPreparing_);
        // Slots are taken over in turn: with all of them busy, the first request replaces slot 0,
        // the next one slot 1, and so on round.
        nextPreparing_ = (nextPreparing_ + 1) % preparing_.size();
    }
    *free = {&root, -1};
}

SdlRenderer::Work SdlRenderer::workSoFar() const {
    // With no text drawn yet the glyph count is 0. Asking for it does not start the text painter.
    return {composed_->composedPixels(), texts_ ? texts_->glyphsLoaded() : 0};
}

// The screen's pictures and texts are drawn as they will show, each clipped to
// one pixel of its own that the frame then clears: that makes them (and keeps
// them) without showing them, and SDL has set up their copies once they show.
// About half a screenful of new pictures a frame; once all are made, they are
// only kept, every eighth of a second, until the screen shows or goes.
void SdlRenderer::PrepareSome() {
    constexpr double kKeepEvery = kCopyInUseSeconds / 4;  // so that none is ever taken for unused
    // One budget for all slots together: an 800 by 600 target allows 240000 newly composed pixels
    // a frame.
    const long long budget = static_cast<long long>(width_) * height_ / 2, before = composed_->composedPixels();
    for (Preparing& slot : preparing_) {
        SceneObject* root = slot.root.Get();
        if (root && root->activeInHierarchy()) root = nullptr;  // showing: the frame itself draws it
        if (!root) {
            slot = {};
            continue;
        }
        // A slot that was never finished has madeAt at -1 and carries on each frame. A finished
        // one waits until its pictures need to be used again.
        if (slot.madeAt >= 0 && now_ - slot.madeAt < kKeepEvery) continue;
        if (!root->parent()) {
            prepareList_.BuildHidden(nullptr, *root);
        } else {
            // The parent's own item from this frame's list is the starting point for the hidden
            // branch below it.
            const DrawList::Item* parent = nullptr;
            for (const DrawList::Item& item : list_.items())
                if (item.object == root->parent()) parent = &item;
            if (!parent) {  // its parent is hidden too, or gone
                slot = {};
                continue;
            }
            prepareList_.BuildHidden(parent, *root);
        }
        // Out of budget: madeAt stays as it was, so the next frame goes through this screen again
        // from its first item. The slots after it wait as well.
        if (!PrepareItems(before + budget)) return;
        slot.madeAt = now_;
    }
}

// Draws the prepared list through the normal DrawItem, so what is made is what the screen will ask
// for. False means the budget ran out, even if that happened on the last item.
bool SdlRenderer::PrepareItems(long long stopAtComposed) {
    const float pixelW = kCanvasWidth / static_cast<float>(width_), pixelH = kCanvasHeight / static_cast<float>(height_);
    for (DrawList::Item item : prepareList_.items()) {
        item.alpha = 1;  // one fading in is made at its tint all the same
        item.clipped = true;
        const Rect r = LocalRect(*item.object);
        const Vec2 middle = item.toCanvas.Apply({r.x + r.w / 2, r.y + r.h / 2});
        // The clip is set on the target's pixel grid so that ApplyClip rounds it to exactly one
        // pixel. With two pixels to a canvas unit, a middle at x 10.3 gives 10 to 10.5, which is
        // pixel 20. An empty clip would not do: DrawItem returns at once for it and nothing would
        // be made.
        item.clip = {std::floor(middle.x / pixelW) * pixelW, std::floor(middle.y / pixelH) * pixelH, pixelW, pixelH};
        DrawItem(item);
        // Checked after the item is drawn, so each pass gets at least one item done and may
        // overshoot the budget by that item.
        if (composed_->composedPixels() >= stopAtComposed) return false;
    }
    return true;
}

void SdlRenderer::ApplyClip(const DrawList::Item& item) {
    // Neighbouring items often share a clip, so an unchanged one costs no SDL call. The rectangle
    // matters just when clipping is on.
    if (item.clipped == clipOn_ && (!clipOn_ || (item.clip.x == clipCanvas_.x && item.clip.y == clipCanvas_.y &&
                                                 item.clip.w == clipCanvas_.w && item.clip.h == clipCanvas_.h)))
        return;
    clipOn_ = item.clipped;
    clipCanvas_ = item.clip;
    clipPixels_ = nullptr;
    if (clipOn_) {
        const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
        // The edges are rounded, not the size, so two clips that meet on the canvas also meet in
        // pixels, with no gap or overlap. Top and bottom swap because y turns over: a clip along
        // the canvas's bottom quarter becomes the target's last quarter of rows.
        const int x0 = static_cast<int>(std::lround(clipCanvas_.x * sx));
        const int x1 = static_cast<int>(std::lround((clipCanvas_.x + clipCanvas_.w) * sx));
        const int y0 = static_cast<int>(std::lround((kCanvasHeight - clipCanvas_.y - clipCanvas_.h) * sy));
        const int y1 = static_cast<int>(std::lround((kCanvasHeight - clipCanvas_.y) * sy));
        clipRect_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // Points at the member, so it stays valid until the next change of clip. Null means no
        // clipping.
        clipPixels_ = &clipRect_;
    }
    SDL_RenderSetClipRect(renderer_, clipPixels_);
}

void SdlRenderer::DrawItem(const DrawList::Item& item) {
    ApplyClip(item);
    if (clipPixels_ && (clipPixels_->w == 0 || clipPixels_->h == 0)) return;
    // Components draw in the order the object holds them, a later one over an earlier one.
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
    if (image.colourSafeOnly) {
        // With no comfort options at all, the colour-safe setting counts as off.
        const ComfortOptions* options = comfortOptions.find();
        if (!options || !options->colourSafe) return;
    }
    Color color = Faded(image.color, item.alpha);
    if (color.a <= 0) return;
    Rect rect = LocalRect(*item.object);
    if (rect.w <= 0 || rect.h <= 0) return;
    const Affine2 toPixels = ToPixels(item.toCanvas);
    if (image.sprite && image.fillMethod != Image::FillMethod::Radial360) {
        // Keeping the aspect shrinks the picture inside its box. The fill below is measured on
        // this fitted picture, not on the box.
        Rect shown = image.preserveAspect ? FitAspect(rect, static_cast<float>(image.sprite->width), static_cast<float>(image.sprite->height)) : rect;
        Rect clip = shown;
        const float amount = std::clamp(image.fillAmount, 0.f, 1.f);
        const bool fromEnd = image.fillOrigin == Image::FillOrigin::End;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            // The fill cuts the picture and does not squeeze it. For a picture 200 wide from x
            // -100, an amount of 0.25 shows -100 to -50, or 50 to 100 when filled from the end.
            // Vertical fills start at the bottom, as y is up.
            clip.w = shown.w * amount;
            if (fromEnd) clip.x = shown.x + shown.w - clip.w;
        } else if (image.fillMethod == Image::FillMethod::Vertical) {
            clip.h = shown.h * amount;
            if (fromEnd) clip.y = shown.y + shown.h - clip.h;
        }
        if (clip.w <= 0 || clip.h <= 0) return;
        // True also covers the cases where nothing needs drawing. False leaves it to the lines
        // below, as for a turned picture.
        if (DrawComposed(toPixels, *image.sprite, shown, clip, !image.preserveAspect, color)) return;
        const bool sliced = image.sprite->border > 0 && !image.preserveAspect;
        // A sprite without a border was tried as sliced just above. DrawSprite tries it again
        // unsliced, which opens the way to DrawScaled before it falls back to DrawTurned.
        if (!sliced && image.fillMethod == Image::FillMethod::None) return DrawSprite(toPixels, *image.sprite, shown, color);
    }
    // What is left is cut into pieces: radial fills, images without a sprite, and sliced or
    // part-filled pictures that could not be composed.
    geometry_.Build(image, rect);
    for (const ImageQuad& quad : geometry_.quads()) DrawQuad(toPixels, image.sprite, quad.rect, quad.uv, color);
    if (!geometry_.fan().empty()) DrawFan(toPixels, image.sprite ? textures_->Get(*image.sprite) : nullptr, geometry_.fan(), color);
}

TextPainter::Style SdlRenderer::StyleOf(const Text& text, const SceneObject& object) const {
    const float pixelsPerUnit = height_ / kCanvasHeight;
    const Rect rect = LocalRect(object);
    TextPainter::Style style;
    // One scale, taken from the height, serves both directions. With two pixels to a unit, font
    // size 24 becomes 48 pixels.
    style.pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnit));
    style.bold = text.bold;
    // The item's fade is left out here and applied when the block is drawn, so a label that fades
    // keeps the same style and need not be painted anew.
    style.color = text.color;
    style.outline = text.outline;
    style.richText = text.richText;
    // Zero means no wrapping.
    style.wrapWidth = rect.w > 0 ? static_cast<int>(rect.w * pixelsPerUnit) : 0;
    style.align = text.align;
    return style;
}

// The painted block, back in object units, placed in the rectangle: aligned
// across, centred up and down.
Rect SdlRenderer::PlaceText(const Text& text, const SceneObject& object, const TextPainter::Block& block) const {
    // Divides by the same scale that StyleOf multiplied by. When the target has the canvas's
    // proportions, ToPixels brings the block back to its painted size and DrawBlock can copy it
    // unscaled.
    const float pixelsPerUnit = height_ / kCanvasHeight;
    const Rect rect = LocalRect(object);
    const float w = block.width / pixelsPerUnit, h = block.height / pixelsPerUnit;
    float x = rect.x + (rect.w - w) / 2;
    if (text.align == Text::Align::Left) x = rect.x;
    else if (text.align == Text::Align::Right) x = rect.x + rect.w - w;
    return {x, rect.y + (rect.h - h) / 2, w, h};
}

namespace {

bool SameStyle(const TextPainter::Style& a, const TextPainter::Style& b) {
    // PaintLabel reuses a fit when this holds, so a field added to Style and set by StyleOf has to
    // be compared here too.
    return a.pixelSize == b.pixelSize && a.bold == b.bold && a.color == b.color && a.outline == b.outline &&
           a.richText == b.richText && a.wrapWidth == b.wrapWidth && a.align == b.align;
}

}  // namespace

// Larger text grows a label as far as its box holds it: a label that would
// then spill out of its box is drawn at its own size.
TextPainter::Block SdlRenderer::PaintLabel(const Text& text, TextPainter::Style style, const SceneObject& object,
                                           bool wrapped) {
    const void* owner = wrapped ? &text : nullptr;
    const float pixelsPerUnit = height_ / kCanvasHeight;
    const Rect rect = LocalRect(object);
    const int boxHeight = static_cast<int>(std::ceil(rect.h * pixelsPerUnit));
    const ComfortOptions* options = comfortOptions.find();
    if (!options || !options->largerText) return Texts().Paint(text.text, style, owner, boxHeight);
    TextPainter::Style larger = style;
    larger.pixelSize = static_cast<int>(std::lround(text.fontSize * options->TextScale() * pixelsPerUnit));
    // Doubling the address leaves the lowest bit free to keep the wrapped and unwrapped fits of
    // one label apart: address 1000 gives keys 2000 and 2001. The address is never followed, and a
    // new label at an old address is caught by comparing text, style and room.
    LabelFit& fit = fits_[reinterpret_cast<uintptr_t>(&text) * 2 + (wrapped ? 1 : 0)];
    fit.lastUsed = now_;
    if (fit.text == text.text && SameStyle(fit.style, style) && fit.room.x == rect.w && fit.room.y == rect.h)
        return Texts().Paint(text.text, fit.grows ? larger : style, owner, boxHeight);
    // Either size may show as its texts change: both are made ready.
    Texts().Warm(style);
    Texts().Warm(larger);
    TextPainter::Block block = Texts().Paint(text.text, larger, owner, boxHeight);
    // A room of zero or less sets no limit, and one pixel of excess is let through. A room of 20
    // units at two pixels each accepts up to 41 painted pixels.
    const auto holds = [&](int painted, float room) {
        return room <= 0 || painted <= static_cast<int>(std::ceil(room * pixelsPerUnit)) + 1;
    };
    fit.text.reserve(text.text.capacity());  // a label's new texts fit where its own do
    fit.text = text.text;
    fit.style = style;
    fit.room = {rect.w, rect.h};
    // Width counts just for wrapped text, where a single long word can still stick out. Unwrapped
    // text is held to the height alone.
    fit.grows = holds(block.height, rect.h) && (!wrapped || holds(block.width, rect.w));
    return fit.grows ? block : Texts().Paint(text.text, style, owner, boxHeight);
}

void SdlRenderer::ForgetOldFits() {
    // Sweeps at most once per keep time, so an unused fit goes between one and about two keep
    // times after its last use. This also drops the fits of labels that no longer exist.
    if (now_ - fitsSwept_ < kLabelFitKeepSeconds) return;
    fitsSwept_ = now_;
    std::erase_if(fits_, [this](const auto& entry) { return now_ - entry.second.lastUsed > kLabelFitKeepSeconds; });
}

void SdlRenderer::DrawText(const Text& text, const DrawList::Item& item) {
    if (text.text.empty()) return;
    TextPainter::Block block = PaintLabel(text, StyleOf(text, *item.object), *item.object, true);
    if (!block.texture) return;
    // White, because the text's colours are already in the painted block. Only the fade is added.
    DrawBlock(ToPixels(item.toCanvas), block, PlaceText(text, *item.object, block), Faded(Color::White(), item.alpha));
}

// Measures with the same PaintLabel as the drawing, so the answer includes any growth from larger
// text. The rectangle is in the object's own space, and nothing is returned for an empty text or
// one without a texture.
std::optional<Rect> SdlRenderer::TextBlock(const Text& text, const SceneObject& object, bool wrapped) {
    if (text.text.empty()) return std::nullopt;
    TextPainter::Style style = StyleOf(text, object);
    if (!wrapped) style.wrapWidth = 0;
    TextPainter::Block block = PaintLabel(text, style, object, wrapped);
    if (!block.texture) return std::nullopt;
    return PlaceText(text, object, block);
}

void SdlRenderer::DrawNow(Engine& engine) {
    // Renders whatever the mode is, without trimming the caches as Draw does.
    engine_ = &engine;
    Render(engine);
}

void SdlRenderer::DrawWorldSprite(const SpriteRenderer& sr, const DrawList::Item& item) {
    if (!sr.sprite) return;
    // Size in world units: 128 pixels at 64 per unit make 2, drawn from -1 to 1 around the
    // object's origin.
    const float w = sr.sprite->width / sr.sprite->pixelsPerUnit, h = sr.sprite->height / sr.sprite->pixelsPerUnit;
    Affine2 toPixels = ToPixels(item.toCanvas);
    // Multiplied on the right, so the mirroring happens in the sprite's own space, about its
    // centre, before the object is placed.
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
        // One sprite pixel counts as one unit here, with no pixelsPerUnit, so any other scale has
        // to come from the part's or the object's transform.
        const float w = static_cast<float>(part.sprite->width), h = static_cast<float>(part.sprite->height);
        const Rect rect{-w / 2, -h / 2, w, h};
        const Affine2 m = toPixels * part.transform;
        // Goes past DrawComposed, so parts that move or turn add no composed copies.
        DrawTurned(m, *part.sprite, rect, Faded(part.color, item.alpha));
    }
}

void SdlRenderer::DrawQuad(const Affine2& m, const Sprite* sprite, Rect r, UvRect uv, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    if (sprite) {
        // Sprite pixels of the piece (u, v of the whole) onto the rectangle, y up.
        const float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
        const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
        if (w <= 0 || h <= 0 || du == 0 || dv == 0) return;
        // Maps whole-sprite pixels so that the piece lands on the rectangle. For a sprite 64 wide,
        // u from 0.25 to 0.5 and a rectangle 32 wide at x 0, the scale is 2 and the shift -32:
        // column 16 lands on 0 and column 32 on 32.
        const Affine2 pieceToObject{r.w / (du * w), 0, 0, -r.h / (dv * h), r.x - uv.u0 / du * r.w, r.y + r.h + uv.v0 / dv * r.h};
        SDL_RenderFlush(renderer_);  // what is queued lands first, then this goes over it
        turned_.Draw(surface_, *sprite, {uv.u0 * w, uv.v0 * h, uv.u1 * w, uv.v1 * h}, m * pieceToObject, color, clipPixels_);
        return;
    }
    if (m.b == 0 && m.c == 0) {
        Vec2 p0 = m.Apply({r.x, r.y + r.h}), p1 = m.Apply({r.x + r.w, r.y});  // top-left, bottom-right on screen
        // Mirroring can swap the two corners, so the smaller one is taken as the origin and the
        // size is made positive.
        SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_RenderFlush(renderer_);
        FillBlend(surface_, dst, c, clipPixels_);
        return;
    }
    const Vec2 corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
    vertices_.clear();
    for (const Vec2& corner : corners) {
        Vec2 p = m.Apply(corner);
        vertices_.push_back({{p.x, p.y}, c, {0, 0}});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), 4, quad, 6);
}

void SdlRenderer::DrawBlock(const Affine2& m, const TextPainter::Block& block, Rect r, Color color) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(block.texture, nullptr, nullptr, &tw, &th) != 0 || block.width <= 0 || block.height <= 0) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // Upright and not mirrored: a plain copy can do nothing else.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0) {
        // At its own size: SDL copies it pixel for pixel.
        const Vec2 p0 = m.Apply({r.x, r.y + r.h}), p1 = m.Apply({r.x + r.w, r.y});
        // Compares the rounded size alone. A position between pixels is rounded below, so a label
        // that slides stays sharp.
        if (std::lround(p1.x - p0.x) == block.width && std::lround(p1.y - p0.y) == block.height) {
            const SDL_Rect src{0, 0, block.width, block.height};
            const SDL_Rect dst{static_cast<int>(std::lround(p0.x)), static_cast<int>(std::lround(p0.y)), block.width, block.height};
            // Colour and alpha modulation stay on a texture from one copy to the next, so both are
            // set each time.
            SDL_SetTextureColorMod(block.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(block.texture, c.a);
            SDL_RenderCopy(renderer_, block.texture, &src, &dst);
            return;
        }
    }
    // Scaled or turned (a pulsing button's label): sampled from the texture's own pixels.
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(renderer_);
    // The software renderer keeps textures in ordinary memory, so the lock gives the painted
    // pixels themselves to read. The pitch comes in bytes and is divided by 4 to count 32-bit
    // pixels.
    if (SDL_LockTexture(block.texture, nullptr, &pixels, &pitch) != 0) return;
    const float bw = static_cast<float>(block.width), bh = static_cast<float>(block.height);
    const Affine2 blockToObject{r.w / bw, 0, 0, -r.h / bh, r.x, r.y + r.h};
    turned_.Draw(surface_, TurnedBlit::Pixels{static_cast<const uint32_t*>(pixels), tw, th, pitch / 4}, {0, 0, bw, bh},
                 m * blockToObject, color, clipPixels_);
    SDL_UnlockTexture(block.texture);
}

// Copies a ready-made picture at its exact pixel size. True means the caller is done, even if
// nothing was visible. False means another way has to draw it.
bool SdlRenderer::DrawComposed(const Affine2& m, const Sprite& sprite, Rect rect, Rect clip, bool sliced, Color color) {
    if (m.b != 0 || m.c != 0) return false;  // turned: only triangles can draw it
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return true;
    // Whole pixels, so the texture is copied one to one. The size is rounded
    // on its own, so a picture that moves keeps one size (and one composed copy).
    auto screen = [&](Rect r) {
        Vec2 p0 = m.Apply({r.x, r.y + r.h}), p1 = m.Apply({r.x + r.w, r.y});
        const auto round = [](float v) { return static_cast<int>(std::lround(v)); };
        // A picture from 10.4 to 30.8 is 20 wide at x 10, and moved by 0.2 it is still 20 wide, at
        // x 11. Rounding both edges instead would give 21 and then 20, and so a second composed
        // copy.
        return SDL_Rect{round(std::min(p0.x, p1.x)), round(std::min(p0.y, p1.y)), round(std::abs(p1.x - p0.x)),
                        round(std::abs(p1.y - p0.y))};
    };
    const SDL_Rect whole = screen(rect), shown = screen(clip);
    if (whole.w <= 0 || whole.h <= 0 || shown.w <= 0 || shown.h <= 0) return true;
    // Alpha is left out of the tint and applied at the copy, so the steps of a fade share one
    // picture. The key just notes whether there is any fade.
    const uint32_t tint = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    const bool flipX = m.a < 0, flipY = m.d > 0, faded = c.a < 255;  // y already points down on screen
    const int border = sprite.border;
    // Below twice the border the two ends would overlap, so such a narrow picture is composed
    // whole.
    if (sliced && whole.w >= 2 * border && composed_->Spanned(sprite, whole.w, whole.h)) {
        // Its ends and a stretch of its middle, composed once at this height,
        // make it at every width: a bar that grows and shrinks composes nothing new.
        const ComposedImages::Picture span =
            composed_->Get(sprite, {2 * border + kSpanMiddle, whole.h, true, tint, flipX, flipY, faded}, true);
        if (span.texture) {
            SDL_SetTextureAlphaMod(span.texture, c.a);
            // A fully opaque picture may simply overwrite what lies beneath, which spares the
            // blending.
            SDL_SetTextureBlendMode(span.texture, span.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The whole's columns from x on, `width` of them, from the span's columns from `from` on.
            auto copy = [&](int from, int x, int width) {
                const int left = std::max(whole.x + x, shown.x), right = std::min(whole.x + x + width, shown.x + shown.w);
                if (right <= left) return;
                // What the fill cuts off at the left is skipped in the source too. With the whole
                // at 100, a piece at x 10 from source column 10, and the shown part starting at
                // 115, the copy starts at column 15.
                const SDL_Rect src{from + left - whole.x - x, shown.y - whole.y, right - left, shown.h};
                const SDL_Rect dst{left, shown.y, right - left, shown.h};
                SDL_RenderCopy(renderer_, span.texture, &src, &dst);
            };
            copy(0, 0, border);
            // The middle is laid in steps of kSpanMiddle, the last one cut to what remains: a
            // middle two and a half steps wide takes three copies.
            for (int x = border; x < whole.w - border; x += kSpanMiddle)
                copy(border, x, std::min(kSpanMiddle, whole.w - border - x));
            copy(border + kSpanMiddle, whole.w - border, border);
            return true;
        }
    }
    ComposedImages::Picture picture = composed_->Get(sprite, {whole.w, whole.h, sliced, tint, flipX, flipY, faded});
    // A sliced picture cannot be sampled as a whole without stretching its border, so it is handed
    // back to DrawImage, which draws it in pieces.
    if (!picture.texture) return !sliced && DrawScaled(m, sprite, rect, shown, color);
    // Composed the way it shows (mirrored too), so it is copied straight.
    const SDL_Rect src{shown.x - whole.x, shown.y - whole.y, shown.w, shown.h};
    SDL_SetTextureAlphaMod(picture.texture, c.a);
    SDL_SetTextureBlendMode(picture.texture, picture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, picture.texture, &src, &shown);
    return true;
}

// A picture that is changing size: sampled from the sprite's halved copies
// into place, a little softer than a composed picture but with nothing to make.
bool SdlRenderer::DrawScaled(const Affine2& m, const Sprite& sprite, Rect rect, const SDL_Rect& shown, Color color) {
    if (sprite.width <= 0 || sprite.height <= 0) return false;
    // The sprite is mapped onto the full rectangle and the limit alone cuts it down, to the filled
    // part and the item's clip. When the two do not meet there is nothing to draw, which counts as
    // done.
    SDL_Rect limit = shown;
    if (clipPixels_ && !SDL_IntersectRect(&shown, clipPixels_, &limit)) return true;
    const Affine2 spriteToObject{rect.w / sprite.width, 0, 0, -rect.h / sprite.height, rect.x, rect.y + rect.h};
    SDL_RenderFlush(renderer_);
    turned_.Draw(surface_, sprite, m * spriteToObject, color, &limit);
    return true;
}

void SdlRenderer::DrawSprite(const Affine2& m, const Sprite& sprite, Rect rect, Color color) {
    // Passes the rectangle as its own clip and asks for no slicing: the whole sprite is stretched
    // over it.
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
        // Tint and fade travel in the vertex colours, so the texture's own modulation is kept
        // neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    vertices_.clear();
    indices_.clear();
    for (const FanPoint& point : fan) {
        Vec2 p = m.Apply(point.position);
        vertices_.push_back({{p.x, p.y}, c, {point.uv.x, point.uv.y}});
    }
    // Each triangle joins the first point to two neighbours: five points give 0-1-2, 0-2-3 and
    // 0-3-4. Fewer than three points give none.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// Takes target pixels with y down, unlike FrameCanvasRect, which takes canvas units with y up.
// Both are queued and reach the surface at the next flush.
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
    // Any markup in the string is shown as written.
    style.richText = false;
    style.align = Text::Align::Left;
    TextPainter::Block block = Texts().Paint(text, style);
    if (!block.texture) return;
    SDL_SetTextureColorMod(block.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(block.texture, 255);
    SDL_FRect dst{x, y, static_cast<float>(block.width), static_cast<float>(block.height)};
    SDL_RenderCopyF(renderer_, block.texture, nullptr, &dst);
}

uint32_t SdlRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are stepped by the pitch, in bytes, as a row may be longer than its visible pixels.
    // Lent pixels must be 32 bits each, with alpha or the unused byte on top, for the reading
    // below to hold.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    if (!surface_->format->Amask) argb |= 0xff000000;  // a window's XRGB: its top byte holds nothing
    // Moves alpha from the top byte to the bottom: 0xff102030 becomes 0x102030ff.
    return argb << 8 | argb >> 24;
}

// Takes a rectangle in canvas units, y up from its bottom-left corner, and gives the target's
// pixels for it, top row first. The picture's size therefore follows the target's resolution, not
// the width and height asked for.
bool SdlRenderer::ReadPixels(int x, int y, int width, int height, Sprite& out) {
    if (stale_ && engine_) Render(*engine_);
    const float sx = width_ / kCanvasWidth, sy = height_ / kCanvasHeight;
    // Rounded outwards, so pixels that are partly covered are included. At 1.5 pixels to a unit, x
    // 1 and width 1 cover 1.5 to 3, which reads pixels 1 and 2.
    int px0 = static_cast<int>(std::floor(x * sx)), px1 = static_cast<int>(std::ceil((x + width) * sx));
    int py0 = static_cast<int>(std::floor((kCanvasHeight - y - height) * sy)), py1 = static_cast<int>(std::ceil((kCanvasHeight - y) * sy));
    px0 = std::max(px0, 0), py0 = std::max(py0, 0), px1 = std::min(px1, width_), py1 = std::min(py1, height_);
    // Empty or wholly outside the target: `out` is left untouched.
    if (width <= 0 || height <= 0 || px1 <= px0 || py1 <= py0) return false;
    out.width = px1 - px0;
    out.height = py1 - py0;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    out.revision = Sprite::NextRevision();
    for (int row = 0; row < out.height; ++row)
        for (int col = 0; col < out.width; ++col) out.pixels[static_cast<size_t>(row) * out.width + col] = PixelAt(px0 + col, py0 + row);
    return true;
}

bool SdlRenderer::DrawWorld(Engine& engine, Sprite& out) {
    try {
        SdlRenderer canvas(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), Mode::OnDemand);
        // Render clears the stale mark, so ReadPixels takes this world-only picture as it is. This
        // temporary renderer has no overlay of its own to draw either.
        canvas.Render(engine, true);
        return canvas.ReadPixels(0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), out);
    } catch (const std::runtime_error& error) {
        Log::Warn("the world cannot be drawn into a picture: {}", error.what());
        return false;
    }
}

bool SdlRenderer::SavePng(const std::string& path, std::string& error) {
    Sprite shot;
    // Asks for the whole canvas, so the file has the target's full resolution. On demand, this is
    // what makes the frame get drawn.
    if (!ReadPixels(0, 0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), shot)) {
        error = "cannot write " + path + ": nothing is drawn";
        return false;
    }
    return !WritePngFile(shot, path, {}, error).empty();
}

}  // namespace stylora::sdl
