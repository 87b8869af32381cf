/*
 * Runs coroutine routines and named delayed calls on a test engine, moves time forward by seconds
 * or frames, and checks what has happened by then. Two probe components supply the evidence:
 * Runner appends to a log between its waits, and Delayed counts how often its registered method is
 * called. A test starts work on a probe, advances the harness, then reads the log or counter.
 * Several tests also check that the scheduler's count falls to zero, so that an ended or stopped
 * routine leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Invoker.h"
#include "platform/RoutineScheduler.h"
#include "support/Harness.h"

namespace stylora {
namespace {

class Runner : public Component {
    STYLORA_COMPONENT(Runner)
public:
    std::vector<std::string> log;
    Routine Steps() {
        log.push_back("begin");
        co_await Wait(1.0f);
        log.push_back("after 1s");
        co_await NextFrame();
        log.push_back("next frame");
        co_await Inner();
        log.push_back("after inner");
    }
    Routine Inner() {
        co_await Wait(0.5f);
        log.push_back("inner");
    }
    Routine Forever() {
        // The loop has no exit, so this routine ends just when something outside stops it. The
        // wait comes before the push, so starting it logs nothing.
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine HideSelfThenGoOn() {
        // The object goes inactive while this routine's own body is still executing, before its
        // first suspension.
        object()->SetActive(false);
        co_await NextFrame();
        log.push_back("must not run");
    }
};

TEST(Routines, WaitNestAndRunToTheEnd) {
    test::Harness h;
    auto* r = h.engine().CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    // 0.9 s falls short of the 1 s wait. At 1.1 s the wait and the single frame after it have
    // passed, giving three entries, and the nested 0.5 s wait has ended by 1.7 s.
    h.Seconds(0.9f);
    EXPECT_EQ(r->log.size(), 1u);
    h.Seconds(0.2f);
    EXPECT_EQ(r->log.size(), 3u);
    h.Seconds(0.6f);
    EXPECT_EQ(r->log.back(), "after inner");
    EXPECT_EQ(r->runningRoutines(), 0);
    EXPECT_EQ(h.engine().routines().count(), 0);
}

TEST(Routines, StoppedByDeactivationDoNotResumeOnReactivation) {
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("R");
    auto* r = o->AddComponent<Runner>();
    r->StartRoutine(r->Forever());
    h.Frames(3);
    size_t ticks = r->log.size();
    o->SetActive(false);
    o->SetActive(true);
    h.Frames(5);
    EXPECT_EQ(r->log.size(), ticks);
    EXPECT_EQ(h.engine().routines().count(), 0);
}

TEST(Routines, OneThatHidesItsOwnObjectEndsSafely) {
    test::Harness h;
    auto* r = h.engine().CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(r->HideSelfThenGoOn());
    h.Frames(3);
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(h.engine().routines().count(), 0);
}

TEST(Routines, RefusedOnAnInactiveObjectAndFrozenByTimeScaleZero) {
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("R", nullptr, false);
    auto* r = o->AddComponent<Runner>();
    r->StartRoutine(r->Steps());
    // Not even "begin" is logged, so a refused start runs no part of the body.
    EXPECT_TRUE(r->log.empty());
    EXPECT_EQ(h.errors().size(), 1u);
    o->SetActive(true);
    r->StartRoutine(r->Steps());
    h.engine().time().timeScale = 0;
    h.Seconds(3);
    EXPECT_EQ(r->log.size(), 1u) << "game-time waits stand still";
    h.engine().time().timeScale = 1;
    h.Seconds(1.1f);
    EXPECT_EQ(r->log.size(), 3u);
}

class Delayed : public Component {
    STYLORA_COMPONENT(Delayed)
public:
    int calls = 0;
    // Invoke finds its target by string, so the counter has to be registered under a name first.
    Delayed() { RegisterMethod("OffNotif", [this] { ++calls; }); }
};

TEST(DelayedCalls, RunByNameRepeatAndCancel) {
    test::Harness h;
    auto* d = h.engine().CreateObject("D")->AddComponent<Delayed>();
    d->Invoke("OffNotif", 2.0f);
    EXPECT_TRUE(d->IsInvoking("OffNotif"));
    h.Seconds(1.9f);
    EXPECT_EQ(d->calls, 0);
    h.Seconds(0.2f);
    EXPECT_EQ(d->calls, 1);
    EXPECT_FALSE(d->IsInvoking("OffNotif"));
    // Calls fall at 0.5, 1.5 and 2.5 s, so 2.6 s adds three to the one already counted.
    d->InvokeRepeating("OffNotif", 0.5f, 1.0f);
    h.Seconds(2.6f);
    EXPECT_EQ(d->calls, 4);
    d->CancelInvoke("OffNotif");
    h.Seconds(2);
    EXPECT_EQ(d->calls, 4);
    EXPECT_THROW(d->Invoke("NoSuchMethod", 1), LookupError);
}

TEST(DelayedCalls, DoNothingAfterASceneReload) {
    test::Harness h;
    Delayed* d = nullptr;
    h.engine().RegisterScene("Game", [&](Engine& e) { d = e.CreateObject("D")->AddComponent<Delayed>(); });
    h.engine().LoadSceneNow("Game");
    Delayed* old = d;
    old->Invoke("OffNotif", 1.0f);
    // The second load runs the scene function again and points d at a new component. The call was
    // queued on the old one, which is not touched after this line.
    h.engine().LoadSceneNow("Game");
    h.Seconds(2);
    EXPECT_EQ(d->calls, 0);
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
}  // namespace stylora
