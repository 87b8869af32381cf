#include <utility>

#include "audio/ButtonClick.h"
#include "home/ScreenTextureCapturer.h"
#include "home/ShareButton.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CollectionBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

// The prompt above the girl's head (a winner's hat reaches about y 460), off her legs.
constexpr Vec2 kPromptAt{0, 640}, kPromptSize{900, 90};
constexpr float kPromptFont = 52;
// In the gap between the girl's feet (about y -590) and the banner ad's top (y -790).
constexpr Vec2 kShutterAt{0, -690}, kShutterSize{176, 176}, kShutterIconSize{100, 100};
constexpr Vec2 kFrameAt{0, 150}, kFrameSize{720, 1360};
constexpr Vec2 kPhotoAt{0, 50};
constexpr Vec2 kHeartAt{-210, -610}, kHeartSize{90, 90};
constexpr Vec2 kLikesAt{60, -610}, kLikesSize{420, 90};
constexpr float kLikesFont = 58;
// The live show's Continue button comes in at the bottom right, so Share sits left.
constexpr Vec2 kShareAt{-290, -690}, kShareSize{340, 130}, kShareIconSize{80, 80};
constexpr float kShareFont = 54;
constexpr Color kPromptOutline = Color::Rgba(0xa61e4dff);  // deep enough for the cream prompt on any stage
constexpr Color kFlash = Color::Rgba(0xffffffff), kFrame = Color::Rgba(0xffffffff);

}  // namespace

SceneObject* BuildPhotoPanel(Engine& e, SceneObject* parent, std::function<void()> onPhotoShown) {
    SceneObject* root = Group(e, {.name = "UITakePicture", .parent = parent, .stretch = true, .active = false});
    root->AddComponent<AlphaGroup>();
    auto* capturer = root->AddComponent<ScreenTextureCapturer>();
    capturer->onPhotoShown = std::move(onPhotoShown);
    capturer->sprLike = e.sprites().Find("ui/heart");
    capturer->sprDis = e.sprites().Find("ui/heart");

    capturer->iconCapture = Label(e, {.name = "IconCapture", .parent = root, .text = "Strike a pose! Take a photo",
                                      .fontSize = kPromptFont, .color = kCream, .at = kPromptAt, .size = kPromptSize,
                                      .bold = true, .outline = kPromptOutline})
                                ->object();
    capturer->btnTake = PressButton(e, {.name = "BtnTake", .parent = root, .sprite = "ui/button_round", .color = kPink,
                                        .at = kShutterAt, .size = kShutterSize});
    Picture(e, {.name = "Icon", .parent = capturer->btnTake->object(), .sprite = "live/camera", .size = kShutterIconSize});
    capturer->btnTake->object()->GetComponent<Button>()->AddListener([c = Handle<ScreenTextureCapturer>(capturer)] {
        if (ScreenTextureCapturer* target = c.Get()) target->ButtonCapture();
    });

    SceneObject* shade = Panel(e, {.name = "BgShadown", .parent = root, .color = kShade, .active = false})->object();
    capturer->bgShadown = shade->AddComponent<AlphaGroup>();
    capturer->bgShadown->alpha = 0;

    SceneObject* frame = Picture(e, {.name = "BgImg", .parent = root, .sprite = "ui/panel", .color = kFrame,
                                     .at = kFrameAt, .size = kFrameSize, .raycastTarget = true})
                             ->object();
    capturer->bgImg = frame->AddComponent<AlphaGroup>();
    capturer->img = Picture(e, {.name = "Img", .parent = frame, .color = kCream, .at = kPhotoAt});
    capturer->like = Picture(e, {.name = "Like", .parent = frame, .color = kPink, .at = kHeartAt, .size = kHeartSize});
    capturer->txtLike = Label(e, {.name = "TxtLike", .parent = frame, .fontSize = kLikesFont, .color = kInk,
                                  .at = kLikesAt, .size = kLikesSize, .bold = true, .align = Text::Align::Left});

    ButtonClick* share = PressButton(e, {.name = "BtnShare", .parent = root, .sprite = "ui/button", .color = kPink,
                                         .at = kShareAt, .size = kShareSize, .caption = "Share",
                                         .captionSize = kShareFont, .icon = "ui/icon_share",
                                         .iconSize = kShareIconSize});
    capturer->shareButton = share->object()->AddComponent<ShareButton>();
    capturer->shareButton->shareButton = share->object()->GetComponent<Button>();
    share->object()->localScale = {0, 0};

    capturer->blink = Panel(e, {.name = "Blink", .parent = root, .color = kFlash, .active = false})->object();
    return root;
}

}  // namespace stylora::gameplay
