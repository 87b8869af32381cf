// The topic choice (UIPK): the rival search, the topic bar, the carousel of
// topic cards, the Start and re-draw buttons, over the bubbles' world.

#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/NativeUnit.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TopicBubbles.h"
#include "topic/ItemTopic.h"
#include "topic/TopicManager.h"
#include "topic/UIPK.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kTitleAt{0, 850}, kTitleSize{900, 90};
constexpr float kTitleFont = 60;
// The two frames mirror each other about the middle. Each is 230 wide, so their inner edges are at
// x -165 and 165, which leaves 65 units on either side of the 200 wide "VS".
constexpr Vec2 kYouAt{-280, 670}, kRivalAt{280, 670}, kAvatarFrame{230, 230};
constexpr float kIconScale = 1.6f;  // the avatars are 128 pixels; the flipping shows them at native size
constexpr Vec2 kVsAt{0, 670}, kVsSize{200, 140};
// Measured from the avatar's centre. The frame ends at -115 and the name's box starts at -118, so
// the name hangs just under the picture.
constexpr Vec2 kNameUnder{0, -150}, kNameSize{360, 64};
constexpr Vec2 kRibbonAt{0, 118}, kRibbonSize{220, 56};
constexpr Vec2 kBarAt{0, 395}, kBarSize{780, 120};
constexpr Vec2 kBarIconAt{-310, 0}, kBarIconSize{96, 96};
// Wide enough for "Drawing a topic..." on one line at this size.
constexpr Vec2 kTopicAt{45, 0}, kTopicSize{660, 100};
constexpr float kTopicFont = 52;
// The cards sit 11 above this point, so they cover y 86 to 306, between the topic bar, which ends
// at 335, and the native strip, which starts at 71.
constexpr Vec2 kCarouselAt{0, 185}, kCardSize{220, 220};
// The name sits on a dark strip inside the card's foot, readable on any card art.
constexpr Vec2 kCardNameAt{0, -80}, kCardNameSize{206, 48}, kCardNameTextSize{196, 44};
constexpr float kCardNameFont = 29;
constexpr Vec2 kNewAt{82, 82}, kNewSize{96, 52};
constexpr Vec2 kArrowLeftAt{-462, 185}, kArrowRightAt{462, 185}, kArrowSize{150, 150};
// The value follows from TopicBubbles.cpp: the box's origin (0.9, 0) plus the glass's offset
// (-0.9, -3.2) is world (0, -3.2), and at 100 canvas units per world unit that is (0, -320).
// Moving the glass there means moving this too, or the blocker covers the wrong area.
constexpr Vec2 kBoxAt{0, -320}, kBoxSize{940, 560};  // the glass box as the canvas sees it
// Start is off centre to make room for the re-draw button: it ends at x 140 and the other begins
// at 215.
constexpr Vec2 kStartAt{-110, -700}, kStartSize{500, 160};
constexpr Vec2 kReselectAt{300, -700}, kReselectSize{170, 170};
// The native slot: a low strip in the row between the cards and the glass box; its tap area reaches past it.
constexpr Vec2 kNativeAt{0, 16}, kNativeSize{1000, 110};
// The bubble hint stands in the box's top, under the native strip.
constexpr Vec2 kTutAt{-280, -120}, kTutHandSize{110, 140};
constexpr Vec2 kSparkleSize{120, 120};
// Sets both the ids in the session's carousel and the number of cards built. The topic sprites and
// the bubbles are counted by their own loops, so a new topic has to be added there as well.
constexpr int kCardTopics = 7;

