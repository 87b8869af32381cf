#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/PngRead.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;
using test::PngPicture;

// A channel may move this much (rounding in a blend); this many pixels in a
// million may move more (one glyph's edge). A palette, layout or z-order slip moves far more.
constexpr int kChannelTolerance = 16;
constexpr double kMostDifferentShare = 200e-6;

int Channel(uint32_t rgba, int c) { return static_cast<int>(rgba >> (24 - 8 * c) & 0xff); }

// Pixels past the tolerance; `diff` gets the reference faded, with those pixels in magenta.
long Differences(const PngPicture& reference, const PngPicture& made, std::vector<png_byte>& diff) {
    long count = 0;
    diff.resize(reference.pixels.size() * 4);
    for (size_t i = 0; i < reference.pixels.size(); ++i) {
        const uint32_t a = reference.pixels[i], b = made.pixels[i];
        bool differs = false;
        for (int c = 0; c < 3; ++c) differs = differs || std::abs(Channel(a, c) - Channel(b, c)) > kChannelTolerance;
        count += differs;
        const auto faded = static_cast<png_byte>((Channel(a, 0) + Channel(a, 1) + Channel(a, 2)) / 9);
        diff[4 * i] = differs ? 255 : faded, diff[4 * i + 1] = differs ? 0 : faded;
        diff[4 * i + 2] = differs ? 255 : faded, diff[4 * i + 3] = 255;
    }
    return count;
}

bool WriteRgba(const fs::path& path, int width, int height, const std::vector<png_byte>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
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
        const auto reference = test::ReadPng(source / "tests/reference" / (name + ".png"));
        const auto made = test::ReadPng(out / "made" / (name + ".png"));
        ASSERT_TRUE(reference) << name << ": no reference picture (scripts/reference-pictures.sh makes them)";
        ASSERT_TRUE(made) << name << ": not made";
        if (reference->width != made->width || reference->height != made->height) {
            ADD_FAILURE() << name << ": " << made->width << "x" << made->height << ", the reference is "
                          << reference->width << "x" << reference->height;
            continue;
        }
        std::vector<png_byte> diff;
        const long different = Differences(*reference, *made, diff);
        const long most = static_cast<long>(kMostDifferentShare * reference->width * reference->height);
        if (different <= most) continue;
        std::error_code ec;
        fs::copy_file(out / "made" / (name + ".png"), out / (name + ".new.png"), fs::copy_options::overwrite_existing, ec);
        WriteRgba(out / (name + ".diff.png"), reference->width, reference->height, diff);
        ADD_FAILURE() << name << ": " << different << " pixels differ by more than " << kChannelTolerance
                      << " in a channel (at most " << most << "); see " << (out / (name + ".diff.png"));
    }
}

}  // namespace
}  // namespace stylora
