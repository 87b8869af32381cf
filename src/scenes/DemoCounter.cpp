/*
 * Counts taps and saves the total on every one, so the next run continues from it. OnCreate loads
 * the count, OnStart fills the label and starts an endless clock routine, and each tap starts
 * another routine for the badge.
 */
#include "scenes/DemoCounter.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(DemoCounter)

void DemoCounter::OnCreate() {
    count_ = engine().prefs().GetInt("DemoTaps");
    // Invoke and CancelInvoke find the method by this string, so all three have to match.
    RegisterMethod("HideBadge", [this] { badge->SetActive(false); });
}

void DemoCounter::OnStart() {
    label->text = "Taps: " + std::to_string(count_);
    button->AddListener([this] { OnTap(); });
    StartRoutine(TickClock());
}

void DemoCounter::OnTap() {
    ++count_;
    engine().prefs().SetInt("DemoTaps", count_);
    label->text = "Taps: " + std::to_string(count_);
    // Ends the previous tap's tween first, or it would keep pulling on the scale set next.
    engine().tweens().Kill(button->object());
    button->object()->localScale = {1.15f, 1.15f};
    engine().tweens().Scale(button->object(), 1.f, 0.35f).SetEase(Ease::OutBack);
    StartRoutine(ShowBadge());
}

Routine DemoCounter::TickClock() {
    for (int seconds = 0;; ++seconds) {
        clock->text = "Running " + std::to_string(seconds) + " s";
        co_await Wait(1.0f);
    }
}

Routine DemoCounter::ShowBadge() {
    badge->SetActive(true);
    badge->localScale = {0, 0};
    engine().tweens().Scale(badge, 1.f, 0.3f).SetEase(Ease::OutBack);
    CancelInvoke("HideBadge");
    co_await Wait(0.3f);
    Invoke("HideBadge", 1.0f);
}

}  // namespace stylora
