#include "home/ScreenTextureCapturer.h"

#include <ctime>
#include <system_error>

#include "audio/ButtonClick.h"
#include "home/RewardedOffer.h"
#include "home/ShareButton.h"
#include "core/Toast.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PngWriter.h"
#include "platform/Renderer.h"
#include "platform/Tweens.h"
#include "platform/services/OutsideServices.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

constexpr const char* kLikeColour = "D900AEFF";  // (217, 0, 174, 255)
constexpr const char* kNotKept = "Your photo could not be saved";

// "20260314-101502.png" in local time.
std::string PhotoName(double epochSeconds) {
    const std::time_t now = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + ".png";
}

}  // namespace

STYLORA_FIELD_TABLE(ScreenTextureCapturer)

std::string ScreenTextureCapturer::ColorString(const std::string& text) {
    return std::string("<color=#") + kLikeColour + ">" + text + "</color>";
}

void ScreenTextureCapturer::OnCreate() {
    // Starts at scale zero so that the later tween to 1 makes the frame grow into view.
    bgImg->object()->localScale = {0, 0};
    bgImg->object()->SetActive(false);
    like->sprite = sprLike;
    photo_.name = "photo";
}

void ScreenTextureCapturer::OnStart() {
    txtLike->text = std::to_string(engine().random().Int(2000, 9999)) + " " + ColorString("likes");
}

void ScreenTextureCapturer::ButtonCapture() {
    btnTake->OnClick([self = Handle<ScreenTextureCapturer>(this)] {
        if (ScreenTextureCapturer* c = self.Get()) {
            c->iconCapture->SetActive(false);
            c->StartRoutine(c->TakeCapture());
            // One photo a show: the spent shutter would sit under the frame, against Continue.
            c->btnTake->object()->SetActive(false);
        }
    });
}

Routine ScreenTextureCapturer::TakeCapture() {
    blink->SetActive(true);
    co_await Wait(kFlashSeconds);
    blink->SetActive(false);
    co_await Wait(kFlashSeconds);
    StartRoutine(UpdateScreenshotTexture());
    engine().tweens().Scale(shareButton->object(), 1, kShareSeconds).Delay(kShareDelay);
}

Routine ScreenTextureCapturer::UpdateScreenshotTexture() {
    co_await EndOfFrame();  // the frame is fully drawn
    Renderer* renderer = engine().renderer();
    if (renderer && ReadScreen(*renderer)) {
        mySprite = &photo_;
        img->sprite = mySprite;
        img->SetNativeSize();
        img->object()->localScale = {1, 1};
        engine().tweens().Scale(img->object(), kPhotoScale, kShowSeconds);
        KeepPhoto();

        co_await Wait(kShowSeconds);
        bgShadown->object()->SetActive(true);
        engine().tweens().Fade(bgShadown, kShadeAlpha, kShowSeconds);
        bgImg->object()->SetActive(true);
        engine().tweens().Scale(bgImg->object(), 1, kShowSeconds);
    } else {
        Log::Warn("photo: the screen cannot be read in this run");
        ShowGameToast(kNotKept);
    }
    // Also without a photo: the show is left only through the home button this opens.
    co_await Wait(kHomeButtonDelay);
    if (onPhotoShown) onPhotoShown();
}

bool ScreenTextureCapturer::ReadScreen(Renderer& renderer) {
    // The girl and her stage at the canvas's size, whatever the window's: no
    // controls, and none of the simulated ad panels (on a phone those are
    // views of their own, never in the game's frame).
    if (!renderer.DrawWorld(engine(), photo_)) return false;
    const int width = photo_.width, height = photo_.height;
    const int kept = height / 8 * 8;
    Log::Debug("Size High {}", height / 2);
    if (width <= 0 || kept <= 0 || photo_.pixels.size() != static_cast<size_t>(width) * height) return false;
    // Rows run top first: the rows above the kept ones are the top of the screen.
    photo_.pixels.erase(photo_.pixels.begin(), photo_.pixels.begin() + static_cast<std::ptrdiff_t>(height - kept) * width);
    photo_.height = kept;
    return true;
}

void ScreenTextureCapturer::KeepPhoto() {
    photoPath_.clear();
    shareButton->photoPath.clear();
    const std::filesystem::path& data = engine().dataDir();
    std::error_code ec;  // a folder the game may not read or search is a photo not kept, never a thrown step
    if (data.empty()) return PhotoNotKept("this run has no data folder");
    if (std::filesystem::create_directories(data / kFolder, ec); ec)
        return PhotoNotKept("cannot make " + (data / kFolder).string() + ": " + ec.message());
    const double now = engine().services().epochAtStart + engine().time().realtime;
    // A second photo in the same second gets "-2" and so on.
    const PngFileOptions options{.replace = false, .keepFreeBytes = kKeepFreeBytes};
    engine().pngWriter().Write(photo_, data / kFolder / PhotoName(now), options,
                               [self = Handle<ScreenTextureCapturer>(this)](const PngWriter::Result& written) {
                                   ScreenTextureCapturer* c = self.Get();
                                   if (!c) return;
                                   if (written.path.empty()) return c->PhotoNotKept(written.error);
                                   c->photoPath_ = written.path;
                                   c->shareButton->photoPath = written.path.string();
                               });
}

void ScreenTextureCapturer::PhotoNotKept(const std::string& why) {
    Log::Warn("photo not kept: {}", why);
    ShowGameToast(kNotKept);
}

}  // namespace stylora
