#pragma once
#include <vector>

#include "platform/Handle.h"
#include "platform/Routine.h"

namespace stylora {

class Component;
class SceneObject;

// Resumes routines whose wait is over, once per frame, and frees them when
// they end or their object goes inactive.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Runs the routine up to its first wait, then keeps it.
    void Start(Component& owner, Routine routine);
    void StopAll(Component& owner);
    // Frame steps: the ordinary waits, then the end-of-frame ones.
    void ResumeFrame();
    void ResumeEndOfFrame();
    int count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        Routine::Handle root;
        Component* owner;
        Handle<Component> ownerHandle;
        bool stopRequested = false;
    };
    // Entries only move in Compact, at the end of a pass, so an index stays
    // valid while routines run and start others.
    void Resume(size_t index);
    // Frees the routine, or marks it when it is running right now (it stopped
    // itself, say by hiding its object) so that it is freed once it yields.
    void Stop(size_t index);
    void Free(size_t index);
    bool IsRunning(Routine::Handle root) const;
    void Compact();
    void Pass(bool endOfFrame);
    std::vector<Entry> entries_;
    std::vector<Routine::Handle> running_;
    bool dirty_ = false;
};

}  // namespace stylora
