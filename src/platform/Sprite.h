#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylora {

// A picture made by the art generator: straight RGBA pixels, rows top first.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA
    float pixelsPerUnit = 100;     // for world-space drawing
    // Pixels kept unstretched at each edge when an image is larger than the
    // sprite (rounded buttons, panels, bars); 0 stretches the whole picture.
    int border = 0;
};

// Every sprite the game uses, by name. Pointers stay valid for the engine's life.
class SpriteLibrary {
public:
    const Sprite* Add(Sprite sprite);
    // Null when missing.
    const Sprite* Find(std::string_view name) const;
    // Throws LookupError when missing.
    const Sprite& Get(std::string_view name) const;
    int count() const { return static_cast<int>(sprites_.size()); }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace stylora
