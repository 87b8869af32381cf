/*
 * Keeps suspended coroutines in a flat list and resumes those whose wait is over, at two points of
 * a frame. Routines can nest: the innermost child holds the wait and is the one resumed, while the
 * root identifies the entry and is the one destroyed. Freeing takes two phases: Free empties a
 * slot, and Compact erases empty slots once nothing runs, so indexes held further up the stack
 * stay valid.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace stylora {
namespace {

Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool Ready(const RoutineWait& w, const Time& t, bool endOfFrame) {
    using K = RoutineWait::Kind;
    if (endOfFrame) return w.kind == K::EndOfFrame;
    if (w.kind == K::EndOfFrame) return false;
    // A routine that suspended in frame 10 is considered from frame 11 on, even if its time is
    // already up.
    if (t.frameCount <= w.suspendedFrame) return false;
    switch (w.kind) {
        // The slack lets a clock that rounding left just short count as reached: 1.9999999995
        // passes for 2.0.
        case K::GameTime: return t.time + 1e-9 >= w.until;
        case K::RealTime: return t.realtime + 1e-9 >= w.until;
        case K::Until: return !w.predicate || w.predicate();
        default: return true;
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.root) e.root.destroy();
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    auto root = routine.Release();
    if (!root) return;
    entries_.push_back({root, &owner, Handle<Component>(&owner)});
    ++owner.runningRoutines_;
    Resume(entries_.size() - 1);
}

bool RoutineScheduler::IsRunning(Routine::Handle root) const {
    return std::find(running_.begin(), running_.end(), root) != running_.end();
}

void RoutineScheduler::Resume(size_t index) {
    auto root = entries_[index].root;
    auto inner = Innermost(root);
    // Cleared before the resume, since clearing afterwards could wipe the wait set by the next
    // suspension.
    inner.promise().wait = {};
    running_.push_back(root);
    inner.resume();
    running_.pop_back();
    // Looked up only now: the routine may have started others, and the push_back in Start can move
    // the entries in memory.
    Entry& e = entries_[index];
    if (e.stopRequested) {
        Free(index);
        return;
    }
    if (!root.done()) return;
    if (auto error = root.promise().error) {
        std::string who = e.ownerHandle ? e.owner->name() : std::string("a destroyed object");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Engine::ReportError(who, ex.what());
        } catch (...) {
            Engine::ReportError(who, "unknown error in a routine");
        }
    }
    Free(index);
}

void RoutineScheduler::Stop(size_t index) {
    Entry& e = entries_[index];
    if (!e.root || e.stopRequested) return;
    // A coroutine must not be destroyed while it executes. Routines that start others nest, so the
    // whole running_ stack is searched.
    if (IsRunning(e.root)) {
        e.stopRequested = true;
        return;
    }
    Free(index);
}

void RoutineScheduler::Free(size_t index) {
    Entry& e = entries_[index];
    if (!e.root) return;
    // The slot is emptied before the destroy, because destructors of the routine's locals may call
    // back into StopAll and must find nothing left to free.
    auto root = e.root;
    e.root = {};
    dirty_ = true;
    if (auto* owner = e.ownerHandle.Get()) --owner->runningRoutines_;
    root.destroy();
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.runningRoutines_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].root && entries_[i].owner == &owner) Stop(i);
}

void RoutineScheduler::Pass(bool endOfFrame) {
    const Time& t = Engine::Get().time();
    const size_t n = entries_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (!e.root || e.stopRequested) continue;
        bool ready = false;
        auto inner = Innermost(e.root);
        Engine::GuardFast(e.owner->name(), [&] { ready = Ready(inner.promise().wait, t, endOfFrame); });
        if (ready) Resume(i);
    }
    Compact();
}

void RoutineScheduler::ResumeFrame() { Pass(false); }
void RoutineScheduler::ResumeEndOfFrame() { Pass(true); }

void RoutineScheduler::Compact() {
    // A pass can end while a routine further up the stack still runs, and its Resume will use its
    // index again.
    if (!dirty_ || !running_.empty()) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    dirty_ = false;
}

}  // namespace stylora
