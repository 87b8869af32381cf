/*
 * Drives PopupManager and PopupInit through opening, closing and respawning by stepping engine
 * time. The manager builds a popup from the template registered under its type's name, keeps it in
 * ListPopup and reuses it on later spawns, while PopupInit animates the panel's scale and alpha.
 * The open count in statePP changes at once when a popup is spawned or closed, ahead of the
 * animation. Failed spawns must leave both the list and the manager's children as they were.
 */
#include <gtest/gtest.h>

#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A popup layer with one bare template, "Popups/PopupAlbum".
class PopupFrameworkTest : public ::testing::Test {
protected:
    PopupFrameworkTest() {
        Engine& e = h.engine();
        // The template builds only what the animation needs: a shadow and a root panel, each with
        // an AlphaGroup to fade. It captures the engine by reference, which holds because the
        // engine belongs to the harness in this fixture.
        e.resources().RegisterTemplate("Popups/PopupAlbum", [&e](SceneObject* parent) {
            SceneObject* popup = e.CreateObject("Template", parent, false);
            auto* init = popup->AddComponent<PopupInit>();
            init->shadown = e.CreateObject("Shadow", popup);
            init->shadown->AddComponent<AlphaGroup>();
            init->root = e.CreateObject("Root", popup);
            init->root->AddComponent<AlphaGroup>();
            return popup;
        });
        SceneObject* canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // The manager sits under the canvas, and spawned popups become children of the manager.
        manager = e.CreateObject("PopupManager", canvas)->AddComponent<PopupManager>();
    }
    float PanelScale(SceneObject* popup) { return popup->GetComponent<PopupInit>()->root->localScale.x; }
    float PanelAlpha(SceneObject* popup) {
        return popup->GetComponent<PopupInit>()->root->GetComponent<AlphaGroup>()->alpha;
    }

    // Declared before the manager pointer and constructed before the constructor body runs, which
    // already needs the engine. The manager is created through that engine and is not deleted
    // here.
    test::Harness h;
    PopupManager* manager = nullptr;
};

TEST_F(PopupFrameworkTest, FirstSpawnCreatesTheNamedPopupAndOpensIt) {
    EXPECT_EQ(PopupManager::Instance(), manager);
    EXPECT_EQ(manager->FindPopup(PopupType::PopupAlbum), nullptr);
    SceneObject* popup = manager->SpawnPopupResult(PopupType::PopupAlbum);
    EXPECT_EQ(popup->name(), "PopupAlbum");
    EXPECT_EQ(popup->parent(), manager->object());
    EXPECT_TRUE(popup->activeSelf());
    // No time has passed since the spawn, so these are the start values of the opening: closed
    // scale and fully transparent, although the popup is already active and counted.
    EXPECT_EQ(PanelScale(popup), PopupInit::kClosedScale);
    EXPECT_EQ(PanelAlpha(popup), 0);
    EXPECT_EQ(manager->statePP, 1);
    h.Seconds(0.35f);
    EXPECT_NEAR(PanelScale(popup), 1, 1e-3);
    EXPECT_NEAR(PanelAlpha(popup), 1, 1e-3);
    EXPECT_EQ(manager->FindPopup(PopupType::PopupAlbum), popup);
    EXPECT_EQ(h.RecordsOf("popup").at(0)["type"], "PopupAlbum");
}

TEST_F(PopupFrameworkTest, ClosingDeactivatesAtTheEndOfTheShrink) {
    SceneObject* popup = manager->SpawnPopupResult(PopupType::PopupAlbum);
    h.Seconds(0.4f);
    popup->GetComponent<PopupInit>()->ExitDialog();
    // The count drops on the call itself, while the popup stays visible until its shrink ends.
    EXPECT_EQ(manager->statePP, 0);
    // The shrink ends between 0.15 s and 0.25 s after closing. The fade runs longer than that and
    // is checked at 0.45 s.
    h.Seconds(0.15f);
    EXPECT_TRUE(popup->activeSelf());
    h.Seconds(0.1f);
    EXPECT_FALSE(popup->activeSelf());
    h.Seconds(0.2f);
    EXPECT_NEAR(PanelAlpha(popup), 0, 1e-3);  // the fade finishes while hidden
    EXPECT_NEAR(PanelScale(popup), PopupInit::kClosedScale, 1e-3);

    popup->GetComponent<PopupInit>()->ExitDialog();  // closing a closed popup keeps the count at 0
    EXPECT_EQ(manager->statePP, 0);
}

