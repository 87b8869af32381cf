#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace stylora {
namespace {

namespace fs = std::filesystem;

// A channel may move this much (rounding in a blend); this many pixels in a
// million may move more (one glyph's edge). A palette, layout or z-order slip moves far more.
constexpr int kChannelTolerance = 16;
constexpr double kMostDifferentShare = 200e-6;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Load(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return {rgba, SDL_FreeSurface};
}

uint8_t* Pixel(SDL_Surface* s, int x, int y) { return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4; }

// Pixels past the tolerance; `diff` gets the reference faded, with those pixels in magenta.
long Differences(SDL_Surface* reference, SDL_Surface* made, SDL_Surface* diff) {
    long count = 0;
    for (int y = 0; y < reference->h; ++y)
        for (int x = 0; x < reference->w; ++x) {
            const uint8_t *a = Pixel(reference, x, y), *b = Pixel(made, x, y);
            uint8_t* d = Pixel(diff, x, y);
            bool differs = false;
            for (int c = 0; c < 3; ++c) differs = differs || std::abs(a[c] - b[c]) > kChannelTolerance;
            count += differs;
            const uint8_t faded = static_cast<uint8_t>((a[0] + a[1] + a[2]) / 9);
            d[0] = differs ? 255 : faded, d[1] = differs ? 0 : faded, d[2] = differs ? 255 : faded, d[3] = 255;
        }
    return count;
}

std::vector<std::string> PictureNames(const fs::path& list) {
    std::vector<std::string> names;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line.substr(0, line.find(" | ")));
        for (std::string name; words >> name;) names.push_back(name);
    }
    return names;
}

// The game's key frames, made afresh with their fixed seeds, against the
// pictures kept in tests/reference. A difference leaves NAME.new.png and
// NAME.diff.png in reference-pictures/ of the build folder; if the change is
// meant, scripts/reference-pictures.sh remakes the references.
TEST(ReferencePictures, KeyFramesMatchTheKeptPictures) {
    const fs::path source = STYLORA_SOURCE_DIR;
    const fs::path out = fs::current_path() / "reference-pictures";
    fs::remove_all(out);
    fs::create_directories(out / "made");
    const std::string command = "bash '" + (source / "scripts/reference-pictures.sh").string() + "' '" +
                                STYLORA_BINARY + "' '" + (out / "made").string() + "' > '" + (out / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (out / "log");

    const std::vector<std::string> names = PictureNames(source / "tests/reference/pictures.txt");
    ASSERT_GE(names.size(), 12u);
    for (const std::string& name : names) {
        Surface reference = Load(source / "tests/reference" / (name + ".png"));
        Surface made = Load(out / "made" / (name + ".png"));
        ASSERT_TRUE(reference) << name << ": no reference picture (scripts/reference-pictures.sh makes them)";
        ASSERT_TRUE(made) << name << ": not made";
        if (reference->w != made->w || reference->h != made->h) {
            ADD_FAILURE() << name << ": " << made->w << "x" << made->h << ", the reference is " << reference->w << "x"
                          << reference->h;
            continue;
        }
        Surface diff(SDL_CreateRGBSurfaceWithFormat(0, reference->w, reference->h, 32, SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
        const long different = Differences(reference.get(), made.get(), diff.get());
        const long most = static_cast<long>(kMostDifferentShare * reference->w * reference->h);
        if (different <= most) continue;
        IMG_SavePNG(made.get(), (out / (name + ".new.png")).c_str());
        IMG_SavePNG(diff.get(), (out / (name + ".diff.png")).c_str());
        ADD_FAILURE() << name << ": " << different << " pixels differ by more than " << kChannelTolerance
                      << " in a channel (at most " << most << "); see " << (out / (name + ".diff.png"));
    }
}

}  // namespace
}  // namespace stylora
