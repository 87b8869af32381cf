/*
 * Builds a canvas holding a strip with a label and returns the canvas object, which the caller
 * then shows, hides and destroys as a whole. Nothing is kept here, so each call makes another
 * banner.
 */
#include "platform/sim/SimBannerView.h"

#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/sim/SimAdPanel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {

SceneObject* CreateSimBannerView(Engine& e, const std::string& label, bool mediumRectangle) {
    SceneObject* root = e.CreateObject("SimBannerCanvas");
    root->StretchToParent();
    // One below the full-screen ad, 29999 against 30000, so an open ad panel covers the banner.
    root->AddComponent<Canvas>()->sortingOrder = SimAdPanel::kSortingOrder - 1;
    e.DontDestroyOnLoad(root);

    SceneObject* strip = e.CreateObject("Banner", root);
    // Both anchors and the pivot sit at the bottom centre, so sizeDelta is the strip's full size
    // and it grows upwards from the screen edge.
    strip->anchorMin = strip->anchorMax = {0.5f, 0};
    strip->pivot = {0.5f, 0};
    strip->sizeDelta = mediumRectangle ? Vec2{900, 750} : Vec2{1080, 170};
    strip->SetAnchoredPosition({0, 0});
    auto* image = strip->AddComponent<Image>();
    image->color = Color::Rgba(0x000000ff);
    image->raycastTarget = true;  // a tap on the banner is the ad's, not the game's

    SceneObject* text = e.CreateObject("Label", strip);
    text->StretchToParent();
    auto* t = text->AddComponent<Text>();
    t->text = "Ad  " + label;
    t->fontSize = 44;
    t->color = Color::Rgba(0xffc94dff);
    return root;
}

}  // namespace stylora