TEST_F(PopupFrameworkTest, ScaleCloseLeavesThePopupActiveAtScaleZero) {
    SceneObject* popup = manager->SpawnPopupResult(PopupType::PopupAlbum);
    h.Seconds(0.4f);
    popup->GetComponent<PopupInit>()->ExitDialogScale();
    h.Seconds(0.4f);
    EXPECT_TRUE(popup->activeSelf());
    // This way of closing scales the popup object itself, not its root panel, hence no PanelScale
    // here. As the object stays active, activeSelf() cannot tell whether it is closed.
    EXPECT_EQ(popup->localScale.x, 0);
}

TEST_F(PopupFrameworkTest, SpawningAgainReusesTheObjectAndOpensFromItsClosingScale) {
    SceneObject* popup = manager->SpawnPopupResult(PopupType::PopupAlbum);
    h.Seconds(0.4f);
    popup->GetComponent<PopupInit>()->ExitDialog();
    h.Seconds(0.5f);
    manager->SpawnPopup(PopupType::PopupAlbum);
    EXPECT_EQ(manager->ListPopup.size(), 1u);
    EXPECT_TRUE(popup->activeSelf());
    h.Frames(1);
    // Reopening must continue from the closed scale, not from 0. The slack of 0.05 allows for a
    // small dip in the first frame.
    EXPECT_GE(PanelScale(popup), PopupInit::kClosedScale - 0.05f);
    h.Seconds(0.4f);
    EXPECT_NEAR(PanelScale(popup), 1, 1e-3);
}

TEST_F(PopupFrameworkTest, SpawningTwiceInARowRestartsTheOpening) {
    SceneObject* popup = manager->SpawnPopupResult(PopupType::PopupAlbum);
    h.Seconds(0.1f);
    EXPECT_EQ(manager->SpawnPopupResult(PopupType::PopupAlbum), popup);
    EXPECT_EQ(manager->ListPopup.size(), 1u);
    // The first opening was 0.1 s under way, so a shadow alpha of exactly 0 shows that the second
    // spawn began again from the start.
    EXPECT_EQ(popup->GetComponent<PopupInit>()->shadown->GetComponent<AlphaGroup>()->alpha, 0);
    h.Seconds(0.4f);
    EXPECT_NEAR(PanelScale(popup), 1, 1e-3);
}

TEST_F(PopupFrameworkTest, TypeWithoutTemplateShowsNothing) {
    // The lookup fails before the popup is listed or counted, so a caller that catches the error
    // can go on using the manager.
    EXPECT_THROW(manager->SpawnPopup(PopupType::PopupShopChar), LookupError);
    EXPECT_TRUE(manager->ListPopup.empty());
    EXPECT_EQ(manager->statePP, 0);
}

TEST_F(PopupFrameworkTest, TemplateWithoutPopupInitIsAFailedLookupAndLeavesNothing) {
    Engine& e = h.engine();
    e.resources().RegisterTemplate("Popups/PopupShopChar",
                                   [&e](SceneObject* parent) { return e.CreateObject("Bare", parent, false); });
    EXPECT_THROW(manager->SpawnPopup(PopupType::PopupShopChar), LookupError);
    EXPECT_TRUE(manager->ListPopup.empty());
    // The destroyed object is given a frame to leave the tree before the children are counted.
    h.Frames(1);
    EXPECT_EQ(manager->object()->childCount(), 0) << "the half-made popup is destroyed";
}

}  // namespace
}  // namespace stylora
