/*
 * Builds small screens by hand, runs the audit's rules over them and compares the findings with
 * the expected ones. A fixture test places objects on a 1080x1920 canvas, lets Scene() run a frame
 * and capture it, and hands the capture to one or more checks. Positions are offsets from the
 * canvas centre with y upwards, so the visible area runs from -540 to 540 across and from -960 to
 * 960 up. The last test captures the real game's stage instead, to check the bodies read from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/audit/AdRules.h"
#include "app/audit/AuditScene.h"
#include "app/audit/Bodies.h"
#include "app/audit/PopupRules.h"
#include "app/audit/TapRules.h"
#include "app/audit/TextRules.h"
#include "core/PopupInit.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameHarness.h"
#include "support/Harness.h"

namespace stylora::app::audit {
namespace {

// A small screen on the full canvas, checked the way the audit checks the game's.
class AuditFixture : public ::testing::Test {
protected:
    // The opaque dark backdrop gives the whole canvas a known colour behind whatever a test adds.
    AuditFixture() : renderer(1080, 1920, sdl::SdlRenderer::Mode::OnDemand) {
        canvas = Root("Canvas", 0);
        Box("Back", canvas, {0, 0}, {1080, 1920}, 0x202020ff);
    }
    // The sorting order decides which canvas lies on top: the screen uses 0, and tests put popups,
    // a raised button or ads above it with higher numbers.
    SceneObject* Root(const char* name, int order) {
        SceneObject* root = h.engine().CreateObject(name);
        root->AddComponent<Canvas>()->sortingOrder = order;
        root->StretchToParent();
        return root;
    }
    // At a point from the canvas centre.
    Image* Box(const char* name, SceneObject* parent, Vec2 at, Vec2 size, unsigned rgba) {
        // Siblings draw in the order they are created, so a later box covers an earlier one.
        SceneObject* o = h.engine().CreateObject(name, parent);
        o->sizeDelta = size;
        o->SetAnchoredPosition(at);
        auto* img = o->AddComponent<Image>();
        img->color = Color::Rgba(rgba);
        return img;
    }
    Text* Words(const char* name, SceneObject* parent, Vec2 at, Vec2 size, std::string words, float fontSize = 48,
                unsigned rgba = 0xffffffff) {
        SceneObject* o = h.engine().CreateObject(name, parent);
        o->sizeDelta = size;
        o->SetAnchoredPosition(at);
        auto* text = o->AddComponent<Text>();
        text->text = std::move(words);
        text->fontSize = fontSize;
        text->color = Color::Rgba(rgba);
        return text;
    }
    // The Button sits on the same object as its picture, so findings name the control itself and
    // not a child.
    SceneObject* Control(const char* name, SceneObject* parent, Vec2 at, Vec2 size) {
        Image* image = Box(name, parent, at, size, 0xff4f8bff);
        image->object()->AddComponent<Button>();
        return image->object();
    }
    // Runs a frame first so that objects added or changed since the last capture are taken in. A
    // scene is a snapshot: after a further change a test must call this again.
    AuditScene Scene() {
        h.Frames(1);
        return AuditScene::Capture(h.engine(), renderer);
    }
    // Keeps the findings' order, so a test comparing the whole list also fixes the order in which
    // a check reports.
    static std::vector<std::string> Rules(const Findings& findings) {
        std::vector<std::string> rules;
        for (const Finding& f : findings) rules.push_back(f.rule + " " + f.path);
        return rules;
    }

    // Declared before the renderer, so it is built first and destroyed after it.
    test::Harness h;
    sdl::SdlRenderer renderer;
    SceneObject* canvas = nullptr;
};

TEST_F(AuditFixture, TextMustFitItsBoxItsPictureAndStayUncovered) {
    Words("Fits", canvas, {0, 700}, {600, 90}, "Fits well");
    Words("WrappedOut", canvas, {0, 500}, {300, 60}, "A sentence far too long for its small box");
    Image* pill = Box("Pill", canvas, {0, 300}, {200, 90}, 0x000000ff);
    // The text's own box is 600 wide and would hold the words; the fault to be found is that they
    // run past the 200-wide pill behind them.
    Words("Spills", pill->object(), {0, 0}, {600, 90}, "Drawing a topic...");
    Words("Covered", canvas, {0, 100}, {400, 90}, "Hidden label");
    // Spans -210 to 90 across and is created after the label, so it hides the middle and left of
    // the centred words.
    Box("Cover", canvas, {-60, 100}, {300, 120}, 0x303030ff);
    const auto rules = Rules(CheckTextFits(Scene(), "fixture"));
    EXPECT_EQ(rules, (std::vector<std::string>{"text Canvas/WrappedOut", "text Canvas/Pill/Spills", "text Canvas/Covered"}));
}

// The same grey on the same backdrop must pass at size 80 and fail at 40, which shows that the
// limit depends on the text size. By the WCAG formula DarkOnDark comes to about 1.6:1 and
// WhiteOnLavender to about 1.9:1.
TEST_F(AuditFixture, ContrastIsReadAgainstThePixelsDrawnBehindTheText) {
    struct Case {
        const char* name;
        unsigned ink, back;
        float size;
        bool fails;
    } cases[] = {
        {"WhiteOnDark", 0xffffffff, 0x202020ff, 40, false},
        {"DarkOnDark", 0x404040ff, 0x202020ff, 40, true},
        {"WhiteOnLavender", 0xffffffff, 0xc8b4f0ff, 40, true},
        {"GreyLarge", 0x787878ff, 0x202020ff, 80, false},  // about 3.7:1: enough for large text only
        {"GreySmall", 0x787878ff, 0x202020ff, 40, true},
    };
    // Bands 140 high at steps of 200 leave 60 between them, so no band lies behind another's text.
    float y = 800;
    for (const Case& c : cases) {
        Image* back = Box("Back", canvas, {0, y}, {800, 140}, c.back);
        Words(c.name, back->object(), {0, 0}, {800, 140}, "Neon Lounge", c.size, c.ink);
        y -= 200;
    }
    const Findings findings = CheckContrast(Scene(), "fixture");
    for (const Case& c : cases) {
        // The bands share the name "Back", so a case is recognised by the text's name at the end
        // of the path.
        const bool found = std::any_of(findings.begin(), findings.end(),
                                       [&](const Finding& f) { return f.path == std::string("Canvas/Back/") + c.name; });
        EXPECT_EQ(found, c.fails) << c.name;
    }
}

TEST_F(AuditFixture, APieceNeedsContrastAgainstItsItemButton) {
    // One flat colour per sprite: the pink nearly matches the button's 0xff4f8b and must be
    // reported, the dark brown stands out from it. The images hold pointers to these locals, which
    // must therefore live until the scene is captured.
    Sprite pinkPiece{.name = "icon/Beach1/Hair", .width = 2, .height = 2, .pixels = {0xff6fa0ff, 0xff6fa0ff, 0xff6fa0ff, 0xff6fa0ff}};
    Sprite darkPiece{.name = "icon/Bar1/Hair", .width = 2, .height = 2, .pixels = {0x301818ff, 0x301818ff, 0x301818ff, 0x301818ff}};
    SceneObject* pink = Control("Pink", canvas, {-250, 0}, {420, 420});
    Box("Icon", pink, {0, 0}, {256, 256}, 0xffffffff)->sprite = &pinkPiece;
    SceneObject* dark = Control("Dark", canvas, {250, 0}, {420, 420});
    Box("Icon", dark, {0, 0}, {256, 256}, 0xffffffff)->sprite = &darkPiece;
    const auto rules = Rules(CheckContrast(Scene(), "fixture"));
    EXPECT_EQ(rules, (std::vector<std::string>{"contrast Canvas/Pink/Icon"}));
}

TEST_F(AuditFixture, ControlsAreLargeEnoughApartAndDoNotOverlap) {
    Control("Small", canvas, {-300, 600}, {110, 110});
    // Wide enough but only 90 high: the shorter side is enough to fail the size rule.
    Control("Wide", canvas, {200, 600}, {400, 90});
    Control("Left", canvas, {-110, 0}, {200, 200});
    Control("Right", canvas, {100, 0}, {200, 200});       // 10 apart
    Control("Under", canvas, {-100, -500}, {300, 300});
    Control("Over", canvas, {100, -500}, {300, 300});     // 100 in common
    Control("Alone", canvas, {0, -800}, {200, 200});
    const AuditScene scene = Scene();
    // A pair is reported once, under the control created first: Left for the gap, Under for the
    // overlap. The overlapping pair gives no tap-gap finding as well; that is left to
    // CheckOverlaps.
    EXPECT_EQ(Rules(CheckTapTargets(scene, "fixture")),
              (std::vector<std::string>{"tap-size Canvas/Small", "tap-size Canvas/Wide", "tap-gap Canvas/Left"}));
    EXPECT_EQ(Rules(CheckOverlaps(scene, "fixture")), (std::vector<std::string>{"overlap Canvas/Under"}));
}

TEST_F(AuditFixture, TheAdNetworksBannerCoversNoControl) {
    Control("Clear", canvas, {0, -500}, {300, 200});
    Control("Low", canvas, {0, -820}, {300, 200});  // reaches down to 40 from the bottom
    SceneObject* ads = Root(kAdViewRoot, 100);
    // The banner spans -960 to -810. Low spans -920 to -720, so its lowest 110 units are covered,
    // while Clear ends at -600.
    Box("Banner", ads, {0, -885}, {1080, 150}, 0xffffffff);
    EXPECT_EQ(Rules(CheckAdsCoverNoControl(Scene(), "fixture")), (std::vector<std::string>{"ad-cover Canvas/Low"}));
}

TEST_F(AuditFixture, NothingOfTheScreenBelowDrawsAboveAPopupOrTakesItsTaps) {
    SceneObject* screenButton = Control("Play", canvas, {0, -600}, {300, 200});
    SceneObject* popups = Root("PopupCanvas", 10);
    // Created inactive, so that PopupInit has its shade and root before SetActive(true) below.
    SceneObject* popup = h.engine().CreateObject("PopupSetting", popups, false);
    popup->StretchToParent();
    auto* init = popup->AddComponent<PopupInit>();
    init->shadown = Box("Shadow", popup, {0, 0}, {1080, 1920}, 0x00000099)->object();
    init->shadown->AddComponent<AlphaGroup>();
    init->root = Box("Root", popup, {0, 200}, {800, 700}, 0xfff4f8ff)->object();
    init->root->AddComponent<AlphaGroup>();
    popup->SetActive(true);
    // Set after activation, so the capture sees the panel at full size and opaque.
    init->root->localScale = {1, 1};
    init->root->GetComponent<AlphaGroup>()->alpha = 1;
    // A tutorial's raised button that kept its sorting order.
    SceneObject* raised = Root("Raised", 18);
    // Lies over the panel, which spans -400 to 400, and its canvas order of 18 beats the popup's
    // 10. Play, at -700 to -500, is below the panel's lower edge of -150, so just the shade can
    // keep taps from it.
    Control("BtnDance", raised, {-400, 200}, {150, 150});

    // The shade takes no taps yet: the screen's button below still does.
    auto rules = Rules(CheckPopupsOnTop(Scene(), "fixture"));
    EXPECT_EQ(rules, (std::vector<std::string>{"popup Raised/BtnDance", "popup Canvas/Play"}));

    // Removes both causes: the raised button is gone, and the shade now catches the taps meant for
    // Play.
    raised->SetActive(false);
    init->shadown->GetComponent<Image>()->raycastTarget = true;
    EXPECT_TRUE(CheckPopupsOnTop(Scene(), "fixture").empty());
    (void)screenButton;
}

TEST_F(AuditFixture, AWinLabelNamesSomeoneOnScreen) {
    Words("TxtPlayerWin", canvas, {0, 0}, {800, 140}, "Mia Win", 90);
    // Holds the word "Win" but no name in front of it, so it must not be taken for a win label.
    Words("Hint", canvas, {0, -300}, {900, 90}, "Win duels to collect all 6 pieces", 40);
    AuditScene scene = Scene();
    // Replaces the captured names, so one snapshot serves both cases: "Mia Win" is reported while
    // Mia is absent and accepted once she is listed.
    scene.people = {"You"};
    EXPECT_EQ(Rules(CheckWinLabels(scene, "fixture")), (std::vector<std::string>{"win-label Canvas/TxtPlayerWin"}));
    scene.people = {"You", "Mia"};
    EXPECT_TRUE(CheckWinLabels(scene, "fixture").empty());
}

// On the real first stage: both girls are found with their faces over their
// feet, and a control put on a face is reported.
TEST(AuditBodies, TheStageGirlsFacesAndFeetComeFromTheirSkeletons) {
    test::GameHarness game;
    game.Start();
    ASSERT_TRUE(game.StepUntil([&] { return game.game().UIWearClothesMain->activeInHierarchy(); }, 30));
    game.Seconds(8);
    sdl::SdlRenderer renderer(1080, 1920, sdl::SdlRenderer::Mode::OnDemand);
    AuditScene scene = AuditScene::Capture(game.engine(), renderer);
    // Sorted as a copy, so the comparison does not depend on the order in which the capture lists
    // them.
    std::vector<std::string> people = scene.people;
    std::sort(people.begin(), people.end());
    EXPECT_EQ(people, (std::vector<std::string>{"Mia", "You"}));
    const Body* player = nullptr;
    // Picks the body that belongs to playerA's object tree; the checks below dereference it, hence
    // the ASSERT.
    for (const Body& b : scene.bodies)
        if (Within(b.object, game.game().playerA)) player = &b;
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->face.y, player->feet.y + 500);  // a head some 700 units above her shoes
    EXPECT_GT(player->face.h, 100);

    SceneObject* onFace = game.engine().CreateObject("OnFace", game.game().UIWearClothesMain);
    onFace->sizeDelta = {150, 150};
    // Faces are measured from the canvas's lower left corner, anchored positions from its centre,
    // so half of 1080x1920 is taken off: a face centred at (300, 1400) would give (-240, 440).
    onFace->SetAnchoredPosition(player->face.Center() - Vec2{540, 960});
    onFace->AddComponent<Image>();
    onFace->AddComponent<Button>();
    // The new button needs a frame before the second capture; the first scene does not contain it.
    game.Frames(1);
    const Findings findings = CheckOverlaps(AuditScene::Capture(game.engine(), renderer), "stage");
    // The detail must mention a face, since an overlap with another control of the stage could
    // also name OnFace.
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
        return f.path.ends_with("/OnFace") && f.detail.find("face of") != std::string::npos;
    }));
}

}  // namespace
}  // namespace stylora::app::audit
