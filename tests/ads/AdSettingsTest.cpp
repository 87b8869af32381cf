/*
 * Checks how ad settings are put together from the assets folder and a data folder that can
 * override them. Load merges entry by entry, so overriding one unit leaves its neighbours built
 * in, and a data file that cannot be used costs one logged error and falls back to the built-in
 * ids. The last test covers a later layer, where stored prefs replace AdMob units when the ads
 * start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/AdSettings.h"
#include "support/AdsFixture.h"

namespace stylora::test {
namespace {

namespace fs = std::filesystem;

TEST(AdSettings, TheDataFolderReplacesSingleEntriesAndABrokenFileIsSkipped) {
    Harness h;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("stylora-adsettings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // Load opens the file.
    std::ofstream(dir / AdSettings::kFileName) << R"({"mediation": {"sdkKey": "k", "testDeviceIds": ["a", "b"]},
                                                      "admob": {"appOpen": "my-open"}})";
    AdSettings s = AdSettings::Load(STYLORA_ASSETS_DIR, dir);
    EXPECT_EQ(s.sdkKey, "k");
    EXPECT_EQ(s.testDeviceIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.admobAppOpen, "my-open");
    EXPECT_EQ(s.admobInterstitial, "ca-app-pub-3940256099942544/1033173712") << "the rest from assets/";

    std::ofstream(dir / AdSettings::kFileName) << "{not json";
    s = AdSettings::Load(STYLORA_ASSETS_DIR, dir);
    EXPECT_EQ(s.admobAppOpen, "ca-app-pub-3940256099942544/9257395921");
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find(AdSettings::kFileName), std::string::npos);

    // Well-formed, but larger than any settings file: not read at all.
    std::ofstream(dir / AdSettings::kFileName) << R"({"admob": {"appOpen": "my-open"}})" << std::string(600 * 1024, ' ');
    // The padding is 600 * 1024 = 614400 spaces, past the 524288-byte limit. JSON allows trailing
    // spaces, so a parse error cannot be what brings the built-in id back.
    s = AdSettings::Load(STYLORA_ASSETS_DIR, dir);
    EXPECT_EQ(s.admobAppOpen, "ca-app-pub-3940256099942544/9257395921");
    ASSERT_EQ(h.errors().size(), 2u);
    EXPECT_NE(h.errors()[1].find("larger than 524288 bytes"), std::string::npos) << h.errors()[1];
    fs::remove_all(dir);
}

TEST(AdSettings, AFolderOfThatNameInTheDataFolderKeepsTheBuiltInIds) {
    Harness h;
    const fs::path dir = fs::temp_directory_path() / ("stylora-adsettings-dir-" + std::to_string(::getpid()));
    fs::create_directories(dir / AdSettings::kFileName);
    const AdSettings s = AdSettings::Load(STYLORA_ASSETS_DIR, dir);
    const AdSettings builtIn = AdSettings::Load(STYLORA_ASSETS_DIR, "");
    EXPECT_EQ(s.admobAppOpen, "ca-app-pub-3940256099942544/9257395921");
    EXPECT_EQ(s.maxInterstitial, builtIn.maxInterstitial);
    // Guards the comparison above, which two empty ids would also pass.
    EXPECT_FALSE(s.maxInterstitial.empty());
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find("not a file"), std::string::npos) << h.errors()[0];
    fs::remove_all(dir);
}

class AdmobUnitsTest : public AdsFixture {};

TEST_F(AdmobUnitsTest, NonEmptySettingsReplaceTheBuiltInUnits) {
    // Stored before Start, because the units have already been requested when it returns.
    h.engine().prefs().SetString("InterOpenAdsId", "inter-override");
    h.engine().prefs().SetString("OpenAdsIdAdmob", "");
    Start(1);
    EXPECT_EQ(fakes.admob->pending[K::Interstitial].at(0).unit, "inter-override");
    EXPECT_EQ(fakes.admob->pending[K::AppOpen].at(0).unit, "ca-app-pub-3940256099942544/9257395921");
}

}  // namespace
}  // namespace stylora::test
