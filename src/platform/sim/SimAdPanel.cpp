/*
 * Builds a full-screen ad panel and runs its countdown. Open creates the canvas, backdrop, card,
 * labels and close button, then gives the panel its time and two callbacks. OnUpdate counts down
 * and reports the ad as watched; Close, reached from the button or from OnUpdate itself, destroys
 * the objects and reports the end. The watched_ and closed_ flags keep each report to a single
 * call.
 */
#include "platform/sim/SimAdPanel.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

Text* Label(Engine& e, const char* name, SceneObject* parent, Vec2 at, float size, const std::string& text) {
    SceneObject* o = e.CreateObject(name, parent);
    o->sizeDelta = {960, size * 1.5f};
    o->SetAnchoredPosition(at);
    auto* t = o->AddComponent<Text>();
    t->fontSize = size;
    t->text = text;
    return t;
}

}  // namespace

SimAdPanel* SimAdPanel::Open(Engine& e, const std::string& title, float seconds, bool interactive,
                             std::function<void()> onWatched, std::function<void()> onClosed) {
    SceneObject* root = e.CreateObject("SimAdCanvas");
    root->StretchToParent();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    e.DontDestroyOnLoad(root);

    SceneObject* back = e.CreateObject("Backdrop", root);
    back->StretchToParent();
    auto* backImage = back->AddComponent<Image>();
    backImage->color = Color::Rgba(0x101018f0);
    backImage->raycastTarget = true;  // nothing behind the ad can be tapped

    SceneObject* card = e.CreateObject("Card", root);
    card->sizeDelta = {900, 1300};
    auto* cardImage = card->AddComponent<Image>();
    cardImage->sprite = e.sprites().Find("ui/panel");
    cardImage->color = Color::Rgba(0x2b2d42ff);
    Label(e, "Badge", card, {0, 520}, 72, "Ad")->color = Color::Rgba(0xffc94dff);
    Label(e, "Title", card, {0, 300}, 56, title);
    Label(e, "Note", card, {0, 120}, 36, "A simulated advertisement")->color = Color::Rgba(0xb8b8d0ff);

    auto* panel = root->AddComponent<SimAdPanel>();
    panel->countdown = Label(e, "Countdown", card, {0, -200}, 96, "");
    panel->closeButton = e.CreateObject("Close", card, false);
    panel->closeButton->sizeDelta = {420, 160};  // 144 drawn inside the button picture's clear margin
    panel->closeButton->SetAnchoredPosition({0, -470});
    auto* closeImage = panel->closeButton->AddComponent<Image>();
    closeImage->sprite = e.sprites().Find("ui/button");
    closeImage->color = Color::Rgba(0xc2255cff);  // deep enough for its white label (5.5:1)
    Label(e, "Label", panel->closeButton, {0, 0}, 56, "Close");
    // The listener holds a handle and tests it, so a tap that arrives once the panel is gone does
    // nothing.
    Handle<SimAdPanel> self(panel);
    panel->closeButton->AddComponent<Button>()->AddListener([self] {
        if (self) self->Close();
    });
    panel->remaining_ = seconds;
    panel->interactive_ = interactive;
    panel->onWatched_ = std::move(onWatched);
    panel->onClosed_ = std::move(onClosed);
    return panel;
}

STYLORA_FIELD_TABLE(SimAdPanel)

void SimAdPanel::OnUpdate(float) {
    if (closed_ || watched_) return;
    remaining_ -= engine().time().unscaledDeltaTime;  // ads play on while the game is paused
    // Rounding up keeps a second on screen until it is used up: 2.98 left shows 3, 2.0 shows 2.
    // The clamp stops a late frame from showing a negative number. shownSeconds_ starts at -1, so
    // the first update writes the text whatever the length.
    const int whole = static_cast<int>(std::ceil(std::max(remaining_, 0.f)));
    if (whole != shownSeconds_) {
        shownSeconds_ = whole;
        countdown->text = std::to_string(whole);
    }
    if (remaining_ > 0) return;
    // Set before the callback, so the countdown cannot finish twice while an interactive panel
    // waits for its button.
    watched_ = true;
    if (onWatched_) onWatched_();
    if (interactive_) {
        countdown->text = "";
        closeButton->SetActive(true);
    } else {
        Close();
    }
}

// Does not call onWatched_: a panel closed before its countdown ends reports only the close.
void SimAdPanel::Close() {
    if (closed_) return;
    closed_ = true;
    engine().Destroy(object());
    if (onClosed_) onClosed_();
}

}  // namespace stylora
