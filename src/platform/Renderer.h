#pragma once
#include <string>

namespace stylora {

class Engine;
class SceneObject;
struct Sprite;

// Draws the scenes of an engine; the desktop front end supplies one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Engine& engine) = 0;
    // Copies what was last drawn inside a rectangle of canvas pixels (origin
    // bottom-left, y up) into a sprite, rows top first. False when it cannot.
    virtual bool ReadPixels(int x, int y, int width, int height, Sprite& out) = 0;
    // Draws the world alone (the stage, its backgrounds and characters; no
    // canvas and nothing the front end draws over them) at the canvas's
    // 1080 x 1920, whatever the window's size, into a picture, rows top
    // first: what a photo of the game holds. False when it cannot.
    virtual bool DrawWorld(Engine& engine, Sprite& out) = 0;
    // The screen under `root` (hidden now) shows soon: its pictures and texts
    // are made over the next frames, a few a frame, so that the frame it first
    // shows in does not make them all. A few roots are prepared at once (a
    // screen, the world objects shown with it, a hidden part of a showing
    // screen). A renderer that draws only on demand ignores it.
    virtual void PrepareAhead(SceneObject& root) { (void)root; }
    // The size of what is drawn in pixels (the window, or the offscreen surface).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

}  // namespace stylora
