#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/DiskCache.h"
#include "support/BinaryFixture.h"
#include "support/ScopedEnv.h"

namespace stylora::test {
namespace {

namespace fs = std::filesystem;

TEST(CacheFolder, IsTheGamesOwnFolderInTheUsersCacheRoot) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        fs::path expected;
    } cases[] = {
        {"XDG_CACHE_HOME set", "/var/tmp/cache-root", "/var/tmp/cache-root/stylora"},
        {"XDG_CACHE_HOME unset", std::nullopt, "/home/player/.cache/stylora"},
        {"XDG_CACHE_HOME empty", "", "/home/player/.cache/stylora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv home("HOME", "/home/player");
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
        EXPECT_EQ(DefaultCacheDir(), c.expected);
    }
}

// The real binary draws a frame and keeps what it made in the default folder:
// inside the game's own folder of the cache root, never loose in the root.
class CacheFolderBinary : public BinaryFixture {
protected:
    static std::vector<fs::path> EntriesIn(const fs::path& dir) {
        std::vector<fs::path> out;
        if (!fs::is_directory(dir)) return out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".bin") out.push_back(e.path());
        return out;
    }
    void Draw(const std::string& env) {
        ASSERT_EQ(Shell(env + " " + STYLORA_BINARY + " --headless " + DataDir() + " --screenshot " +
                        (dir_ / "shot.png").string() + " --at 0.5\n"),
                  0)
            << Read("err.txt");
    }
};

TEST_F(CacheFolderBinary, WithXdgCacheHomeTheGameKeepsItsPicturesInItsOwnFolderThere) {
    const fs::path root = dir_ / "xdg";
    Draw("XDG_CACHE_HOME=" + root.string());
    EXPECT_FALSE(EntriesIn(root / "stylora").empty()) << "nothing made was kept";
    EXPECT_TRUE(EntriesIn(root).empty()) << "pictures loose in the cache root";
}

TEST_F(CacheFolderBinary, WithoutXdgCacheHomeTheGameKeepsItsPicturesInTheHomeCache) {
    // A short home: fontconfig leaks a little under a very long home path, which LeakSanitizer reports.
    const fs::path home = fs::temp_directory_path() / ("stylora-home-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);  // a player's home is there; the cache root need not be
    Draw("env -u XDG_CACHE_HOME HOME=" + home.string());
    const fs::path root = home / ".cache";
    EXPECT_FALSE(EntriesIn(root / "stylora").empty()) << "nothing made was kept";
    EXPECT_TRUE(EntriesIn(root).empty()) << "pictures loose in the cache root";
    EXPECT_TRUE(EntriesIn(home).empty());
    fs::remove_all(home);
}

}  // namespace
}  // namespace stylora::test