// The topic picks the art and the name, while the index only picks the place. Subtracting one step
// puts index 1 in the carousel's middle, index 0 one step to its left and index 2 one step to its
// right; later cards continue to the right.
ItemTopic* Card(Engine& e, SceneObject* carousel, int topic, int index) {
    Image* face = Picture(e, {.name = "Card" + std::to_string(topic), .parent = carousel,
                              .sprite = "topic/" + std::to_string(topic), .color = kPink,
                              .at = {UIPK::kCardStep * static_cast<float>(index) - UIPK::kCardStep, 11},
                              .size = kCardSize});
    auto* card = face->object()->AddComponent<ItemTopic>();
    card->id = topic;
    card->imgBg = face;
    SceneObject* strip = Picture(e, {.name = "NameStrip", .parent = face->object(), .sprite = "ui/toast",
                                     .color = kShade, .at = kCardNameAt, .size = kCardNameSize})
                             ->object();
    Label(e, {.name = "Name", .parent = strip, .text = DataManager::GetNameTopic(topic), .fontSize = kCardNameFont,
              .color = Color::White(), .size = kCardNameTextSize, .bold = true});
    // The badge is placed from the card's centre and its right edge, 82 + 48 = 130, reaches 20
    // past the card's edge at 110. The "NEW" text is its child, so switching objNew shows or hides
    // both.
    card->objNew = Picture(e, {.name = "New", .parent = face->object(), .sprite = "ui/badge",
                               .color = Color::Rgba(0xff5252ff), .at = kNewAt, .size = kNewSize, .active = false})->object();
    Label(e, {.name = "Text", .parent = card->objNew, .text = "NEW", .fontSize = 26, .size = kNewSize, .bold = true});
    return card;
}

// PressButton hands back the ButtonClick, but the listener belongs to the Button on the same
// object, so that one is fetched and returned. The caption is a plain "<" or ">" and the direction
// comes only from the move passed in.
Button* Arrow(Engine& e, SceneObject* root, const char* name, Vec2 at, const char* caption, std::function<void()> move) {
    ButtonClick* press = PressButton(e, {.name = name, .parent = root, .sprite = "ui/button_round", .color = kPink,
                                         .at = at, .size = kArrowSize, .caption = caption, .captionSize = 64});
    Button* button = press->object()->GetComponent<Button>();
    button->AddListener(std::move(move));
    // The live mode brings them in; in the duel the cards only show the topics.
    button->SetEnabled(false);
    // Two separate switches are off now, the Button component and its object. Bringing an arrow in
    // takes both: an active object with a disabled Button would show but not work.
    press->object()->SetActive(false);
    return button;
}

}  // namespace

