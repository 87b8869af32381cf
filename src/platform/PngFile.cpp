/*
 * Writes a picture as an RGBA PNG whose final name appears only once the file is complete.
 * WritePngFile encodes into a hidden temporary file in the target's folder, syncs and closes it,
 * then renames it into place; a failure on the way unlinks it. Inside, an empty reason means
 * success; the caller gets an empty path and the error text on failure.
 */
#include "platform/PngFile.h"

#include <fcntl.h>
#include <png.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/Sprite.h"

namespace stylora {
namespace {

// zlib's fastest level: a 1080 x 1920 photo takes a fraction of level 6's time.
constexpr int kZlibLevel = 1;
// Together with the process id, gives each attempt in this process its own temporary name.
std::atomic<unsigned> tempCounter{0};

struct Sink {
    int fd = -1;
    // Kept here because later calls may change errno before WriteAll reports it.
    int error = 0;  // errno of the first failed write
};

void WriteBytes(png_structp png, png_bytep data, size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    // write may take only part of the data, so the rest is offered again until nothing is left.
    while (length > 0) {
        const ssize_t n = ::write(sink->fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            sink->error = n < 0 ? errno : ENOSPC;
            // Does not return: it jumps to the setjmp in Encode.
            png_error(png, "write failed");
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
}

// Nothing is buffered here, and WriteAll syncs at the end. Given no flush function, libpng would
// use its own, which takes the Sink for a FILE.
void Flush(png_structp) {}

// libpng reports errors by a jump back here, so this frame holds nothing with a destructor.
bool Encode(png_structp png, png_infop info, const Sprite& picture, png_bytep row) {
    // Returns 0 when first called; an error in a libpng call below comes back here with another
    // value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kZlibLevel);
    // One fixed filter spares libpng comparing several for each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const uint32_t* pixel = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, ++pixel) {
            // Red is in the top byte: 0x11223344 becomes 11 22 33 44, whatever the machine's byte
            // order.
            row[4 * x] = static_cast<png_byte>(*pixel >> 24);
            row[4 * x + 1] = static_cast<png_byte>(*pixel >> 16);
            row[4 * x + 2] = static_cast<png_byte>(*pixel >> 8);
            row[4 * x + 3] = static_cast<png_byte>(*pixel);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

uint64_t FreeBytes(const std::filesystem::path& folder) {
    struct statvfs disk {};
    // The largest value passes the callers' "less than keepFreeBytes" tests.
    if (::statvfs(folder.c_str(), &disk) != 0) return UINT64_MAX;  // unknown: the write itself will tell
    return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
}

std::string Reason(int error) { return std::strerror(error); }

// The PNG into the open temporary file, flushed to the disk; "" when whole.
std::string WriteAll(int fd, const Sprite& picture) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also covers a failed png, since info is then null too.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    Sink sink{fd};
    png_set_write_fn(png, &sink, WriteBytes, Flush);
    // Owned here, so it is freed normally even when Encode ends by a jump. A width of 1080 needs
    // 4320 bytes.
    std::vector<png_byte> row(static_cast<size_t>(picture.width) * 4);
    const bool encoded = Encode(png, info, picture, row.data());
    png_destroy_write_struct(&png, &info);
    if (!encoded) return sink.error ? Reason(sink.error) : "the PNG could not be made";
    // Synced before the rename, so the final name does not point at data still waiting to reach
    // the disk.
    if (::fsync(fd) != 0) return Reason(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0 || written.st_size <= 0) return "the file came out empty";
    return "";
}

// `path` itself, or "<stem>-N.png" for the first N >= 2 not taken, once the temporary file is renamed there.
bool Place(const std::filesystem::path& temp, const std::filesystem::path& path, bool replace,
           std::filesystem::path& placed, std::string& error) {
    if (replace) {
        if (::rename(temp.c_str(), path.c_str()) != 0) return error = Reason(errno), false;
        placed = path;
        return true;
    }
    // With photo.png and photo-2.png taken, the third pass gives photo-3.png.
    for (int n = 1; n < 10000; ++n) {
        placed = n == 1 ? path
                        : path.parent_path() / (path.stem().string() + "-" + std::to_string(n) + path.extension().string());
        // Checks and renames in one step, so a file that appears meanwhile is not overwritten.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, placed.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EEXIST) return error = Reason(errno), false;
    }
    error = "every name is taken";
    return false;
}

}  // namespace

// Returns the path really used, which may carry a number when options.replace is off.
std::filesystem::path WritePngFile(const Sprite& picture, const std::filesystem::path& path, const PngFileOptions& options,
                                   std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = "cannot write " + path.string() + ": " + why;
        return std::filesystem::path();
    };
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        return fail("the picture is empty");
    // A bare file name has an empty parent, which statvfs could not look up.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (FreeBytes(folder) < options.keepFreeBytes) return fail("the disk is almost full");

    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                         std::to_string(tempCounter.fetch_add(1)));
        // O_EXCL makes the open fail on an existing name, so no other file is written into; the
        // loop then tries the next number.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return fail(Reason(errno));
    }
    if (fd < 0) return fail("no temporary name is free");
    std::string why = WriteAll(fd, picture);
    // close can report a late write error; an earlier reason is kept over it.
    if (::close(fd) != 0 && why.empty()) why = Reason(errno);
    // Checked again now that the picture takes up space: with 100 MB to keep, 101 MB free before
    // and a 2 MB file, the picture is given up.
    if (why.empty() && FreeBytes(folder) < options.keepFreeBytes) why = "the disk is almost full";
    std::filesystem::path placed;
    if (why.empty() && Place(temp, path, options.replace, placed, why)) return placed;
    ::unlink(temp.c_str());
    return fail(why);
}

}  // namespace stylora
