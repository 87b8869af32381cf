#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace stylora {

struct Sprite;

struct PngFileOptions {
    // False: a taken name is never overwritten; "-2", "-3" ... go before ".png" instead.
    bool replace = true;
    // The write is refused, and nothing is left, when fewer bytes than this
    // would stay free on the disk after it: the player's save needs room too.
    uint64_t keepFreeBytes = 0;
};

// Writes `picture` (0xRRGGBBAA, rows top first) as a PNG, quickly compressed.
// The bytes go to a new temporary file beside `path` (never an existing
// file or link), are flushed to the disk and checked, and only then renamed
// into place, so a PNG under `path` is always whole. Returns the name written
// (empty, with the reason in `error`, when nothing was). Any thread.
std::filesystem::path WritePngFile(const Sprite& picture, const std::filesystem::path& path, const PngFileOptions& options,
                                   std::string& error);

}  // namespace stylora
