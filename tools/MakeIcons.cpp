// Paints the game's logo as the desktop icons: one PNG per size given, named
// SIZE.png in the output folder. Run by the build; the install puts them in
// the icon theme.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "art/Rasterizer.h"
#include "art/Recipe.h"

namespace {

// Sprites hold straight 0xRRGGBBAA; cairo wants premultiplied native ARGB.
bool WritePng(const stylora::Sprite& sprite, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < sprite.height; ++y) {
        // Rows are found by cairo's stride in bytes, not by the sprite's width, because cairo
        // decides the row length.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < sprite.width; ++x) {
            const uint32_t p = sprite.pixels[static_cast<size_t>(y) * sprite.width + x];
            const uint32_t a = p & 0xff;
            // Adding 127 rounds to the nearest value: 200 at alpha 130 gives 102, where plain
            // division would give 101. Full alpha leaves the channel unchanged and zero alpha
            // clears it.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | pre(p >> 24) << 16 | pre(p >> 16 & 0xff) << 8 | pre(p >> 8 & 0xff);
        }
    }
    // Cairo must be told that its pixels were changed directly before it reads them again.
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Fetched once, then drawn afresh at each size, so small icons aren't scaled down from a large
    // one.
    const auto logo = stylora::art::UiRecipe("logo");
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end check refuses trailing text: "48px" parses as 48 but stops at the "p". Sizes are
        // handled in turn, so icons before a bad argument are already written.
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "%s: %s is not an icon size (16 to 1024)\n", argv[0], argv[i]);
            return 2;
        }
        const std::filesystem::path file = folder / (std::string(text) + ".png");
        if (!WritePng(stylora::art::Rasterize(logo->figure, size, size), file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
            // Returns 1 for a failed write, while 2 marks bad arguments.
            return 1;
        }
    }
    return 0;
}
