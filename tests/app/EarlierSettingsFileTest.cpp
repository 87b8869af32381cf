/*
 * Opens a copy of a stored settings database through Prefs and checks that the window place and
 * the collector's keys read back with their known values. It then changes the place through
 * RememberPlace, with a write listener recording which keys are really written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "platform/sdl/WindowPlace.h"
#include "platform/services/Analytics.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

// data/earlier-build-prefs.db was written by an earlier build of the game, in a window the window
// manager placed, with the collector given by remote values. The keys read it as that build did.
class EarlierSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart.
        dir_ = fs::temp_directory_path() / ("stylora-earlier-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The copy keeps the source file unchanged and takes the name kFileName, because Open is
        // given only the folder.
        fs::copy_file(fs::path(STYLORA_SOURCE_DIR) / "tests/app/data/earlier-build-prefs.db",
                      dir_ / SqlitePrefsBackend::kFileName);
        prefs_ = std::make_unique<Prefs>(SqlitePrefsBackend::Open(dir_));
    }
    void TearDown() override {
        // Prefs goes first, so that its files are not deleted under it.
        prefs_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::unique_ptr<Prefs> prefs_;
};

TEST_F(EarlierSettingsFileTest, TheWindowsPlaceAndTheCollectorReadAsTheyWereWritten) {
    const auto place = sdl::RememberedPlace(*prefs_);
    ASSERT_TRUE(place);
    EXPECT_EQ((std::vector{place->x, place->y, place->w, place->h}), (std::vector{489, 54, 388, 691}));
    EXPECT_EQ(prefs_->GetString(Analytics::kCollectorUrlKey), "https://collect.example.com/mp/collect");
    EXPECT_EQ(prefs_->GetString(Analytics::kCollectorAppIdKey), "1:stylora:android");
    EXPECT_EQ(prefs_->GetString(Analytics::kCollectorSecretKey), "kept-from-a-remote-value");
}

TEST_F(EarlierSettingsFileTest, KeepingThePlaceWritesOnlyWhatChangedAndAPartialPlaceIsNone) {
    std::vector<std::string> written;
    prefs_->SetWriteListener([&](std::string_view key, const PrefValue&) { written.emplace_back(key); });
    sdl::RememberPlace(*prefs_, {489, 54, 388, 691});
    EXPECT_TRUE(written.empty());
    // x goes from 489 to 500 and height from 691 to 700, while y and width stay, so exactly two
    // keys are written, x first.
    sdl::RememberPlace(*prefs_, {500, 54, 388, 700});
    EXPECT_EQ(written, (std::vector<std::string>{"WindowX", "WindowHeight"}));
    EXPECT_EQ(sdl::RememberedPlace(*prefs_)->h, 700);

    // One deleted key of the four makes the whole place unreadable. Remembering the same place
    // again has to write the width back, although the caller's values have not changed.
    prefs_->DeleteKey(sdl::kPlaceWidth);
    EXPECT_FALSE(sdl::RememberedPlace(*prefs_));
    sdl::RememberPlace(*prefs_, {500, 54, 388, 700});
    EXPECT_EQ(written.back(), "WindowWidth");
    EXPECT_TRUE(sdl::RememberedPlace(*prefs_));
}

}  // namespace
}  // namespace stylora
