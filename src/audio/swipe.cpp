/*
 * Spreads the items evenly over 0 to 1 and eases the slider and the item sizes a little each
 * frame. While the pointer is held, scroll_pos follows the slider; after release, the slider
 * follows the item nearest scroll_pos. A tap sets scroll_pos directly from pos, which OnUpdate
 * fills, so a tap needs an earlier update.
 */
#include "audio/swipe.h"

#include <cmath>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace stylora {

STYLORA_FIELD_TABLE(swipe)
namespace {

constexpr float kEase = 0.1f;  // share of the way covered each frame
const char* const kClicked = "clicked";
const char* const kUnselected = ".";

// Covers a tenth of the remaining gap per call: 0.8 toward 1 gives 0.82, then 0.838.
Vec2 Toward(Vec2 from, Vec2 to) { return from + (to - from) * kEase; }

}  // namespace

void swipe::OnCreate() {
    slider_ = scrollbar ? scrollbar->GetComponent<Slider>() : nullptr;
    if (!slider_) throw LookupError("swipe on \"" + object()->Path() + "\" needs a scrollbar with a Slider");
}

void swipe::OnUpdate(float dt) {
    const int n = object()->childCount();
    if (n < 2) throw std::invalid_argument("swipe on \"" + object()->Path() + "\" needs at least two items");
    pos.assign(static_cast<size_t>(n), 0.f);  // keeps its storage from frame to frame
    if (count++ == 0) scroll_pos = 0;
    // At least two items means no division by zero; five items give a spacing of 0.25.
    const float d = 1.f / static_cast<float>(n - 1);

    if (runIt) {
        time += dt;
        // WhichBtnClicked takes the first child named "clicked", so a leftover name could win over
        // a later tap. The handle is empty if the button is gone.
        if (Button* tapped = takeTheBtn.Get()) tapped->object()->SetName(kUnselected);
        if (time > 1.f) {
            time = 0;
            runIt = false;
        }
    }
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = static_cast<float>(i) * d;

    if (engine().input().pointerHeld()) {
        scroll_pos = slider_->value();
    } else {
        // With spacing 0.25, a scroll_pos of 0.3 picks 0.25. The test is strict, so exactly
        // halfway, at 0.125, no item matches and the slider stays put.
        for (float p : pos)
            if (std::fabs(scroll_pos - p) < d / 2) slider_->SetValue(slider_->value() + (p - slider_->value()) * kEase);
    }

    for (int i = 0; i < n; ++i) {
        const bool isSelected = std::fabs(scroll_pos - pos[static_cast<size_t>(i)]) < d / 2;
        // selected_ keeps its last index when no item matches, and the log gets a line only on a
        // change.
        if (isSelected && selected_ != i) {
            selected_ = i;
            Log::Debug("Current Selected Level {}", i);
        }
        Highlight(i, isSelected);
    }
}

void swipe::Highlight(int index, bool isSelected) {
    SceneObject* item = object()->GetChild(index);
    SceneObject* image = imageContent ? imageContent->GetChild(index) : nullptr;
    item->localScale = Toward(item->localScale, isSelected ? Vec2{1, 1} : Vec2{0.8f, 0.8f});
    if (!image) return;
    image->localScale = Toward(image->localScale, isSelected ? Vec2{1.2f, 1.2f} : Vec2{0.8f, 0.8f});
    if (auto* img = image->GetComponent<Image>()) img->color = colors[isSelected ? 1 : 0];
}

void swipe::WhichBtnClicked(Button* btn) {
    SceneObject* tapped = btn->object();
    tapped->SetName(kClicked);
    SceneObject* parent = tapped->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->GetChild(i)->name() != kClicked) continue;
        btnNumber = i;
        takeTheBtn = btn;
        time = 0;
        runIt = true;
        scroll_pos = pos.at(static_cast<size_t>(i));
        return;
    }
}

}  // namespace stylora
