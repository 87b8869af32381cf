#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "platform/DrawList.h"
#include "platform/Handle.h"
#include "platform/Renderer.h"
#include "platform/sdl/ImageGeometry.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TurnedBlit.h"
#include "platform/ui/SpriteParts.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace stylora {
class Image;
class SpriteRenderer;
class Text;
}  // namespace stylora

namespace stylora::sdl {

class ComposedImages;
class TextureCache;
struct PixelTarget;

// Draws the engine's scenes with SDL's software renderer onto a surface in
// memory, so drawing, pixel reads and screenshots need no display. The
// 1080 x 1920 canvas is scaled to the surface's size. A window only shows
// what this drew.
class SdlRenderer final : public Renderer {
public:
    enum class Mode {
        EveryFrame,  // draws in each Draw call (a window)
        OnDemand,    // draws only when pixels are asked for (headless runs)
    };
    SdlRenderer(int width, int height, Mode mode = Mode::EveryFrame);
    // Draws every frame straight into pixels kept by someone else (a window's).
    explicit SdlRenderer(const PixelTarget& into);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(Engine& engine) override;
    // The sprite gets the rectangle at the surface's resolution.
    bool ReadPixels(int x, int y, int width, int height, Sprite& out) override;
    // On a surface of its own, so neither the window nor its textures change.
    bool DrawWorld(Engine& engine, Sprite& out) override;
    // Bytes of the sized copies the renderer keeps of pictures (composed and turned).
    size_t copiesBytes() const;
    // Writes what is drawn as a PNG; false with the reason when it cannot.
    bool SavePng(const std::string& path, std::string& error);
    void PrepareAhead(SceneObject& root) override;
    // What the drawing has made so far: pixels of composed pictures and
    // glyphs loaded. The difference over a frame is that frame's work.
    struct Work {
        long long composedPixels = 0, glyphsLoaded = 0;
    };
    Work workSoFar() const;
    // Pixels of middle in the one copy a sliced picture with an even middle is drawn from.
    static constexpr int kSpanMiddle = 64;
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    // Draws the current frame now, whatever the mode.
    void DrawNow(Engine& engine);
    // Where a label's text is painted, in the object's own units (its
    // rectangle's space); empty when there is nothing to paint. Not `wrapped`:
    // as one line, however wide.
    std::optional<Rect> TextBlock(const Text& text, const SceneObject& object, bool wrapped = true);
    // Changes the surface's size (the window was resized); drops every texture.
    void Resize(int width, int height);
    // Draws into other pixels from now on (the window's new ones); drops every texture.
    void Retarget(const PixelTarget& into);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }
    // What the last drawing drew, in order.
    const DrawList& drawList() const { return list_; }
    // 0xRRGGBBAA at a surface pixel (origin top-left).
    uint32_t PixelAt(int x, int y) const;

    // Drawn over the scene at the end of every drawing (the inspector).
    std::function<void(SdlRenderer&)> overlay;
    // Overlay helpers, in surface pixels.
    void FillPixels(Rect pixels, Color color);
    void FrameCanvasRect(Rect canvas, Color color);
    void TextAt(float x, float y, std::string_view text, int pixelSize, Color color);

private:
    // On a surface of its own, or, given `into`, on those pixels.
    void Open(int width, int height, const PixelTarget* into = nullptr);
    TextPainter& Texts();
    void Close();
    // Draws the scene; worldOnly leaves out every canvas and the overlay.
    void Render(Engine& engine, bool worldOnly = false);
    void DrawItem(const DrawList::Item& item);
    // Makes the next few pictures and texts of the screen being prepared.
    void PrepareSome();
    // Draws the prepare list's items into one cleared pixel; false once the
    // composed pixels reach `stopAtComposed` (the frame's share is made).
    bool PrepareItems(long long stopAtComposed);
    // Limits drawing to the item's clip (a RectMask above it), or lifts the limit.
    void ApplyClip(const DrawList::Item& item);
    void DrawImage(const Image& image, const DrawList::Item& item);
    void DrawText(const Text& text, const DrawList::Item& item);
    TextPainter::Style StyleOf(const Text& text, const SceneObject& object) const;
    TextPainter::Block PaintLabel(const Text& text, TextPainter::Style style, const SceneObject& object, bool wrapped);
    // Whether a label grown for larger text holds in its box, worked out once
    // for what it shows and where, and read back while neither changes.
    struct LabelFit {
        std::string text;
        TextPainter::Style style;
        Vec2 room{};
        bool grows = false;
        double lastUsed = 0;  // the engine's clock
    };
    // Forgets the fits of labels not drawn for a while (by the engine's clock).
    void ForgetOldFits();
    Rect PlaceText(const Text& text, const SceneObject& object, const TextPainter::Block& block) const;
    void DrawWorldSprite(const SpriteRenderer& sprite, const DrawList::Item& item);
    void DrawParts(const SpriteParts& parts, const DrawList::Item& item);
    // A piece `uv` of a sprite (or, with none, a plain colour) over a rectangle of object space.
    void DrawQuad(const Affine2& toPixels, const Sprite* sprite, Rect rect, UvRect uv, Color color);
    // A painted text over a rectangle of object space.
    void DrawBlock(const Affine2& toPixels, const TextPainter::Block& block, Rect rect, Color color);
    void DrawFan(const Affine2& toPixels, SDL_Texture* texture, const std::vector<FanPoint>& fan, Color color);
    // An unrotated sprite through a composed texture, copied pixel for pixel;
    // only `clip` of the rectangle shows. False when it must be drawn another way.
    bool DrawComposed(const Affine2& toPixels, const Sprite& sprite, Rect rect, Rect clip, bool sliced, Color color);
    bool DrawScaled(const Affine2& toPixels, const Sprite& sprite, Rect rect, const SDL_Rect& shown, Color color);
    // A whole sprite filling `rect`, through any transform.
    void DrawSprite(const Affine2& toPixels, const Sprite& sprite, Rect rect, Color color);
    // The same, always sampled from the sprite's few halved copies: a
    // skeleton's parts change size with every pose, and a composed copy per
    // size would keep making new ones.
    void DrawTurned(const Affine2& toPixels, const Sprite& sprite, Rect rect, Color color);
    Affine2 ToPixels(const Affine2& toCanvas) const;

    int width_ = 0, height_ = 0;
    Mode mode_;
    Engine* engine_ = nullptr;
    bool stale_ = true;
    SDL_Surface* surface_ = nullptr;
    bool borrowed_ = false;  // surface_ views someone else's pixels
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ComposedImages> composed_;
    std::unique_ptr<TextPainter> texts_;
    DrawList list_;
    // The hidden screens (and world roots shown with them) being prepared.
    struct Preparing {
        Handle<SceneObject> root;
        double madeAt = -1;  // the clock when all its pictures were last made or kept; -1: not yet
    };
    std::array<Preparing, 8> preparing_;
    size_t nextPreparing_ = 0;
    DrawList prepareList_;
    ImageGeometry geometry_;
    TurnedBlit turned_;
    bool clipOn_ = false;
    Rect clipCanvas_;
    SDL_Rect* clipPixels_ = nullptr;  // null: the whole surface, else &clipRect_
    SDL_Rect clipRect_{};
    std::vector<SpriteParts::Part> parts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::unordered_map<uintptr_t, LabelFit> fits_;  // by label and whether it wraps
    double now_ = 0, fitsSwept_ = 0;  // the engine's clock at the last drawing, and when fits were last swept
};

}  // namespace stylora::sdl
