#pragma once
#include <filesystem>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace stylora {

class AlphaGroup;
class ButtonClick;
class Camera;
class Image;
class Renderer;
class ShareButton;
class Text;

// The live mode's photo: the shutter draws the girl and her stage into a picture, shows
// it framed with a like count, keeps it as a PNG in the data folder's
// photos/ and lets the share button send it. The picture itself lives as
// long as the panel.
class ScreenTextureCapturer : public Component {
    STYLORA_COMPONENT(ScreenTextureCapturer)
    STYLORA_FIELDS(ScreenTextureCapturer)
public:
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kShareDelay = 3, kShareSeconds = 0.5f;
    static constexpr float kPhotoScale = 0.6f, kShowSeconds = 0.3f, kShadeAlpha = 0.5f;
    static constexpr float kHomeButtonDelay = 1;
    static constexpr const char* kFolder = "photos";
    // A photo never takes the disk's last megabytes: the next save needs them.
    static constexpr uint64_t kKeepFreeBytes = 8ull << 20;

    STYLORA_FIELD(AlphaGroup*, bgImg) = nullptr;     // the photo frame
    STYLORA_FIELD(Image*, img) = nullptr;            // the photo
    STYLORA_FIELD(Image*, like) = nullptr;           // the like badge
    STYLORA_FIELD(Camera*, cam, OptionalField) = nullptr;
    STYLORA_FIELD(SceneObject*, iconCapture) = nullptr;  // the capture prompt
    STYLORA_FIELD(ButtonClick*, btnTake) = nullptr;      // the shutter
    STYLORA_FIELD(ShareButton*, shareButton) = nullptr;
    STYLORA_FIELD(Text*, txtLike) = nullptr;
    STYLORA_FIELD(SceneObject*, blink) = nullptr;        // the flash
    STYLORA_FIELD(AlphaGroup*, bgShadown) = nullptr;     // the shade behind the frame
    const Sprite* sprLike = nullptr;
    const Sprite* sprDis = nullptr;
    const Sprite* mySprite = nullptr;  // the photo, once taken
    // Runs when the framed photo has been shown for a second (the live show pulses its home button).
    std::function<void()> onPhotoShown;

    // The shutter.
    void ButtonCapture();
    // "<color=#D900AEFF>" + text + "</color>".
    static std::string ColorString(const std::string& text);
    // Where the last photo was written; empty when none was (yet).
    const std::filesystem::path& photoPath() const { return photoPath_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine TakeCapture();
    Routine UpdateScreenshotTexture();
    // The world's picture (the renderer's DrawWorld) into photo_: its width by
    // its height rounded down to a multiple of 8, the top rows that do not fit
    // left out. False when it cannot be drawn.
    bool ReadScreen(Renderer& renderer);
    // Writes photo_ to photos/<date>-<time>.png (in a window, while the show
    // goes on); a toast when it cannot.
    void KeepPhoto();
    void PhotoNotKept(const std::string& why);
    Sprite photo_;
    std::filesystem::path photoPath_;
};

}  // namespace stylora
