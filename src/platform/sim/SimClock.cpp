#include "platform/sim/SimClock.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"

namespace stylora::SimClock {
namespace {

// Looks once a frame until due; only while an answer is pending.
void PostWhenDue(Engine& engine, double due, std::shared_ptr<std::function<void()>> work) {
    engine.queue().Post([&engine, due, work] {
        if (engine.time().realtime + 1e-9 >= due) (*work)();
        else PostWhenDue(engine, due, work);
    });
}

}  // namespace

void After(Engine& engine, double seconds, std::function<void()> work) {
    if (seconds <= 0) {
        engine.queue().Post(std::move(work));
        return;
    }
    PostWhenDue(engine, engine.time().realtime + seconds, std::make_shared<std::function<void()>>(std::move(work)));
}

}  // namespace stylora::SimClock
