#pragma once

namespace stylora {

class Engine;

// Draws the scenes of an engine; the desktop front end supplies one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(Engine& engine) = 0;
};

}  // namespace stylora
