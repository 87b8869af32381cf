/*
 * Runs the photo step in a whole game: Show starts the game, swaps in a renderer and builds the
 * photo panel, TakePhoto presses the shutter, and the tests then look at the photo, the saved
 * file, the toast and the share. Some tests use a fake screen whose pixels name their own row, so
 * cropping can be read from the values; others draw through SDL and read the PNG back. Waits
 * follow the steps of the panel, as the frame, the home button and the share button come one after
 * another.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

#include "audio/ButtonClick.h"
#include "core/Toast.h"
#include "home/ScreenTextureCapturer.h"
#include "home/ShareButton.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CollectionBuilders.h"
#include "support/GameHarness.h"
#include "support/PngRead.h"

namespace stylora {
namespace {

// A screen of any size whose rows say where they are: pixel (x, y) is y, rows top first.
class RowScreen final : public Renderer {
public:
    RowScreen(int w, int h) : w_(w), h_(h) {}
    void Draw(Engine&) override {}
    // The requested area is ignored and the whole screen is filled in. On a failed read the output
    // is left untouched.
    bool ReadPixels(int, int, int, int, Sprite& out) override {
        if (failReads) return false;
        out.width = w_, out.height = h_;
        // Widened before the multiplication, so the pixel count is not worked out in int.
        out.pixels.resize(static_cast<size_t>(w_) * h_);
        for (int y = 0; y < h_; ++y) std::fill_n(out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w_, w_, y);
        return true;
    }
    // Goes through ReadPixels, so failReads makes both ways of getting a picture fail.
    bool DrawWorld(Engine&, Sprite& out) override { return ReadPixels(0, 0, w_, h_, out); }
    int screenWidth() const override { return w_; }
    int screenHeight() const override { return h_; }
    bool failReads = false;

private:
    int w_, h_;
};

// The process id keeps test runs going on at the same time apart, and removing the folder first
// clears what an earlier run with the same id left.
std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("stylora-photo-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The photo step as the live show shows it, over the game's screens.
class Photo : public ::testing::Test {
protected:
    // With the default empty path the game has no data folder, and a photo cannot be kept.
    explicit Photo(std::filesystem::path dataDir = {}) : h(nullptr, std::move(dataDir)) {}
    void Show(Renderer& renderer) {
        // Both preferences are set before Start so that the home already finds them when it comes
        // up.
        h.engine().prefs().SetInt("First_Open", 1);
        h.engine().prefs().SetInt("TutPK", 1);  // past the duel tutorial: its overlay would cover the panel
        h.Start();
        h.engine().SetRenderer(&renderer);
        panel = gameplay::BuildPhotoPanel(h.engine(), h.game().UIHome->parent(), [this] { ++shown; });
        panel->SetActive(true);
        h.Frames(1);
        capturer = panel->GetComponent<ScreenTextureCapturer>();
    }
    void TakePhoto() {
        h.Tap("ScreenTextureCapturer.btnTake");
        h.Seconds(0.3f + 0.2f + 0.1f);  // the press, the flash and the read at the frame's end
    }
    // A test's renderer is a local of its body and is already gone here. The engine's pointer to
    // it is cleared before the harness is taken down.
    ~Photo() override { h.engine().SetRenderer(nullptr); }
    // A hidden toast does not count, even if its text still matches.
    bool Toast(const std::string& text) {
        return h.game().toast->object()->activeSelf() && h.game().toast->object()->GetComponentInChildren<Text>()->text == text;
    }

    test::GameHarness h;
    SceneObject* panel = nullptr;
    ScreenTextureCapturer* capturer = nullptr;
    // Counts the calls of the panel's callback, so a test can tell once from twice.
    int shown = 0;
};

// 1917 is 239 times 8 with 5 left over, so the photo has 1912 rows. Rows 0 to 4 are dropped at the
// top, and it runs from row 5 to row 1916.
TEST_F(Photo, ATallScreenGivesAPhotoOfWholeEightRowsWithoutItsTopRows) {
    RowScreen screen(1080, 1917);
    Show(screen);
    // Skips the first four characters, which hold the number of likes, and compares only the fixed
    // rest.
    EXPECT_EQ(capturer->txtLike->text.substr(4), " <color=#D900AEFF>likes</color>");
    TakePhoto();
    ASSERT_NE(capturer->mySprite, nullptr);
    EXPECT_EQ(capturer->mySprite->width, 1080);
    EXPECT_EQ(capturer->mySprite->height, 1912);
    EXPECT_EQ(capturer->mySprite->pixels.front(), 5u) << "the five top rows are left out";
    EXPECT_EQ(capturer->mySprite->pixels.back(), 1916u);
    EXPECT_EQ(capturer->img->sprite, capturer->mySprite);
    EXPECT_FALSE(capturer->iconCapture->activeSelf());
    h.Seconds(0.3f);
    EXPECT_TRUE(capturer->bgImg->object()->activeSelf());
    EXPECT_EQ(shown, 0);
    h.Seconds(1.1f);
    EXPECT_EQ(shown, 1) << "the show's home button comes a second after the framed photo";
    h.Seconds(2);
    EXPECT_FLOAT_EQ(capturer->shareButton->object()->localScale.x, 1);
}

TEST_F(Photo, APhotoThatCannotBeKeptIsAToastAndTheShareSendsTheTextAlone) {
    RowScreen screen(1080, 1920);
    Show(screen);  // with no data folder to keep it in
    TakePhoto();
    EXPECT_TRUE(capturer->photoPath().empty());
    EXPECT_TRUE(Toast("Your photo could not be saved"));
    EXPECT_NE(capturer->mySprite, nullptr) << "the framed photo still shows";
    h.Seconds(4);
    // Tapped by its own path, after waiting long enough for the button to be there at full size.
    h.TapPath(capturer->shareButton->object()->Path());
    ASSERT_EQ(h.phone->shares.size(), 1u);
    EXPECT_EQ(h.phone->shares[0].type, "text/plain");
    EXPECT_TRUE(h.phone->shares[0].stream.empty());
}

TEST_F(Photo, AScreenThatCannotBeReadIsAToastAndTheShowCanStillBeLeft) {
    RowScreen screen(1080, 1920);
    screen.failReads = true;
    Show(screen);
    TakePhoto();
    EXPECT_EQ(capturer->mySprite, nullptr);
    EXPECT_TRUE(Toast("Your photo could not be saved"));
    // The callback must come even without a photo, as the player would otherwise have no way out
    // of the show.
    h.Seconds(1.1f);
    EXPECT_FALSE(capturer->bgImg->object()->activeSelf()) << "no frame round a photo never taken";
    EXPECT_EQ(shown, 1) << "the show's home button still comes";
}

class PhotoOnDisk : public Photo {
protected:
    // The folder goes to the base first, because the harness inside it needs the path when it is
    // built.
    PhotoOnDisk() : Photo(FreshFolder("disk")) {}
    // Runs before the base destructor, so the folder is removed while the harness still exists.
    ~PhotoOnDisk() override { std::filesystem::remove_all(dir); }
    // Read back from the engine. The base is already built when this member is initialised, so the
    // harness is there to ask.
    const std::filesystem::path dir = h.engine().dataDir();
};

TEST_F(PhotoOnDisk, ThePhotoIsAPngInThePhotosFolderAndTheShareSendsIt) {
    sdl::SdlRenderer renderer(1080, 1920, sdl::SdlRenderer::Mode::OnDemand);
    Show(renderer);
    TakePhoto();
    const std::filesystem::path path = capturer->photoPath();
    // The check for an empty list is needed because back() on one is undefined.
    ASSERT_FALSE(path.empty()) << (h.warnings().empty() ? "" : h.warnings().back());
    EXPECT_EQ(path.parent_path(), dir / "photos");
    EXPECT_EQ(path.extension(), ".png");
    EXPECT_EQ(path.stem().string().size(), 15u) << "date and time: " << path.stem();
    const auto png = test::ReadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1080);
    EXPECT_EQ(png->height, 1920);

    h.Seconds(4);
    h.TapPath(capturer->shareButton->object()->Path());
    ASSERT_EQ(h.phone->shares.size(), 1u);
    EXPECT_EQ(h.phone->shares[0].stream, path.string());
    EXPECT_EQ(h.phone->shares[0].type, "image/png");
    EXPECT_NE(h.phone->shares[0].text.find("market://details?id="), std::string::npos);
}

// In a window of any size the photo is the canvas's 1080 x 1920 of the girl
// and her stage: the shutter and every other control stay out of it.
TEST_F(PhotoOnDisk, ThePhotoIsTheStageAtTheCanvasSizeWithoutTheControls) {
    // Half the canvas in each direction, so a photo that took the window's size would be caught.
    sdl::SdlRenderer renderer(540, 960, sdl::SdlRenderer::Mode::OnDemand);
    Show(renderer);
    Sprite screen;
    ASSERT_TRUE(renderer.ReadPixels(0, 0, 1080, 1920, screen));
    // The shutter's centre, in canvas pixels from the top left.
    Vec2 centre;
    ASSERT_TRUE(h.engine().input().CanvasCentre(capturer->btnTake->object(), centre));
    // The centre is measured from the bottom and the pixel rows from the top, hence the flip: a
    // height of 200 becomes row 1720.
    const int x = static_cast<int>(centre.x), y = static_cast<int>(1920 - centre.y);
    // The screen has half the canvas's size, so both coordinates are halved: canvas point (540,
    // 1720) is screen pixel (270, 860), at index 860 * 540 + 270 = 464670. The photo below has the
    // full size and is indexed without halving.
    const uint32_t shutterOnScreen = screen.pixels.at(static_cast<size_t>(y / 2) * 540 + x / 2);
    TakePhoto();
    ASSERT_NE(capturer->mySprite, nullptr);
    EXPECT_EQ(capturer->mySprite->width, 1080);
    EXPECT_EQ(capturer->mySprite->height, 1920);
    EXPECT_NE(capturer->mySprite->pixels.at(static_cast<size_t>(y) * 1080 + x), shutterOnScreen)
        << "the shutter is not in the photo";
    EXPECT_FALSE(capturer->btnTake->object()->activeSelf()) << "the spent shutter leaves the screen";
    const auto png = test::ReadPng(capturer->photoPath());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1080);
}

TEST_F(PhotoOnDisk, AFolderThatCannotBeMadeIsAToast) {
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // photo is taken.
    std::ofstream(dir / "photos") << "a file where the folder would go";
    sdl::SdlRenderer renderer(1080, 1920, sdl::SdlRenderer::Mode::OnDemand);
    Show(renderer);
    TakePhoto();
    EXPECT_TRUE(capturer->photoPath().empty());
    EXPECT_TRUE(Toast("Your photo could not be saved"));
    // Long enough for the toast to fade out, so that showing it again starts from the hidden
    // state.
    h.Seconds(3);
    EXPECT_FALSE(h.game().toast->object()->activeSelf());
    h.game().toast->object()->SetActive(true);
    EXPECT_TRUE(Toast("No video available right now")) << "the next toast has the scene's text again";
}

}  // namespace
}  // namespace stylora
