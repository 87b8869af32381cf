/*
 * Runs the stylora binary from a folder of the test's choosing and judges by exit code and stderr
 * how it finds its assets. Place puts the binary into a folder under dir_, and Start runs it from
 * / with STYLORA_ASSETS_DIR cleared unless the test passes its own value. A run that finds its
 * assets ends with 0, one that doesn't ends with 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/Version.h"
#include "support/BinaryFixture.h"

namespace {

namespace fs = std::filesystem;

// The binary placed somewhere else than its build folder (a hard link keeps
// /proc/self/exe at the new place), started headless from yet another folder.
class AssetsFolderBinaryTest : public stylora::test::BinaryFixture {
protected:
    fs::path Place(const fs::path& folder) {
        fs::create_directories(folder);
        const fs::path binary = folder / "stylora";
        std::error_code ec;
        // The error_code overload keeps a failed link, such as one across file systems, from
        // throwing, and a copy is made instead. A symbolic link would not do: /proc/self/exe would
        // resolve to the build folder.
        fs::create_hard_link(STYLORA_BINARY, binary, ec);
        if (ec) fs::copy_file(STYLORA_BINARY, binary);
        return binary;
    }
    int Start(const fs::path& binary, const std::string& environment) {
        // env drops an inherited STYLORA_ASSETS_DIR first and applies the assignment in
        // `environment` afterwards, so a value given here still counts and an empty string leaves
        // the variable unset.
        return Shell("cd / && env -u STYLORA_ASSETS_DIR " + environment + " " + binary.string() + " --headless " +
                     DataDir() + " --max-seconds 0.5\n");
    }
    // Counts newline characters, so an unfinished last line is not counted: "a\nb" gives 1.
    static size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }
};

TEST_F(AssetsFolderBinaryTest, TheAssetsAreFoundBesideTheBinaryInTheShareFolderOrByTheEnvironment) {
    const std::string assets = std::string(STYLORA_SOURCE_DIR) + "/assets";
    // The build folder's own binary finds the checkout's assets linked beside it.
    ASSERT_EQ(Shell("cd / && env -u STYLORA_ASSETS_DIR " STYLORA_BINARY " --headless " + DataDir() +
                    " --max-seconds 0.5\n"),
              0)
        << Read("err.txt");
    // An installed layout: <prefix>/bin/stylora and <prefix>/share/stylora.
    const fs::path installed = Place(dir_ / "prefix" / "bin");
    fs::create_directories(dir_ / "prefix" / "share");
    fs::create_directory_symlink(assets, dir_ / "prefix" / "share" / "stylora");
    EXPECT_EQ(Start(installed, ""), 0) << Read("err.txt");
    // A lone binary, told where they are.
    const fs::path lone = Place(dir_ / "lone");
    EXPECT_EQ(Start(lone, "STYLORA_ASSETS_DIR=" + assets), 0) << Read("err.txt");
}

TEST_F(AssetsFolderBinaryTest, WithoutAnAssetFolderTheRunStopsWithOneLineAndExitCodeTwo) {
    const fs::path lone = Place(dir_ / "lone");
    fs::create_directories(dir_ / "empty");
    // Without the variable the line has to name the variable itself; with it set to an empty
    // folder, that folder.
    struct Case {
        std::string environment;
        std::string named;  // what the line must name
    } cases[] = {
        {"", "STYLORA_ASSETS_DIR"},
        {"STYLORA_ASSETS_DIR=" + (dir_ / "empty").string(), (dir_ / "empty").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        EXPECT_EQ(Start(lone, c.environment), 2);
        const std::string err = Read("err.txt");
        EXPECT_EQ(Lines(err), 1u) << err;
        EXPECT_NE(err.find("no asset folder"), std::string::npos) << err;
        EXPECT_NE(err.find((dir_ / "lone" / "assets").string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dir_ / "data")) << "nothing is started without the assets";
    }
}

TEST_F(AssetsFolderBinaryTest, VersionNamesTheBuildType) {
    ASSERT_EQ(Run("--version"), 0);
    EXPECT_EQ(Read("out.txt"), std::string("Stylora ") + stylora::kProgramVersion + " (" + STYLORA_BUILD_TYPE + " build)\n");
}

}  // namespace
