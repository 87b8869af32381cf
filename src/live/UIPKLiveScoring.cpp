// The four scoring rounds of the show: points, their count-ups and the two bars.
#include <cmath>

#include "core/GameManager.h"
#include "live/LiveDebug.h"
#include "live/RangeSource.h"
#include "live/UIPKLive.h"
#include "live/WholeNumber.h"
#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

constexpr float kCountStepSeconds = 0.1f;

// A bar fills in steps: five a fiftieth of a second apart, or with reduced
// motion twenty a twenty-fifth apart (under a second, well before the next round).
struct BarSteps {
    int count;
    float seconds;
};
BarSteps BarStepsNow() {
    const ComfortOptions* comfort = comfortOptions.find();
    return comfort && comfort->reducedMotion ? BarSteps{20, 0.04f} : BarSteps{5, 0.02f};
}
constexpr int kCountSteps = 5;

// A points label read as a number; one that holds none counts from 0.
int PointsOn(const Text& label) {
    int n = 0;
    if (live::ReadWholeNumber(label.text, n)) return n;
    Log::Warn("points label \"{}\" reads \"{}\", not a number; counting from 0", label.object()->Path(), label.text);
    return 0;
}

}  // namespace

// Side A is drawn and added before side B, so B's last-round test compares against A's new sum.
// The count starts at 0, so the tests for 2 and 3 mean the third and the fourth round.
void UIPKLive::ScoreRound(int right, RangeSource& range) {
    // Drawn even when a later draw replaces it. A scripted source must supply that value too: a
    // side that catches up in the last round uses three.
    ranA = range.Int(10, 25);
    if (right >= 3 && count >= 2) {
        ranA = range.Int(20, 25);
        if (count >= 3 && pointASum < pointBSum) {
            // Aims at a final sum instead of adding a normal round: with A at 50 and B at 60, a
            // draw of 94 makes ranA 44 and A ends on 94.
            ranA = range.Int(90, 98) - pointASum;
            isFixPoint = true;
        }
    }
    pointASum += ranA;
    ranB = range.Int(10, 25);
    if (right <= 2 && count >= 2) {
        ranB = range.Int(20, 25);
        if (count >= 3 && pointBSum < pointASum && !isFixPoint) ranB = range.Int(90, 98) - pointBSum;
    }
    pointBSum += ranB;
}

Routine UIPKLive::HandlePointPK() {
    co_await Wait(kStepSeconds);
    RandomRange range(engine().random());
    while (count < kRounds) {
        ScoreRound(Game().session.amountRight, range);
        StartRoutine(AddEffect(ranA, txtPointPlayerA));
        StartRoutine(AddEffect(ranB, txtPointPlayerB));
        MoveBars();
        ++count;
        co_await Wait(kRoundSeconds);
    }
    StartRoutine(Result());
}

void UIPKLive::MoveBars() {
    // The share one point is worth: sums of 20 and 30 give 0.02, so A's target is 0.4. A round
    // adds at least 10 to each side, so the sum is not 0.
    value = 1.f / static_cast<float>(pointASum + pointBSum);
    // The distance only, without its direction: a bar at 0.5 with a target of 0.4 gives 0.1.
    valueA = std::fabs(sliderA->value() - value * static_cast<float>(pointASum));
    // Equal to valueA while the bars sum to 1.
    const float d = valueA + 1 - sliderA->value() - sliderB->value();
    // The direction follows this round's points, not the change of the share.
    if (ranA < ranB) {
        StartRoutine(FillSliderSub(sliderA, valueA));
        StartRoutine(FillSliderAdd(sliderB, d));
        live::DebugLine("Value A{}Slider A{}Slider B{}Value B{}", valueA, sliderA->value(), sliderB->value(), d);
    } else {
        StartRoutine(FillSliderAdd(sliderA, d));
        StartRoutine(FillSliderSub(sliderB, valueA));
        live::DebugLine("Value A 1 {}Slider A{}Slider B{}Value B{}", valueA, sliderA->value(), sliderB->value(), d);
    }
}

// A bar stops at its edge: a target beyond it ends the step there.
Routine UIPKLive::FillSliderAdd(Slider* slider, float amount) {
    const float start = slider->value();
    live::DebugLine("Slider Temp Add {}", start);
    const BarSteps steps = BarStepsNow();
    while (slider->value() < start + amount) {
        const float before = slider->value();
        slider->SetValue(before + amount / static_cast<float>(steps.count));
        live::DebugLine("Slider  Add Step{}", slider->value());
        if (slider->value() == before) co_return;
        co_await Wait(steps.seconds);
    }
    slider->SetValue(start + amount);
    live::DebugLine("Slider  Add {}", slider->value());
}

Routine UIPKLive::FillSliderSub(Slider* slider, float amount) {
    const float start = slider->value();
    live::DebugLine("Slider Temp Sub {}", start);
    const BarSteps steps = BarStepsNow();
    while (slider->value() > start - amount) {
        const float before = slider->value();
        slider->SetValue(before - amount / static_cast<float>(steps.count));
        live::DebugLine("Slider  Add Sun{}", slider->value());
        if (slider->value() == before) co_return;
        co_await Wait(steps.seconds);
    }
    slider->SetValue(start - amount);
    live::DebugLine("Slider  Sub {}", slider->value());
}

Routine UIPKLive::AddEffect(int amount, Text* label) {
    co_await NextFrame();
    // Counts on from the number on the label, so the previous count-up must have finished or its
    // points would be missed.
    int running = PointsOn(*label);
    const int step = amount / kCountSteps;
    for (int i = 0; i < kCountSteps; ++i) {
        running += step;
        label->text = std::to_string(running);
        co_await Wait(kCountStepSeconds);
    }
    // The whole-number step drops the remainder, which is added last: 23 counts up by 4 five
    // times, then by 3.
    if (amount % kCountSteps != 0) {
        running += amount % kCountSteps;
        label->text = std::to_string(running);
    }
}

}  // namespace stylora
