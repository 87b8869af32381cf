/*
 * Tests writing a picture to a PNG file, both directly through WritePngFile and through PngWriter
 * working in the background. Each test has a folder of its own and counts the entries in it, so a
 * leftover temporary file shows up as one too many. In the background test an answer goes from the
 * writer into a MainThreadQueue and reaches the caller when that queue is drained.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/MainThreadQueue.h"
#include "platform/PngWriter.h"
#include "support/PngRead.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

class PngFileTest : public ::testing::Test {
protected:
    PngFileTest() {
        // The process id and the test name keep apart tests that run at the same time.
        dir_ = fs::temp_directory_path() / ("stylora-png-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Whatever an earlier run left under the same name would spoil the counts that Files()
        // gives.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        picture_.width = 3, picture_.height = 2;
        // Six values for 3 by 2 pixels, no two alike, so swapped rows or columns would fail the
        // comparison.
        picture_.pixels = {0xff000080, 0x00ff00ff, 0x0000ffff, 0x12345678, 0xffffffff, 0x00000000};
    }
    ~PngFileTest() override { fs::remove_all(dir_); }
    // Counts the direct entries of the folder; a symbolic link counts as one, like a file.
    int Files() const { return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }

    fs::path dir_;
    Sprite picture_;
};

TEST_F(PngFileTest, WritesThePixelsAndNumbersANameThatIsTaken) {
    std::string error;
    const fs::path path = dir_ / "shot.png";
    ASSERT_EQ(WritePngFile(picture_, path, {.replace = false}, error), path) << error;
    const auto png = test::ReadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->pixels, picture_.pixels);
    // With replace off, the name is changed instead of the file: shot.png is taken, so the
    // returned path is shot-2.png, then shot-3.png. The path passed in is therefore not always the
    // one written.
    EXPECT_EQ(WritePngFile(picture_, path, {.replace = false}, error), dir_ / "shot-2.png");
    EXPECT_EQ(WritePngFile(picture_, path, {.replace = false}, error), dir_ / "shot-3.png");
    EXPECT_EQ(Files(), 3) << "no temporary file is left";
}

TEST_F(PngFileTest, NeverWritesThroughALinkAndLeavesNothingWhenItCannot) {
    std::ofstream(dir_ / "theirs") << "someone's file";
    fs::create_symlink(dir_ / "theirs", dir_ / "shot.png");
    std::string error;
    ASSERT_EQ(WritePngFile(picture_, dir_ / "shot.png", {}, error), dir_ / "shot.png") << error;
    EXPECT_FALSE(fs::is_symlink(dir_ / "shot.png")) << "the link is replaced";
    std::ifstream theirs(dir_ / "theirs");
    // Reading the link's target shows that the picture did not end up in the file it pointed to.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), {}), "someone's file");

    struct Case {
        const char* what;
        fs::path path;
        PngFileOptions options;
        Sprite picture;
    } cases[] = {
        {"no folder", dir_ / "nowhere" / "x.png", {}, picture_},
        {"no room to spare", dir_ / "x.png", {.keepFreeBytes = UINT64_MAX / 2}, picture_},
        {"an empty picture", dir_ / "x.png", {}, Sprite{}},
    };
    // Each failure has to return an empty path and an error that names the requested file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        error.clear();
        EXPECT_TRUE(WritePngFile(c.picture, c.path, c.options, error).empty());
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        // The two entries are "theirs" and the shot.png written above.
        EXPECT_EQ(Files(), 2) << "nothing half-written stays";
    }
}

TEST_F(PngFileTest, InTheBackgroundTheAnswerComesThroughTheQueue) {
    MainThreadQueue queue;
    std::vector<PngWriter::Result> answers;
    {
        // The inner scope destroys the writer before the queue is drained, while the queue it
        // refers to and the answers its callbacks fill both outlive it.
        PngWriter writer(queue);
        writer.SetInBackground(true);
        for (int i = 0; i < 3; ++i)
            writer.Write(picture_, dir_ / "photo.png", {.replace = false}, [&](const PngWriter::Result& r) { answers.push_back(r); });
        writer.Write(picture_, dir_ / "no" / "photo.png", {}, [&](const PngWriter::Result& r) { answers.push_back(r); });
    }  // finishes what is queued
    EXPECT_TRUE(answers.empty()) << "never on the writer's thread";
    queue.Drain();
    // Three photos and the one failure, in the order they were asked for: photo.png, photo-2.png,
    // photo-3.png, then the missing folder.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2].path, dir_ / "photo-3.png");
    EXPECT_TRUE(answers[3].path.empty());
    EXPECT_FALSE(answers[3].error.empty());
    EXPECT_EQ(Files(), 3);
}

}  // namespace
}  // namespace stylora
