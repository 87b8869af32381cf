#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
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
    // Bumped by whoever rewrites the pixels in place (a new photo), so drawn copies refresh.
    int revision = 0;
};

// Every sprite the game uses, by name. Pointers stay valid for the engine's life.
// With a generator set, a sprite is drawn the first time its name is asked for,
// so a run only pays for the pictures it shows.
class SpriteLibrary {
public:
    // Fills `out` for a name it knows and returns true; false for any other name.
    using Generator = std::function<bool(std::string_view name, Sprite& out)>;
    void SetGenerator(Generator generator) { generator_ = std::move(generator); }

    const Sprite* Add(Sprite sprite);
    // Null when missing (and the generator does not know the name).
    const Sprite* Find(std::string_view name) const;
    // Throws LookupError when missing.
    const Sprite& Get(std::string_view name) const;
    int count() const { return static_cast<int>(sprites_.size()); }

private:
    // Generated sprites are added from const lookups: the library is a cache.
    mutable std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> unknown_;  // names the generator refused
    Generator generator_;
};

}  // namespace stylora
