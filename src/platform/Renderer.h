#pragma once
#include <string>

namespace stylora {

class Engine;
struct Sprite;

// Draws the scenes of an engine; the desktop front end supplies one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Engine& engine) = 0;
    // Copies what was last drawn inside a rectangle of canvas pixels (origin
    // bottom-left, y up) into a sprite, rows top first. False when it cannot.
    virtual bool ReadPixels(int x, int y, int width, int height, Sprite& out) = 0;
    // The size of what is drawn in pixels (the window, or the offscreen surface).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

}  // namespace stylora
