/*
 * Draws the consent question and passes the player's choice to one callback. Open builds the
 * canvas, card and two buttons; both buttons lead to Answer, which removes the dialog and then
 * reports true or false. The stored callback doubles as the state: while it is set, the question
 * is still open, so Open needs a non-empty one.
 */
#include "platform/sim/SimConsentDialog.h"

#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/sim/SimAdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

void Label(Engine& e, SceneObject* parent, Vec2 at, Vec2 size, float fontSize, const char* text, Color color) {
    SceneObject* o = e.CreateObject("Label", parent);
    o->sizeDelta = size;
    o->SetAnchoredPosition(at);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
}

// Tall enough for a finger (48 dp) once the button picture's clear margin is taken off.
constexpr Vec2 kChoiceSize{330, 160};

SceneObject* Choice(Engine& e, const char* name, SceneObject* parent, Vec2 at, const char* text, Color color) {
    SceneObject* o = e.CreateObject(name, parent);
    o->sizeDelta = kChoiceSize;
    o->SetAnchoredPosition(at);
    auto* image = o->AddComponent<Image>();
    image->sprite = e.sprites().Find("ui/button");
    image->color = color;
    Label(e, o, {0, 0}, kChoiceSize, 44, text, Color::White());
    return o;
}

}  // namespace

SimConsentDialog* SimConsentDialog::Open(Engine& e, std::function<void(bool)> answered) {
    SceneObject* root = e.CreateObject("SimConsentCanvas");
    root->StretchToParent();
    // One above the ad panel (30001 against 30000), so the question stays on top even if an ad is
    // open.
    root->AddComponent<Canvas>()->sortingOrder = SimAdPanel::kSortingOrder + 1;
    e.DontDestroyOnLoad(root);
    SceneObject* back = e.CreateObject("Backdrop", root);
    back->StretchToParent();
    auto* shade = back->AddComponent<Image>();
    shade->color = Color::Rgba(0x00000099);
    // The shade takes the taps, so the game behind cannot be used before an answer is given.
    shade->raycastTarget = true;

    SceneObject* card = e.CreateObject("Card", root);
    card->sizeDelta = {900, 760};
    auto* cardImage = card->AddComponent<Image>();
    cardImage->sprite = e.sprites().Find("ui/panel");
    cardImage->color = Color::White();
    const Color ink = Color::Rgba(0x2b2d42ff);
    Label(e, card, {0, 260}, {820, 90}, 52, "Your privacy", ink);
    Label(e, card, {0, 90}, {820, 200}, 34,
          "Stylora and its ad partners would like to use your data to show you personalised ads.", ink);
    auto* dialog = root->AddComponent<SimConsentDialog>();
    dialog->answered_ = std::move(answered);
    // The button centres are 380 apart and each button is 330 wide, which leaves a gap of 50
    // between them.
    dialog->btnAgree = Choice(e, "Agree", card, {190, -220}, "Agree", Color::Rgba(0x2fb36dff));
    dialog->btnDisagree = Choice(e, "DoNotAgree", card, {-190, -220}, "Do not agree", Color::Rgba(0x8d8da6ff));
    Handle<SimConsentDialog> self(dialog);
    dialog->btnAgree->AddComponent<Button>()->AddListener([self] {
        if (self) self->Answer(true);
    });
    dialog->btnDisagree->AddComponent<Button>()->AddListener([self] {
        if (self) self->Answer(false);
    });
    return dialog;
}

STYLORA_FIELD_TABLE(SimConsentDialog)

void SimConsentDialog::Answer(bool agreed) {
    // A second tap finds the callback empty and is ignored, so only the first answer counts.
    if (!answered_) return;
    // Moved to a local so the call below does not depend on the dialog, which is destroyed first.
    // A moved-from std::function has no guaranteed state, hence the explicit nullptr.
    auto answered = std::move(answered_);
    answered_ = nullptr;
    engine().Destroy(object());
    answered(agreed);
}

}  // namespace stylora
