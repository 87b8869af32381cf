/*
 * Taps an object through the engine and records the outcome in the trace; a failed tap returns its
 * error and leaves no record.
 */
#include "app/Taps.h"

#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"

namespace stylora::app {
namespace {

// Outcomes other than the two named here are recorded as nothing.
const char* OutcomeName(Input::Outcome o) {
    switch (o) {
        case Input::Outcome::Clicked: return "clicked";
        case Input::Outcome::Blocked: return "blocked";
        default: return "nothing";
    }
}

}  // namespace

bool TapTraced(Engine& engine, SceneObject* target, std::string_view label, std::string& error) {
    TargetTap tap = TapObject(engine, target, label);
    if (!tap.ok) {
        error = tap.error;
        return false;
    }
    // The hit path is left empty when the result names no object.
    engine.trace().Write("tap", {{"target", std::string(label)},
                                 {"outcome", OutcomeName(tap.result.outcome)},
                                 {"hit", tap.result.hit ? tap.result.hit->Path() : ""}});
    return true;
}

}  // namespace stylora::app