// Fills two objects that work together: the UIPK on the root and the TopicManager in the bubble
// world. The world is built early because the manager it yields is given the blocker, the Start
// button and the re-draw button further down.
void BuildTopicChoice(Engine& e, SceneObject* root, GameManager& game) {
    auto* screen = root->AddComponent<UIPK>();
    screen->uiScreen = UIScreen::UIPK;
    // Both players are read from the game once, here, so they have to be set before this builder
    // runs.
    screen->playerA = game.playerA;
    screen->playerB = game.playerB;
    // The session belongs to the game and not to this screen, so the list may still hold ids from
    // an earlier build. Without the clear, a second build would leave fourteen ids instead of
    // seven.
    game.session.carouselIds.clear();
    for (int t = 0; t < kCardTopics; ++t) game.session.carouselIds.push_back(t);
    // The position in the list is the topic id, so sprite 3 belongs to topic 3; the cards and
    // bubbles use the same numbering for their art.
    for (int t = 0; t < 7; ++t) screen->listSprTopic.push_back(e.sprites().Find("topic/" + std::to_string(t)));
    // Eight avatars, numbered 0 to 7. The player's own picture below is number 7 of the same set.
    for (int i = 0; i < 8; ++i) screen->listIcons.push_back(e.sprites().Find("avatar/" + std::to_string(i)));

    // The call also sets screen->topManager through its reference parameter, so the dereference on
    // the next line is valid only after it. The world has no parent and comes back inactive:
    // showing the canvas root does not show the bubbles, and topicWorld has to be switched on
    // separately.
    screen->topicWorld = topic_scene::BuildBubbleWorld(e, "UIPKWorld", screen->topManager);
    TopicManager& topics = *screen->topManager;
    // The button listeners below capture this handle instead of the screen's pointer, so a press
    // that comes when the screen is gone finds nothing and is ignored.
    Handle<UIPK> self = screen;

    Label(e, {.name = "Title", .parent = root, .text = "Find your rival!", .fontSize = kTitleFont, .color = kCream,
              .at = kTitleAt, .size = kTitleSize, .bold = true, .outline = kDeepPink});
    screen->bgL = Picture(e, {.name = "BgL", .parent = root, .sprite = "fx/sparkle", .color = kCream,
                              .at = {-470, 820}, .size = kSparkleSize})->object();
    screen->bgR = Picture(e, {.name = "BgR", .parent = root, .sprite = "fx/sparkle", .color = kCream,
                              .at = {470, 820}, .size = kSparkleSize})->object();

    Image* you = Picture(e, {.name = "You", .parent = root, .sprite = "ui/button_round", .color = kCream,
                             .tint = kCream, .at = kYouAt, .size = kAvatarFrame});
    // The player's picture never goes through the scaled holder, so its size is given directly:
    // 128 x 1.6 = 204.8, rounded to 205 to match the rival's.
    Picture(e, {.name = "Icon", .parent = you->object(), .sprite = "avatar/7", .color = kPink, .size = {205, 205}});
    Label(e, {.name = "Name", .parent = you->object(), .text = "You", .fontSize = 52, .color = Color::White(),
              .at = kNameUnder, .size = kNameSize, .bold = true, .outline = kDeepPink});
    Label(e, {.name = "Vs", .parent = root, .text = "VS", .fontSize = 110, .color = Color::Rgba(0xffd43bff),
              .at = kVsAt, .size = kVsSize, .bold = true, .outline = kDeepPink});
    Image* rival = Picture(e, {.name = "Rival", .parent = root, .sprite = "ui/button_round", .color = kCream,
                               .tint = kCream, .at = kRivalAt, .size = kAvatarFrame});
    // The scale sits on a holder so that the icon itself can stay 128 by 128. A sprite shown at
    // its native size still comes out about 205 across, whatever picture is set.
    SceneObject* holder = Group(e, {.name = "IconHolder", .parent = rival->object()});
    holder->localScale = {kIconScale, kIconScale};
    screen->imgIcon = Picture(e, {.name = "ImgIcon", .parent = holder, .sprite = "avatar/0", .color = kPink,
                                  .size = {128, 128}});
    screen->txtNamePlayerB = Label(e, {.name = "TxtNamePlayerB", .parent = rival->object(), .text = "...",
                                       .fontSize = 52, .color = Color::White(), .at = kNameUnder, .size = kNameSize,
                                       .bold = true, .outline = kDeepPink});
    // Her name also rides on a ribbon over her picture.
    Image* ribbon = Picture(e, {.name = "Ribbon", .parent = rival->object(), .sprite = "ui/toast",
                                .color = kShade, .at = kRibbonAt, .size = kRibbonSize});
    screen->txtNameOnPlayerB = Label(e, {.name = "TxtNameOnPlayerB", .parent = ribbon->object(), .text = "Rival",
                                         .fontSize = 36, .color = Color::White(), .size = kRibbonSize, .bold = true});

    // The star and the topic text are children of the bar, so hiding the bar takes them along and
    // their positions are measured from its centre.
    screen->iconBar = Picture(e, {.name = "IconBar", .parent = root, .sprite = "ui/panel", .color = kCream,
                                  .at = kBarAt, .size = kBarSize})->object();
    screen->iconTopic = Picture(e, {.name = "IconTopic", .parent = screen->iconBar, .sprite = "ui/star",
                                    .color = Color::Rgba(0xffc94dff), .at = kBarIconAt, .size = kBarIconSize})->object();
    screen->txtTopic = Label(e, {.name = "TxtTopic", .parent = screen->iconBar, .text = "Drawing a topic...",
                                 .fontSize = kTopicFont, .color = kInk, .at = kTopicAt, .size = kTopicSize, .bold = true});
    // Uses the bar's own position, so only one of the two can be shown at a time; this one starts
    // hidden.
    screen->txtLiveIntro = Label(e, {.name = "TxtLiveIntro", .parent = root, .text = "Pick a topic for your live show!",
                                     .fontSize = 54, .color = Color::White(), .at = kBarAt, .size = {960, 120},
                                     .bold = true, .outline = kDeepPink, .active = false})->object();

    // The group has no size and serves only as the origin of the cards, whose positions are
    // relative to it. Card index and topic id are equal here, matching the order 0 to 6 written to
    // carouselIds above.
    SceneObject* carousel = Group(e, {.name = "Carousel", .parent = root, .at = kCarouselAt, .size = {0, 0}});
    for (int i = 0; i < kCardTopics; ++i) screen->listTopics.push_back(Card(e, carousel, i, i));
    screen->arrowLeft = Arrow(e, root, "ArrowLeft", kArrowLeftAt, "<", [self] {
        if (UIPK* s = self.Get()) s->ChooseTopicL();
    });
    screen->arrowRight = Arrow(e, root, "ArrowRight", kArrowRightAt, ">", [self] {
        if (UIPK* s = self.Get()) s->ChooseTopicR();
    });

    // The strip covers y -39 to 71: 15 under the cards' feet at 86 and just over the top of the
    // glass box at -40. There is no room to make it taller without moving one of them.
    screen->nativeAds = NativeUnit(e, {.parent = root, .at = kNativeAt, .size = kNativeSize});

    // Lies over the glass box on the canvas, x -470 to 470 and y -600 to -40, to keep taps from
    // the bubbles while it is active. It starts inactive and is handed to the manager, which needs
    // the pointer to switch it.
    SceneObject* blocker = Group(e, {.name = "NoClick", .parent = root, .at = kBoxAt, .size = kBoxSize, .active = false});
    blocker->AddComponent<InputBlocker>();
    topics.noClick = blocker;
    // Hand and text share one parent, so a single switch shows the whole hint. Its top edge is at
    // -120 + 80 = -40, level with the top of the box.
    screen->tut = Group(e, {.name = "Tut", .parent = root, .at = kTutAt, .size = {500, 160}, .active = false});
    Picture(e, {.name = "Hand", .parent = screen->tut, .sprite = "hand", .color = kCream, .at = {-170, 0},
                .size = kTutHandSize});
    Label(e, {.name = "Text", .parent = screen->tut, .text = "Tap School!", .fontSize = 54, .color = Color::White(),
              .at = {70, 0}, .size = {360, 90}, .bold = true, .outline = kDeepPink});

    // The same button is stored in two forms: the screen keeps the ButtonClick and the manager
    // keeps the object. Its press goes to the screen.
    screen->btnStart = PressButton(e, {.name = "BtnStart", .parent = root, .sprite = "ui/button_green", .color = kGreen,
                                       .at = kStartAt, .size = kStartSize, .caption = "Start", .captionSize = 72});
    screen->btnStart->object()->GetComponent<Button>()->AddListener([self] {
        if (UIPK* s = self.Get()) s->OnClickBtn();
    });
    // The object stays active but has no size until something scales it up; setting it active
    // would not make it appear.
    screen->btnStart->object()->localScale = {0, 0};
    topics.btnStart = screen->btnStart->object();
    // No caption is passed, because the button carries a video mark and a small text under it as
    // children of its own. Unlike Start, it keeps its full scale here.
    ButtonClick* reselect = PressButton(e, {.name = "BtnReselect", .parent = root, .sprite = "ui/button_round",
                                            .color = kPink, .at = kReselectAt, .size = kReselectSize});
    Picture(e, {.name = "Video", .parent = reselect->object(), .sprite = "ui/video", .color = Color::Rgba(0xff5252ff),
                .at = {0, 14}, .size = {90, 90}});
    Label(e, {.name = "Text", .parent = reselect->object(), .text = "Re-draw", .fontSize = 34, .color = Color::White(),
              .at = {0, -50}, .size = {170, 46}, .bold = true, .outline = kDeepPink});
    // The re-draw goes straight to the manager, so this listener holds a handle to the manager and
    // not the one to the screen.
    reselect->object()->GetComponent<Button>()->AddListener([t = Handle<TopicManager>(&topics)] {
        if (TopicManager* m = t.Get()) m->ReSelect();
    });
    // The reverse of the Start button: here the screen gets the object and the manager the
    // ButtonClick.
    screen->btnReselect = reselect->object();
    topics.btnReselect = reselect;
}

}  // namespace stylora::gameplay
