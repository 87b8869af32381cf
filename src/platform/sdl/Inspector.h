#pragma once
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace stylora {
class Engine;
}

namespace stylora::sdl {

class SdlRenderer;

// The F1 overlay: the scene and screen showing, the object under the pointer
// with its path, and the fields of its components.
class Inspector {
public:
    explicit Inspector(Engine& engine);
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    void Toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    void SetPointer(Vec2 canvas) { pointer_ = canvas; }
    // What the overlay says now, line by line (refreshed by Paint).
    const std::vector<std::string>& lines() const { return lines_; }
    // Refreshes the lines and draws them over the frame (the renderer's overlay).
    void Paint(SdlRenderer& renderer);

private:
    void Refresh();
    Engine& engine_;
    int sink_ = 0;
    std::string screen_;
    bool visible_ = false;
    Vec2 pointer_{};
    Handle<SceneObject> hovered_;
    std::vector<std::string> lines_;
};

}  // namespace stylora::sdl
