#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Routine.h"
#include "platform/Tweens.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// Starts a routine from whichever step of the frame a case names, and notes
// the frame it yielded in and the frames it resumed in.
class FrameProbe : public Component {
    STYLORA_COMPONENT(FrameProbe)
public:
    enum class Wait { NextFrame, ZeroSeconds, UntilTrue };
    enum class From { Start, Update, RoutinePass, Tween, DelayedCall, EndOfFrame, BetweenFrames };

    Wait wait = Wait::NextFrame;
    From from = From::BetweenFrames;
    long long yielded = -1;
    std::vector<long long> resumed;  // one entry per wait, three waits in a row

    FrameProbe() { RegisterMethod("Begin", [this] { Begin(); }); }

    void Begin() { StartRoutine(Probe()); }
    // Kicks off the case's start point; for the update step the next OnUpdate does it.
    void Arm() {
        switch (from) {
            case From::Update: updateArmed_ = true; break;
            case From::RoutinePass: StartRoutine(ThenBegin(false)); break;
            case From::EndOfFrame: StartRoutine(ThenBegin(true)); break;
            case From::Tween:
                engine().tweens().Value(object(), 0, 1, 0.05f, [](float) {}).OnComplete([this] { Begin(); });
                break;
            case From::DelayedCall: Invoke("Begin", 0.05f); break;
            case From::BetweenFrames: Begin(); break;
            case From::Start: break;  // OnStart
        }
    }

protected:
    void OnStart() override {
        if (from == From::Start) Begin();
    }
    void OnUpdate(float) override {
        if (!updateArmed_) return;
        updateArmed_ = false;
        Begin();
    }

private:
    detail::WaitAwaiter Next() {
        switch (wait) {
            case Wait::NextFrame: return NextFrame();
            case Wait::ZeroSeconds: return stylora::Wait(0);
            case Wait::UntilTrue: return Until([] { return true; });
        }
        return NextFrame();
    }
    long long Frame() const { return engine().time().frameCount; }
    Routine Probe() {
        yielded = Frame();
        for (int i = 0; i < 3; ++i) {
            co_await Next();
            resumed.push_back(Frame());
        }
    }
    // Waits a few frames, then starts the probe from inside a routine step.
    Routine ThenBegin(bool atEndOfFrame) {
        co_await stylora::Wait(0.05f);
        if (atEndOfFrame) co_await EndOfFrame();
        Begin();
    }
    bool updateArmed_ = false;
};

const char* WaitName(FrameProbe::Wait w) {
    switch (w) {
        case FrameProbe::Wait::NextFrame: return "NextFrame";
        case FrameProbe::Wait::ZeroSeconds: return "Wait(0)";
        case FrameProbe::Wait::UntilTrue: return "Until(true)";
    }
    return "?";
}

const char* FromName(FrameProbe::From f) {
    switch (f) {
        case FrameProbe::From::Start: return "first-frame step";
        case FrameProbe::From::Update: return "update step";
        case FrameProbe::From::RoutinePass: return "another routine";
        case FrameProbe::From::Tween: return "tween completion";
        case FrameProbe::From::DelayedCall: return "delayed call";
        case FrameProbe::From::EndOfFrame: return "end-of-frame routine";
        case FrameProbe::From::BetweenFrames: return "between frames";
    }
    return "?";
}

// Whatever step of the frame starts it, a routine that waits for the next
// frame (or for no time at all) resumes once in each of the following frames,
// never in the frame it yielded in.
TEST(FrameOrder, AShortWaitResumesInTheNextFrameNeverInTheFrameItYielded) {
    using W = FrameProbe::Wait;
    using F = FrameProbe::From;
    for (W wait : {W::NextFrame, W::ZeroSeconds, W::UntilTrue}) {
        for (F from : {F::Start, F::Update, F::RoutinePass, F::Tween, F::DelayedCall, F::EndOfFrame, F::BetweenFrames}) {
            SCOPED_TRACE(std::string(WaitName(wait)) + " from the " + FromName(from));
            test::Harness h;
            SceneObject* o = h.engine().CreateObject("Probe", nullptr, false);
            auto* probe = o->AddComponent<FrameProbe>();
            probe->wait = wait;
            probe->from = from;
            o->SetActive(true);
            h.Frames(1);
            probe->Arm();
            h.Frames(10);
            ASSERT_GE(probe->yielded, 0) << "the probe never started";
            const long long y = probe->yielded;
            EXPECT_EQ(probe->resumed, (std::vector<long long>{y + 1, y + 2, y + 3}));
            EXPECT_TRUE(h.errors().empty());
        }
    }
}

}  // namespace
}  // namespace stylora
