#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PngFile.h"
#include "platform/Sprite.h"
#include "support/PngRead.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

// A channel may move this much (rounding in a blend); this many pixels in a
// million may move more (one glyph's edge). A palette, layout or z-order slip moves far more.
constexpr int kChannelTolerance = 16;
constexpr double kMostDifferentShare = 200e-6;

int Channel(uint32_t rgba, int c) { return static_cast<int>(rgba >> (24 - 8 * c) & 0xff); }

// Pixels past the tolerance; `diff` gets the reference faded, with those pixels in magenta.
long Differences(const test::PngPicture& reference, const test::PngPicture& made, Sprite& diff) {
    long count = 0;
    diff.width = reference.width, diff.height = reference.height;
    diff.pixels.resize(reference.pixels.size());
    for (size_t i = 0; i < reference.pixels.size(); ++i) {
        const uint32_t a = reference.pixels[i], b = made.pixels[i];
        bool differs = false;
        for (int c = 0; c < 3; ++c) differs = differs || std::abs(Channel(a, c) - Channel(b, c)) > kChannelTolerance;
        count += differs;
        const uint32_t faded = static_cast<uint32_t>((Channel(a, 0) + Channel(a, 1) + Channel(a, 2)) / 9);
        diff.pixels[i] = differs ? 0xff00ffffu : (faded << 24 | faded << 16 | faded << 8 | 0xffu);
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
    const fs::path out = fs::path(STYLORA_BINARY).parent_path() / "reference-pictures";  // beside the build's game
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
        Sprite diff;
        const long different = Differences(*reference, *made, diff);
        const long most = static_cast<long>(kMostDifferentShare * reference->width * reference->height);
        if (different <= most) continue;
        std::string error;
        fs::copy_file(out / "made" / (name + ".png"), out / (name + ".new.png"), fs::copy_options::overwrite_existing);
        WritePngFile(diff, out / (name + ".diff.png"), {}, error);
        ADD_FAILURE() << name << ": " << different << " pixels differ by more than " << kChannelTolerance
                      << " in a channel (at most " << most << "); see " << (out / (name + ".diff.png"));
    }
}

}  // namespace
}  // namespace stylora
