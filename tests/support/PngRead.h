/*
 * Decodes a PNG through libpng's simplified API into one number per pixel, or gives nullopt when
 * the file can't be opened or decoded.
 */
#pragma once
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace stylora::test {

// A PNG file read back whole: 0xRRGGBBAA pixels, rows top first.
struct PngPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

inline std::optional<PngPicture> ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Has libpng convert any colour type to four 8-bit channels, which the division by 4 below
    // relies on.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
    PngPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    picture.pixels.resize(bytes.size() / 4);
    // Bytes 12 34 56 FF (hex) become 0x123456FF. Widening to uint32_t first keeps a red of 0x80 or
    // more from overflowing a signed int when shifted by 24.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = uint32_t{bytes[4 * i]} << 24 | uint32_t{bytes[4 * i + 1]} << 16 |
                            uint32_t{bytes[4 * i + 2]} << 8 | bytes[4 * i + 3];
    return picture;
}

}  // namespace stylora::test
