// The live show's screen: a stream with its badges, the points bars, the
// comment feed, the tap-to-dance button and the result banners; the girls and
// the backgrounds stand in the world behind it.
#include <string>

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "characters/Portrait.h"
#include "content/CommentTexts.h"
#include "content/SkeletonLibrary.h"
#include "core/GameManager.h"
#include "live/CommentItem.h"
#include "live/CommentLike.h"
#include "live/NumberCounter.h"
#include "live/UIPKLive.h"
#include "live/VerdictMarks.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/CollectionBuilders.h"
#include "scenes/LiveBuilders.h"
#include "scenes/NativeUnit.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageParts.h"

namespace stylora {
namespace {

using namespace widgets;

// The stream's badges along the top.
constexpr float kTopY = 880;
// With each x as a centre, the pill covers -515 to -365, the first badge -335 to -85 and the
// second -65 to 185, so widening one eats into gaps of only 30 and 20 units.
constexpr Vec2 kLivePillAt{-440, kTopY}, kLivePillSize{150, 68}, kLiveTextSize{150, 60};
constexpr float kLiveFont = 38;
constexpr Vec2 kViewAt{-210, kTopY}, kHeartAt{60, kTopY};
// Offsets inside a badge count from its centre. The icon ends at -88 + 28 = -60 and the count's
// box starts at 26 - 85 = -59, so the two just miss each other; a bigger icon needs the count
// moved right.
constexpr Vec2 kBadgeSize{250, 76}, kBadgeIconAt{-88, 0}, kBadgeIconSize{56, 56};
constexpr Vec2 kBadgeCountAt{26, 0}, kBadgeCountSize{170, 60};
constexpr float kBadgeFont = 40;

// The points bars, above the girls' hats, with the duel's two sides at their ends.
constexpr float kBarY = 775;
constexpr float kBarWidth = 780;
constexpr Vec2 kTrackAt{0, kBarY}, kTrackSize{kBarWidth, 66};
constexpr float kPointInset = 70;  // each side's points, in from its end of the track
constexpr Vec2 kPointSize{140, 60};
constexpr float kPointFont = 44;
constexpr float kSideX = kBarWidth / 2 + 60;  // the avatars and names, out past the track's ends
constexpr Vec2 kSideAvatarSize{104, 104};
constexpr float kSideNameY = -84;
// Room for the outlined glyphs' ascent: a box only the font's height clips the top of "You".
constexpr Vec2 kNameASize{170, 60}, kNameBSize{200, 60};
constexpr float kSideNameFont = 34;

// The comment feed: rows bottom left, on the floor above the banner.
constexpr Vec2 kFeedAt{-266, -540};
constexpr float kRowWidth = 500;
constexpr Vec2 kRowSize{kRowWidth, 78};
constexpr float kRowLeft = -kRowWidth / 2, kRowRight = kRowWidth / 2;
constexpr float kRowAlpha = 0.8f;
constexpr Vec2 kRowAvatarAt{kRowLeft + 40, 0}, kRowAvatarSize{62, 62};
// The comment keeps clear of the emoji and likes at the right end (two lines at most).
// It runs up to the emoji, so "Colour coordination on point" keeps to two lines.
constexpr Vec2 kCommentAt{kRowLeft + 227, 0}, kCommentSize{294, 72};
constexpr float kCommentFont = 25;
// The room is counted in bytes, so letters that take several bytes in UTF-8 use it up sooner.
constexpr size_t kCommentRoom = 64;  // the longest comment: a new one never allocates
// The three emoji are centred at 150, 180 and 210. At 32 wide and 30 apart they overlap by 2
// units, and the first starts at 134, well past the comment's right edge at 100.
constexpr float kEmojiX = kRowRight - 100, kEmojiSpacing = 30, kEmojiY = 16;
constexpr Vec2 kEmojiSize{32, 32};
constexpr Vec2 kLikesAt{kRowRight - 82, -18}, kLikesSize{80, 30};
constexpr float kLikesFont = 24;
constexpr Vec2 kRowHeartAt{kRowRight - 28, -18}, kRowHeartSize{26, 26};
// These two counts drive the sprite names built in the feed, "avatar/0" to "avatar/23" and
// "emoji/0" to "emoji/15", so they must match the numbered sprites that exist.
constexpr int kFeedAvatars = 24;
constexpr int kFeedEmoji = 16;

// The native slot: a low strip under the feed and the dance button, above the banner.
constexpr Vec2 kNativeAt{0, -728}, kNativeSize{1040, 100};

// The rival's waiting panel, where she will stand.
constexpr Vec2 kRivalAt{250, 120}, kWaitSize{420, 300};
constexpr Vec2 kWaitAvatarAt{0, 70}, kWaitAvatarSize{110, 110};
constexpr Vec2 kWaitTextAt{0, -20}, kWaitTextSize{400, 60};
constexpr float kWaitFont = 40;
constexpr Vec2 kCountdownAt{0, -90}, kCountdownSize{300, 80};
constexpr float kCountdownFont = 64;

// The result: a ribbon in the band between the points bars and the winner's
// head (her hat reaches about y 460), sparkles and confetti behind it and
// above her, so her face stays in view.
constexpr float kBannerY = 615;
constexpr Vec2 kBannerAt{0, kBannerY}, kBannerSize{640, 200};
constexpr Vec2 kBannerLineAt{0, -42}, kBannerLineSize{460, 40};
constexpr float kBannerLineFont = 28;
constexpr Vec2 kConfettiAt{0, 735}, kConfettiSize{1080, 450};
constexpr Vec2 kSparklesSize{860, 240};
constexpr Vec2 kCrownAt{0, 92}, kCrownSize{80, 80};
// On the ribbon's top edge (the special mode has no name bar there), off the winner's head.
constexpr Vec2 kSpecialAt{0, 128}, kSpecialSize{560, 64}, kSpecialTextSize{540, 56};
constexpr float kSpecialFont = 36;
constexpr Vec2 kVerdictAt{0, kBannerY + 18}, kVerdictSize{520, 90};
constexpr float kVerdictFont = 64;

// The verdict's explanation: six slot marks in a shaded strip above the feed,
// over the girls' knees, and on a loss what the topic wanted above them.
constexpr Vec2 kMarksAt{0, -140}, kMarksSize{1000, 220};
constexpr Vec2 kWantedAt{0, 75}, kWantedSize{960, 56};
constexpr float kWantedFont = 40;
constexpr float kMarkY = -30, kMarkSpacing = 150;
constexpr Vec2 kMarkCellSize{130, 130};

// The controls, bottom right.
constexpr Vec2 kTapAt{380, -560}, kTapSize{220, 220};
constexpr Vec2 kTapIconAt{0, 14}, kTapIconSize{100, 100};
constexpr Vec2 kTapTextAt{0, -62}, kTapTextSize{200, 50};
constexpr float kTapFont = 34;
constexpr Vec2 kHandAt = kTapAt + Vec2{-150, 120}, kHandSize{110, 140};
constexpr float kHandTurn = 35;
constexpr Vec2 kHeartsAt = kTapAt + Vec2{40, 250};
constexpr float kHeartSway = 30, kHeartRise = 90, kHeartSize = 70, kHeartShrink = 12;
// Right of the girl's feet in the special mode, far enough apart for a thumb.
constexpr Vec2 kHomeAt{315, -690}, kPassAt{315, -514}, kWideButtonSize{430, 150};
constexpr float kHomeFont = 60, kPassFont = 40;
constexpr Vec2 kPassVideoSize{76, 76};

// World objects (world units): the glow behind the winner and the rival's arrival sparkle.
constexpr Vec2 kRaysAt{0, -0.5f}, kRivalSparkleAt{2.4f, 1.5f};
constexpr float kRaysScale = 1.6f, kRivalSparkleScale = 6;
constexpr int kGlowOrder = -50;  // behind the girls, in front of the background

constexpr Color kWhiteInk = Color::White();
constexpr Color kPlayerPink = Color::Rgba(0xff5c9aff);
constexpr Color kRivalBlue = Color::Rgba(0x4c8dffff);
constexpr Color kLiveRed = Color::Rgba(0xff2d55ff);
// Deep outlines keep the white badge and name texts readable on the bright pill, sky and sand.
constexpr Color kLiveOutline = Color::Rgba(0xa8102eff);
constexpr Color kPlayerPinkDeep = Color::Rgba(0xc2185bff), kRivalBlueDeep = Color::Rgba(0x1f4fbfff);
constexpr Color kTrack = Color::Rgba(0xffffffaa);
constexpr Color kStripesTint = Color::Rgba(0xffffff80);
constexpr Color kRowShade{kShade.r, kShade.g, kShade.b, kRowAlpha}, kRowTint{1, 1, 1, kRowAlpha};
constexpr Color kGold = Color::Rgba(0xffd43bff);
constexpr Color kLikesInk = Color::Rgba(0xffe3eeff);
constexpr Color kWaitPanel = Color::Rgba(0xffffffee);
constexpr Color kConfettiTint{1, 1, 1, 0.8f};
constexpr Color kSparkles = Color::Rgba(0xfff59dcc);
constexpr Color kWinRibbon = Color::Rgba(0xffb703ff), kLoseRibbon = Color::Rgba(0x748ffcff);
constexpr Color kSpecialInk = Color::Rgba(0xfff3bfff);
constexpr Color kContinueGreen = Color::Rgba(0x66bb6aff);
constexpr Color kHearts[] = {Color::Rgba(0xff4f8bff), Color::Rgba(0xff8fabff), Color::Rgba(0xf03e3eff)};

// Leaves the animator disabled, so the clip waits for someone to enable it. Callers that want the
// motion to run whenever the object is shown enable the returned animator themselves.
Animator* AddAnimator(SceneObject* o, const char* clip) {
    auto* animator = o->AddComponent<Animator>();
    animator->clip = clip;
    animator->SetEnabled(false);
    return animator;
}

// A dark pill with an icon and a counting label.
Text* CountBadge(Engine& e, const char* name, SceneObject* root, Vec2 at, const char* icon, Animator*& pulse,
                 NumberCounter*& counter) {
    SceneObject* badge =
        Picture(e, {.name = name, .parent = root, .sprite = "ui/toast", .color = kShade, .at = at, .size = kBadgeSize})
            ->object();
    pulse = AddAnimator(badge, "pulse");
    Picture(e, {.name = "Icon", .parent = badge, .sprite = icon, .at = kBadgeIconAt, .size = kBadgeIconSize});
    Text* label = Label(e, {.name = "Count", .parent = badge, .text = "0", .fontSize = kBadgeFont, .color = kWhiteInk,
                            .at = kBadgeCountAt, .size = kBadgeCountSize, .bold = true});
    counter = label->object()->AddComponent<NumberCounter>();
    counter->TextLive = label;
    return label;
}

// One side's bar over the whole track; the rival's is mirrored so that it fills from the right.
Slider* Bar(Engine& e, const char* name, SceneObject* track, const char* fillSprite, Color fallback, bool mirrored,
            Image*& fillImage) {
    SceneObject* o = Group(e, {.name = name, .parent = track, .stretch = true});
    if (mirrored) o->localScale = {-1, 1};
    auto* slider = o->AddComponent<Slider>();
    fillImage = Picture(e, {.name = "Fill", .parent = o, .sprite = fillSprite, .color = fallback});
    slider->fill = fillImage->object();
    // The rival's side is striped as well as blue with the colour-safe option.
    if (mirrored) {
        Image* stripes = Picture(e, {.name = "Stripes", .parent = o, .sprite = "live/stripes"});
        stripes->colourSafeOnly = true;
        stripes->color = kStripesTint;
        slider->pattern = stripes->object();
    }
    slider->SetValue(0.5f);  // the rounds assume the two bars start summing to 1
    return slider;
}

Text* Points(Engine& e, const char* name, SceneObject* track, float x) {
    return Label(e, {.name = name, .parent = track, .text = "0", .fontSize = kPointFont, .color = kWhiteInk, .at = {x, 0},
                     .size = kPointSize, .bold = true, .outline = kInk});
}

// A name badge showing the girl herself: her head, in the look she wears when
// the show starts, through a window in the badge.
constexpr float kPortraitInset = 0.8f;   // the window's share of the badge
constexpr float kPortraitUnit = 0.24f;   // canvas pixels per skeleton unit, per badge pixel
constexpr float kPortraitHeadY = 8.6f;   // the middle of her head, in skeleton units

void PortraitBadge(Engine& e, SceneObject* parent, const std::string& name, Vec2 at, Vec2 size, Color ring,
                   SceneObject* actor) {
    SceneObject* badge = Picture(e, {.name = name, .parent = parent, .sprite = "ui/badge", .color = ring,
                                     .tint = ring, .at = at, .size = size})
                             ->object();
    SceneObject* window = Group(e, {.name = "Window", .parent = badge, .size = size * kPortraitInset});
    window->AddComponent<RectMask>();
    SceneObject* girl = e.CreateObject("Girl", window);
    const float unit = kPortraitUnit * size.x;
    girl->localScale = {unit, unit};
    girl->localPosition = {0, -kPortraitHeadY * unit};
    actors::AddGirl(e, girl, false, actors::DefaultLook(std::string(SkeletonLibrary::kPlainLook)));
    auto* portrait = badge->AddComponent<Portrait>();
    portrait->source = actor->GetChild(0)->GetComponent<CombinedSkinCustom>();
    portrait->picture = girl->GetComponent<CombinedSkinCustom>();
}

void BuildBars(Engine& e, SceneObject* root, UIPKLive& show) {
    SceneObject* track = Picture(e, {.name = "Bars", .parent = root, .sprite = "ui/bar_back", .color = kTrack,
                                     .at = kTrackAt, .size = kTrackSize})
                             ->object();
    show.sliderB = Bar(e, "SliderB", track, "live/bar_b", kRivalBlue, true, show.imgFillPlayerB);
    show.sliderA = Bar(e, "SliderA", track, "live/bar_a", kPlayerPink, false, show.imgFillPlayerA);
    show.txtPointPlayerA = Points(e, "PointA", track, -kBarWidth / 2 + kPointInset);
    show.txtPointPlayerB = Points(e, "PointB", track, kBarWidth / 2 - kPointInset);

    show.barName = Group(e, {.name = "BarName", .parent = root, .at = kTrackAt});
    PortraitBadge(e, show.barName, "AvatarA", {-kSideX, 0}, kSideAvatarSize, kPlayerPink, show.playerA);
    Label(e, {.name = "NameA", .parent = show.barName, .text = "You", .fontSize = kSideNameFont, .color = kWhiteInk,
              .at = {-kSideX, kSideNameY}, .size = kNameASize, .outline = kPlayerPinkDeep});
    PortraitBadge(e, show.barName, "AvatarB", {kSideX, 0}, kSideAvatarSize, kRivalBlue, show.playerB);
    show.txtNamePlayerB = Label(e, {.name = "NameB", .parent = show.barName, .fontSize = kSideNameFont,
                                    .color = kWhiteInk, .at = {kSideX, kSideNameY}, .size = kNameBSize,
                                    .outline = kRivalBlueDeep});
}

void BuildTopBar(Engine& e, SceneObject* root, UIPKLive& show) {
    SceneObject* pill = Picture(e, {.name = "Live", .parent = root, .sprite = "live/pill", .color = kLiveRed,
                                    .at = kLivePillAt, .size = kLivePillSize})
                            ->object();
    Label(e, {.name = "Text", .parent = pill, .text = "LIVE", .fontSize = kLiveFont, .color = kWhiteInk,
              .size = kLiveTextSize, .bold = true, .outline = kLiveOutline});
    show.txtViewer = CountBadge(e, "View", root, kViewAt, "ui/eye", show.View, show.NumberCounterView);
    show.txtHear = CountBadge(e, "Heart", root, kHeartAt, "ui/heart", show.Heart, show.NumberCounterLike);
}

CommentItem* Row(Engine& e, SceneObject* feed, int i, float y) {
    SceneObject* row = Picture(e, {.name = "Row" + std::to_string(i), .parent = feed, .sprite = "ui/toast",
                                   .color = kRowShade, .tint = kRowTint, .at = {CommentLike::kBottom.x, y},
                                   .size = kRowSize})
                           ->object();
    row->AddComponent<AlphaGroup>();  // a row leaving the top fades out with reduced motion
    auto* item = row->AddComponent<CommentItem>();
    item->bg = row;
    item->imgIcon = Picture(e, {.name = "Avatar", .parent = row, .sprite = "avatar/1", .color = kPink,
                                .at = kRowAvatarAt, .size = kRowAvatarSize});
    item->txtComment = Label(e, {.name = "Comment", .parent = row, .fontSize = kCommentFont, .color = kWhiteInk,
                                 .at = kCommentAt, .size = kCommentSize, .align = Text::Align::Left});
    item->txtComment->text.reserve(kCommentRoom);
    Image* emoji[3];
    for (int k = 0; k < 3; ++k)
        emoji[k] = Picture(e, {.name = "Emoji" + std::to_string(k + 1), .parent = row,
                               .sprite = "emoji/" + std::to_string((i * 3 + k) % kFeedEmoji), .color = kGold,
                               .at = {kEmojiX + kEmojiSpacing * static_cast<float>(k), kEmojiY}, .size = kEmojiSize});
    item->iconEmoij1 = emoji[0];
    item->iconEmoij2 = emoji[1];
    item->iconEmoij3 = emoji[2];
    item->txtAmountLike = Label(e, {.name = "Likes", .parent = row, .fontSize = kLikesFont, .color = kLikesInk,
                                    .at = kLikesAt, .size = kLikesSize});
    Picture(e, {.name = "Heart", .parent = row, .sprite = "ui/heart", .color = kPink, .at = kRowHeartAt,
                .size = kRowHeartSize});
    return item;
}

void BuildFeed(Engine& e, SceneObject* root, UIPKLive& show) {
    show.comment = Group(e, {.name = "Comment", .parent = root, .at = kFeedAt, .active = false});
    auto* feed = show.comment->AddComponent<CommentLike>();
    for (const std::string& text : LoadCommentTexts(e.resources())) feed->listItemLikes.push_back({text});
    for (int i = 0; i < kFeedAvatars; ++i) feed->listIconFan.push_back(e.sprites().Find("avatar/" + std::to_string(i)));
    for (int i = 0; i < kFeedEmoji; ++i) feed->listIconEmoij.push_back(e.sprites().Find("emoji/" + std::to_string(i)));
    // Rows start one place apart, so the top one reaches the top after one move.
    for (int i = 0; i < CommentLike::kRows; ++i) {
        const float y = CommentLike::kTop - CommentLike::kRowStep * static_cast<float>(i + 1);
        feed->listItemComment.push_back(Row(e, show.comment, i, y));
    }
    // Every avatar and emoji as a row shows it, never shown itself: the renderer makes them ahead.
    feed->iconsAhead = Group(e, {.name = "IconsAhead", .parent = show.comment,
                                 .at = {CommentLike::kBottom.x, CommentLike::kTop - CommentLike::kRowStep},
                                 .size = kRowSize, .active = false});
    for (int i = 0; i < kFeedAvatars; ++i)
        Picture(e, {.name = "Avatar" + std::to_string(i), .parent = feed->iconsAhead, .sprite = "avatar/" + std::to_string(i),
                    .color = kPink, .at = kRowAvatarAt, .size = kRowAvatarSize});
    for (int i = 0; i < kFeedEmoji; ++i)
        Picture(e, {.name = "Emoji" + std::to_string(i), .parent = feed->iconsAhead, .sprite = "emoji/" + std::to_string(i),
                    .color = kGold, .at = {kEmojiX, kEmojiY}, .size = kEmojiSize});
}

// The rival's waiting panel with its countdown.
void BuildWaiting(Engine& e, SceneObject* root, UIPKLive& show) {
    show.waitPlayerB = Picture(e, {.name = "WaitPlayerB", .parent = root, .sprite = "ui/panel", .color = kWaitPanel,
                                   .at = kRivalAt, .size = kWaitSize})
                           ->object();
    PortraitBadge(e, show.waitPlayerB, "Avatar", kWaitAvatarAt, kWaitAvatarSize, kRivalBlue, show.playerB);
    Label(e, {.name = "Text", .parent = show.waitPlayerB, .text = "Rival joining...", .fontSize = kWaitFont,
              .color = kInk, .at = kWaitTextAt, .size = kWaitTextSize});
    show.txtTimeWait = Label(e, {.name = "TxtTimeWait", .parent = show.waitPlayerB, .text = "0:03",
                                 .fontSize = kCountdownFont, .color = kDeepPink, .at = kCountdownAt,
                                 .size = kCountdownSize, .bold = true});
}

SceneObject* Ribbon(Engine& e, const char* name, SceneObject* root, const char* sprite, Color fallback, const char* line,
                    std::vector<Text*>& lines) {
    SceneObject* banner = Picture(e, {.name = name, .parent = root, .sprite = sprite, .color = fallback, .at = kBannerAt,
                                      .size = kBannerSize, .active = false})
                              ->object();
    lines.push_back(Label(e, {.name = "Line", .parent = banner, .text = line, .fontSize = kBannerLineFont,
                              .color = kWhiteInk, .at = kBannerLineAt, .size = kBannerLineSize, .outline = kInk}));
    return banner;
}

VerdictMarks* BuildMarks(Engine& e, SceneObject* root) {
    SceneObject* strip = Picture(e, {.name = "VerdictMarks", .parent = root, .sprite = "ui/toast", .color = kShade,
                                     .at = kMarksAt, .size = kMarksSize, .active = false})
                             ->object();
    auto* marks = strip->AddComponent<VerdictMarks>();
    marks->wanted = Label(e, {.name = "Wanted", .parent = strip, .fontSize = kWantedFont, .color = kWhiteInk,
                              .at = kWantedAt, .size = kWantedSize, .bold = true, .outline = kInk});
    for (int slot = 0; slot < DuelPicks::kSlots; ++slot) {
        const float x = (static_cast<float>(slot) - 2.5f) * kMarkSpacing;
        SceneObject* cell = Picture(e, {.name = "Mark" + std::string(SkinName(static_cast<Skin>(slot + 1))),
                                        .parent = strip, .sprite = "ui/panel", .color = kCream, .at = {x, kMarkY},
                                        .size = kMarkCellSize})
                                ->object();
        // Placed and pictured when the verdict is shown.
        marks->pieces.push_back(Picture(e, {.name = "Piece", .parent = cell, .color = Color::Clear()}));
        marks->marks.push_back(Picture(e, {.name = "Mark", .parent = cell, .sprite = VerdictMarks::kRightSprite}));
    }
    return marks;
}

void BuildResult(Engine& e, SceneObject* root, UIPKLive& show) {
    // The confetti falls behind the ribbon, so the result stays readable.
    show.effectDrop = Picture(e, {.name = "EffectDrop", .parent = root, .sprite = "live/confetti",
                                  .color = Color::Clear(), .tint = kConfettiTint, .at = kConfettiAt,
                                  .size = kConfettiSize, .active = false})
                          ->object();
    AddAnimator(show.effectDrop, "float")->SetEnabled(true);
    // It falls from the top of the screen: behind the badges and bars too, so their counts stay readable.
    show.effectDrop->SetSiblingIndex(0);
    show.effectWin1 = Picture(e, {.name = "EffectWin1", .parent = root, .sprite = "fx/sparkle", .color = kSparkles,
                                  .at = kBannerAt, .size = kSparklesSize, .active = false})
                          ->object();
    AddAnimator(show.effectWin1, "blink")->SetEnabled(true);
    show.verdictMarks = BuildMarks(e, root);
    std::vector<Text*>& lines = show.verdictMarks->resultLines;
    show.uiWin = Ribbon(e, "UiWin", root, "live/banner_win", kWinRibbon, "Your style won the crowd!", lines);
    Picture(e, {.name = "Crown", .parent = show.uiWin, .sprite = "ui/star", .color = kGold, .at = kCrownAt,
                .size = kCrownSize});
    SceneObject* special = Picture(e, {.name = "Special", .parent = show.uiWin, .sprite = "ui/toast", .color = kShade,
                                       .at = kSpecialAt, .size = kSpecialSize, .active = false})
                               ->object();
    Label(e, {.name = "Text", .parent = special, .text = "Special look unlocked!", .fontSize = kSpecialFont,
              .color = kSpecialInk, .size = kSpecialTextSize});
    show.uiLose = Ribbon(e, "UiLose", root, "live/banner_lose", kLoseRibbon, "So close! Try another look", lines);
    show.txtPlayerWin = Label(e, {.name = "TxtPlayerWin", .parent = root, .fontSize = kVerdictFont, .color = kWhiteInk,
                                  .at = kVerdictAt, .size = kVerdictSize, .bold = true, .outline = kInk});
}

void BuildButtons(Engine& e, SceneObject* root, UIPKLive& show) {
    const Handle<UIPKLive> self(&show);
    SceneObject* tap = PressButton(e, {.name = "BtnTap", .parent = root, .sprite = "ui/button_round", .color = kPink,
                                       .at = kTapAt, .size = kTapSize})
                           ->object();
    // A tap dances at once, without the press sequence.
    show.btnTap = tap->GetComponent<Button>();
    show.btnTap->AddListener([self] {
        if (UIPKLive* live = self.Get()) live->TapClick();
    });
    Picture(e, {.name = "Icon", .parent = tap, .sprite = "ui/heart", .at = kTapIconAt, .size = kTapIconSize});
    Label(e, {.name = "Text", .parent = tap, .text = "DANCE", .fontSize = kTapFont, .color = kWhiteInk,
              .at = kTapTextAt, .size = kTapTextSize, .outline = kDeepPink});

    show.select = Picture(e, {.name = "Select", .parent = root, .sprite = "hand", .color = kCream, .at = kHandAt,
                              .size = kHandSize})
                      ->object();
    show.select->localRotation = kHandTurn;
    AddAnimator(show.select, "bounce")->SetEnabled(true);

    show.fxHeart = Group(e, {.name = "FxHeart", .parent = root, .at = kHeartsAt, .active = false});
    AddAnimator(show.fxHeart, "float")->SetEnabled(true);
    for (int i = 0; i < 3; ++i) {
        const float side = kHeartSize - kHeartShrink * static_cast<float>(i);
        Picture(e, {.name = "Heart" + std::to_string(i), .parent = show.fxHeart, .sprite = "ui/heart",
                    .color = kHearts[i], .tint = kHearts[i],
                    .at = {kHeartSway * static_cast<float>(i % 2) - kHeartSway / 2, kHeartRise * static_cast<float>(i)},
                    .size = {side, side}});
    }

    show.btnStart = PressButton(e, {.name = "BtnHome", .parent = root, .sprite = "ui/button_green",
                                    .color = kContinueGreen, .at = kHomeAt, .size = kWideButtonSize,
                                    .caption = "Continue", .captionSize = kHomeFont});
    show.btnHome = show.btnStart;
    show.btnHome->object()->GetComponent<Animator>()->clip = "pulse";
    show.btnHome->object()->GetComponent<Button>()->AddListener([self] {
        if (UIPKLive* live = self.Get()) live->OnClickBtn();
    });
    show.btnHome->object()->localScale = {0, 0};

    show.btnPassed = PressButton(e, {.name = "BtnPassed", .parent = root, .sprite = "ui/button", .color = kPink,
                                     .at = kPassAt, .size = kWideButtonSize, .caption = "Pass anyway",
                                     .captionSize = kPassFont, .icon = "ui/video", .iconName = "Video",
                                     .iconSize = kPassVideoSize});
    show.btnPassed->object()->GetComponent<Button>()->AddListener([self] {
        if (UIPKLive* live = self.Get()) live->PassedOnClick();
    });
    show.btnPassed->object()->localScale = {0, 0};
}

// The live mode's photo step (the album's photo panel), shown after the
// verdict; the framed photo hands over to the home button, which is moved
// above the panel so its shade neither covers nor blocks it.
void BuildPhotoStep(Engine& e, SceneObject* root, UIPKLive& show) {
    SceneObject* panel = gameplay::BuildPhotoPanel(e, root, [self = Handle<UIPKLive>(&show)] {
        if (UIPKLive* live = self.Get()) live->ShowBtnHome();
    });
    show.UITakePicture = panel->GetComponent<AlphaGroup>();
    show.UITakePicture->alpha = 0;
    show.btnHome->object()->SetAsLastSibling();
}

// World objects: the topic backgrounds (they bounce on a tap), the glow behind
// the winner and the rival's arrival sparkle.
SceneObject* BuildWorld(Engine& e, SceneObject* root, UIPKLive& show) {
    // The world is created without a parent, so it does not follow the root's active state. It
    // starts inactive and is reached through showWorld. Naming it after the root keeps the two
    // shows apart, for example "UIPKLiveMainWorld".
    SceneObject* world = e.CreateObject(root->name() + "World", nullptr, false);
    show.Backgrounds = stage_parts::WorldBackgrounds(e, world);
    // These animators stay disabled, unlike the glows' below, so the backgrounds rest until a tap
    // sets them off.
    for (SceneObject* bg : show.Backgrounds) AddAnimator(bg, "pulse");
    // Makes one inactive, animated sprite under the world. Both glows get the same sorting order,
    // so they stay behind the girls wherever they are placed.
    auto glow = [&](const char* name, const char* sprite, Vec2 at, float scale, const char* clip) {
        SceneObject* o = e.CreateObject(name, world, false);
        o->localPosition = at;
        o->localScale = {scale, scale};
        auto* picture = o->AddComponent<SpriteRenderer>();
        picture->sprite = e.sprites().Find(sprite);
        picture->sortingOrder = kGlowOrder;
        AddAnimator(o, clip)->SetEnabled(true);
        return o;
    };
    show.effectWin = glow("EffectWin", "live/rays", kRaysAt, kRaysScale, "spin");
    show.fxPlayerB = glow("FxPlayerB", "fx/sparkle", kRivalSparkleAt, kRivalSparkleScale, "blink");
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
    show->nativeAds = NativeUnit(e, {.parent = root, .at = kNativeAt, .size = kNativeSize});
    BuildResult(e, root, *show);
    BuildPhotoStep(e, root, *show);
    return show;
}

}  // namespace stylora
