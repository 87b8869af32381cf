// The live show's screen: a stream with its badges, the points bars, the
// comment feed, the tap-to-dance button and the result banners; the girls and
// the backgrounds stand in the world behind it.
#include <string>

#include "audio/ButtonClick.h"
#include "content/CommentTexts.h"
#include "core/GameManager.h"
#include "live/CommentItem.h"
#include "live/CommentLike.h"
#include "live/NumberCounter.h"
#include "live/UIPKLive.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/LiveBuilders.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageParts.h"

namespace stylora {
namespace {

using namespace widgets;

constexpr float kTopY = 880;        // the stream's badges
constexpr float kBarY = 775;        // the points bars, above the girls' hats
constexpr float kBarWidth = 780;
constexpr float kBannerY = 430;     // result ribbon, above the girls' heads
constexpr Vec2 kFeedAt{-266, -540}; // comment rows, bottom left, on the floor above the banner
constexpr float kRowWidth = 500;
constexpr Vec2 kTapAt{380, -560};
constexpr Vec2 kHomeAt{290, -690};
constexpr Vec2 kPassAt{290, -520};
constexpr Vec2 kRivalAt{250, 120};  // the waiting panel where the rival will stand
constexpr int kFeedAvatars = 24;
constexpr int kFeedEmoji = 16;
constexpr Color kWhiteInk = Color::White();
constexpr Color kPlayerPink = Color::Rgba(0xff5c9aff);
constexpr Color kRivalBlue = Color::Rgba(0x4c8dffff);

Animator* AddAnimator(SceneObject* o, const char* clip) {
    auto* animator = o->AddComponent<Animator>();
    animator->clip = clip;
    animator->SetEnabled(false);
    return animator;
}

// A dark pill with an icon and a counting label.
Text* CountBadge(Engine& e, const char* name, SceneObject* root, Vec2 at, const char* icon, SceneObject*& badge,
                 NumberCounter*& counter) {
    badge = Picture(e, name, root, "ui/toast", kShade, at, {250, 76})->object();
    AddAnimator(badge, "pulse");
    Picture(e, "Icon", badge, icon, Color::White(), {-88, 0}, {56, 56});
    Text* label = Label(e, "Count", badge, "0", 40, kWhiteInk, {26, 0}, {170, 60});
    label->bold = true;
    counter = label->object()->AddComponent<NumberCounter>();
    counter->TextLive = label;
    return label;
}

// One side's bar over the whole track; the rival's is mirrored so that it fills from the right.
Slider* Bar(Engine& e, const char* name, SceneObject* track, const char* fillSprite, Color fallback, bool mirrored,
            Image*& fillImage) {
    SceneObject* o = Stretched(e, name, track);
    if (mirrored) o->localScale = {-1, 1};
    auto* slider = o->AddComponent<Slider>();
    fillImage = Picture(e, "Fill", o, fillSprite, fallback, {0, 0}, {0, 0});
    slider->fill = fillImage->object();
    slider->SetValue(0.5f);  // the rounds assume the two bars start summing to 1
    return slider;
}

void BuildBars(Engine& e, SceneObject* root, UIPKLive& show) {
    Image* track = Picture(e, "Bars", root, "ui/bar_back", Color::Rgba(0xffffffaa), {0, kBarY}, {kBarWidth, 66});
    show.sliderB = Bar(e, "SliderB", track->object(), "live/bar_b", kRivalBlue, true, show.imgFillPlayerB);
    show.sliderA = Bar(e, "SliderA", track->object(), "live/bar_a", kPlayerPink, false, show.imgFillPlayerA);
    show.txtPointPlayerA = Label(e, "PointA", track->object(), "0", 44, kWhiteInk, {-kBarWidth / 2 + 70, 0}, {140, 60});
    show.txtPointPlayerB = Label(e, "PointB", track->object(), "0", 44, kWhiteInk, {kBarWidth / 2 - 70, 0}, {140, 60});
    for (Text* t : {show.txtPointPlayerA, show.txtPointPlayerB}) {
        t->bold = true;
        t->outline = kInk;
    }

    // The duel's two sides at the ends of the bars: the player and the rival.
    show.barName = e.CreateObject("BarName", root);
    show.barName->SetAnchoredPosition({0, kBarY});
    const float end = kBarWidth / 2 + 60;
    Picture(e, "AvatarA", show.barName, "avatar/0", kPlayerPink, {-end, 0}, {104, 104});
    Label(e, "NameA", show.barName, "You", 34, kWhiteInk, {-end, -72}, {160, 44})->outline = kPlayerPink;
    Picture(e, "AvatarB", show.barName, "avatar/3", kRivalBlue, {end, 0}, {104, 104});
    show.txtNamePlayerB = Label(e, "NameB", show.barName, "", 34, kWhiteInk, {end, -72}, {180, 44});
    show.txtNamePlayerB->outline = kRivalBlue;
}

void BuildTopBar(Engine& e, SceneObject* root, UIPKLive& show) {
    Image* pill = Picture(e, "Live", root, "live/pill", Color::Rgba(0xff2d55ff), {-440, kTopY}, {150, 68});
    Label(e, "Text", pill->object(), "LIVE", 38, kWhiteInk, {0, 0}, {150, 60})->bold = true;
    show.txtViewer = CountBadge(e, "View", root, {-210, kTopY}, "ui/eye", show.View, show.NumberCounterView);
    show.txtHear = CountBadge(e, "Heart", root, {60, kTopY}, "ui/heart", show.Heart, show.NumberCounterLike);
}

CommentItem* Row(Engine& e, SceneObject* feed, int i, float y) {
    Image* bg = Picture(e, "Row" + std::to_string(i), feed, "ui/toast", kShade, {CommentLike::kBottom.x, y}, {kRowWidth, 78});
    bg->color.a = 0.8f;
    SceneObject* row = bg->object();
    auto* item = row->AddComponent<CommentItem>();
    item->bg = row;
    const float left = -kRowWidth / 2, right = kRowWidth / 2;
    item->imgIcon = Picture(e, "Avatar", row, "avatar/1", kPink, {left + 40, 0}, {62, 62});
    // The comment keeps clear of the emoji and likes at the right end (two lines at most).
    item->txtComment = Label(e, "Comment", row, "", 27, kWhiteInk, {left + 80 + 135, 0}, {270, 72});
    item->txtComment->align = Text::Align::Left;
    item->txtComment->text.reserve(64);  // room for the longest comment: a new one never allocates
    Image* emoji[3];
    for (int k = 0; k < 3; ++k) {
        emoji[k] = Picture(e, "Emoji" + std::to_string(k + 1), row, "emoji/" + std::to_string((i * 3 + k) % kFeedEmoji), Color::Rgba(0xffd43bff),
                           {right - 100 + 30.f * static_cast<float>(k), 16}, {32, 32});
    }
    item->iconEmoij1 = emoji[0];
    item->iconEmoij2 = emoji[1];
    item->iconEmoij3 = emoji[2];
    item->txtAmountLike = Label(e, "Likes", row, "", 24, Color::Rgba(0xffc9deff), {right - 82, -18}, {80, 30});
    Picture(e, "Heart", row, "ui/heart", kPink, {right - 28, -18}, {26, 26});
    return item;
}

void BuildFeed(Engine& e, SceneObject* root, UIPKLive& show) {
    show.comment = e.CreateObject("Comment", root, false);
    show.comment->SetAnchoredPosition(kFeedAt);
    auto* feed = show.comment->AddComponent<CommentLike>();
    for (const std::string& text : LoadCommentTexts(e.resources())) feed->listItemLikes.push_back({text});
    for (int i = 0; i < kFeedAvatars; ++i) feed->listIconFan.push_back(e.sprites().Find("avatar/" + std::to_string(i)));
    for (int i = 0; i < kFeedEmoji; ++i) feed->listIconEmoij.push_back(e.sprites().Find("emoji/" + std::to_string(i)));
    // Rows start one place apart, so the top one reaches 170 after one move.
    const float starts[] = {85, 0, -85, -170};
    for (int i = 0; i < CommentLike::kRows; ++i) {
        CommentItem* row = Row(e, show.comment, i, starts[i]);
        feed->listItemComment.push_back(row->object());
    }
}

// The rival's waiting panel with its countdown.
void BuildWaiting(Engine& e, SceneObject* root, UIPKLive& show) {
    Image* panel = Picture(e, "WaitPlayerB", root, "ui/panel", Color::Rgba(0xffffffee), kRivalAt, {420, 300});
    show.waitPlayerB = panel->object();
    Picture(e, "Avatar", show.waitPlayerB, "avatar/3", kRivalBlue, {0, 70}, {110, 110});
    Label(e, "Text", show.waitPlayerB, "Rival joining...", 40, kInk, {0, -20}, {400, 60});
    show.txtTimeWait = Label(e, "TxtTimeWait", show.waitPlayerB, "0:03", 64, kDeepPink, {0, -90}, {300, 80});
    show.txtTimeWait->bold = true;
}

SceneObject* Ribbon(Engine& e, const char* name, SceneObject* root, const char* sprite, Color fallback, const char* line) {
    SceneObject* banner = Picture(e, name, root, sprite, fallback, {0, kBannerY}, {740, 254})->object();
    Label(e, "Line", banner, line, 32, kWhiteInk, {0, -52}, {520, 44})->outline = kInk;
    banner->SetActive(false);
    return banner;
}

void BuildResult(Engine& e, SceneObject* root, UIPKLive& show) {
    // The confetti falls behind the ribbon, so the result stays readable.
    show.effectDrop = Picture(e, "EffectDrop", root, "live/confetti", Color::Clear(), {0, 560}, {1080, 800})->object();
    AddAnimator(show.effectDrop, "float")->SetEnabled(true);
    show.effectDrop->GetComponent<Image>()->color.a = 0.8f;
    show.effectDrop->SetActive(false);
    show.effectWin1 = Picture(e, "EffectWin1", root, "fx/sparkle", Color::Rgba(0xfff59dcc), {0, kBannerY}, {900, 420})->object();
    AddAnimator(show.effectWin1, "blink")->SetEnabled(true);
    show.effectWin1->SetActive(false);
    show.uiWin = Ribbon(e, "UiWin", root, "live/banner_win", Color::Rgba(0xffb703ff), "Your style won the crowd!");
    Picture(e, "Crown", show.uiWin, "ui/star", Color::Rgba(0xffd43bff), {0, 122}, {90, 90});
    Image* special = Picture(e, "Special", show.uiWin, "ui/toast", kShade, {0, -150}, {560, 64});
    Label(e, "Text", special->object(), "Special look unlocked!", 36, Color::Rgba(0xfff3bfff), {0, 0}, {540, 56});
    special->object()->SetActive(false);
    show.uiLose = Ribbon(e, "UiLose", root, "live/banner_lose", Color::Rgba(0x748ffcff), "So close! Try another look");
    show.txtPlayerWin = Label(e, "TxtPlayerWin", root, "", 72, kWhiteInk, {0, kBannerY + 22}, {560, 100});
    show.txtPlayerWin->bold = true;
    show.txtPlayerWin->outline = kInk;
}

void BuildButtons(Engine& e, SceneObject* root, UIPKLive& show) {
    ButtonClick* tap = PressButton(e, "BtnTap", root, "ui/button_round", kPink, kTapAt, {220, 220});
    show.btnTap = tap->object()->GetComponent<Button>();
    show.btnTap->AddListener([s = Handle<UIPKLive>(&show)] {
        if (UIPKLive* live = s.Get()) live->TapClick();
    });
    Picture(e, "Icon", tap->object(), "ui/heart", Color::White(), {0, 14}, {100, 100});
    Label(e, "Text", tap->object(), "DANCE", 34, kWhiteInk, {0, -62}, {200, 50})->outline = kDeepPink;

    Image* hand = Picture(e, "Select", root, "hand", kCream, kTapAt + Vec2{-150, 120}, {110, 140});
    hand->object()->localRotation = 35;
    AddAnimator(hand->object(), "bounce")->SetEnabled(true);
    show.select = hand->object();

    show.fxHeart = e.CreateObject("FxHeart", root, false);
    show.fxHeart->SetAnchoredPosition(kTapAt + Vec2{40, 250});
    AddAnimator(show.fxHeart, "float")->SetEnabled(true);
    const Color hearts[] = {Color::Rgba(0xff4f8bff), Color::Rgba(0xff8fabff), Color::Rgba(0xf03e3eff)};
    for (int i = 0; i < 3; ++i)
        Picture(e, "Heart" + std::to_string(i), show.fxHeart, "ui/heart", hearts[i],
                {30.f * static_cast<float>(i % 2) - 15, 90.f * static_cast<float>(i)}, {70.f - 12 * static_cast<float>(i), 70.f - 12 * static_cast<float>(i)})
            ->color = hearts[i];

    show.btnStart = PressButton(e, "BtnHome", root, "ui/button_green", Color::Rgba(0x66bb6aff), kHomeAt, {460, 150});
    show.btnHome = show.btnStart->object();
    show.btnHome->GetComponent<Animator>()->clip = "pulse";
    show.btnHome->GetComponent<Button>()->AddListener([s = Handle<UIPKLive>(&show)] {
        if (UIPKLive* live = s.Get()) live->OnClickBtn();
    });
    Caption(e, show.btnHome, "Continue", 60);
    show.btnHome->localScale = {0, 0};

    ButtonClick* pass = PressButton(e, "BtnPassed", root, "ui/button", kPink, kPassAt, {460, 150});
    show.btnPassed = pass->object();
    show.btnPassed->GetComponent<Button>()->AddListener([s = Handle<UIPKLive>(&show)] {
        if (UIPKLive* live = s.Get()) live->PassedOnClick();
    });
    Picture(e, "Video", show.btnPassed, "ui/video", Color::White(), {-160, 0}, {80, 80});
    Caption(e, show.btnPassed, "  Pass anyway", 50);
    show.btnPassed->localScale = {0, 0};
}

// The live mode's photo frame: the girl stays visible through it.
void BuildPhotoPanel(Engine& e, SceneObject* root, UIPKLive& show) {
    SceneObject* panel = Stretched(e, "UITakePicture", root, false);
    show.UITakePicture = panel->AddComponent<AlphaGroup>();
    show.UITakePicture->alpha = 0;
    const Color frame = Color::Rgba(0xffffffee);
    Picture(e, "Top", panel, "", frame, {0, 900}, {1080, 120});
    Picture(e, "Bottom", panel, "", frame, {0, -900}, {1080, 120});
    Picture(e, "Left", panel, "", frame, {-510, 0}, {60, 1920});
    Picture(e, "Right", panel, "", frame, {510, 0}, {60, 1920});
    Image* card = Picture(e, "Card", panel, "ui/panel", Color::White(), {0, 520}, {700, 200});
    Picture(e, "Camera", card->object(), "live/camera", kPink, {-250, 0}, {120, 96});
    Label(e, "Text", card->object(), "Say cheese! Look saved", 42, kInk, {60, 0}, {520, 80});
}

// World objects: the topic backgrounds (they bounce on a tap), the glow behind
// the winner and the rival's arrival sparkle.
SceneObject* BuildWorld(Engine& e, SceneObject* root, UIPKLive& show) {
    SceneObject* world = e.CreateObject(root->name() + "World", nullptr, false);
    show.Backgrounds = stage_parts::WorldBackgrounds(e, world);
    for (SceneObject* bg : show.Backgrounds) AddAnimator(bg, "pulse");
    auto glow = [&](const char* name, const char* sprite, Vec2 at, float scale, const char* clip) {
        SceneObject* o = e.CreateObject(name, world, false);
        o->localPosition = at;
        o->localScale = {scale, scale};
        auto* picture = o->AddComponent<SpriteRenderer>();
        picture->sprite = e.sprites().Find(sprite);
        picture->sortingOrder = -50;  // behind the girls, in front of the background
        AddAnimator(o, clip)->SetEnabled(true);
        return o;
    };
    show.effectWin = glow("EffectWin", "live/rays", {0, -0.5f}, 1.6f, "spin");
    show.fxPlayerB = glow("FxPlayerB", "fx/sparkle", {2.4f, 1.5f}, 6.f, "blink");
    return world;
}

}  // namespace

UIPKLive* BuildLiveShow(Engine& e, SceneObject* root, GameManager& game, UIScreen screen) {
    auto* show = root->AddComponent<UIPKLive>();
    show->uiScreen = screen;
    show->playerA = game.playerA;
    show->playerB = game.playerB;
    show->showWorld = BuildWorld(e, root, *show);
    BuildTopBar(e, root, *show);
    BuildBars(e, root, *show);
    BuildWaiting(e, root, *show);
    BuildFeed(e, root, *show);
    BuildButtons(e, root, *show);
    BuildResult(e, root, *show);
    BuildPhotoPanel(e, root, *show);
    return show;
}

}  // namespace stylora
