/*
 * Drives one engine frame by frame for a test and collects its trace records and log messages.
 * Taps resolve their target first and report problems as test failures.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace stylora::test {

Harness::Harness(uint32_t seed, std::unique_ptr<PrefsBackend> prefs, std::filesystem::path dataDir) {
    Log::SetConsole(false);
    EngineOptions options;
    options.seed = seed;
    options.prefs = std::move(prefs);
    options.dataDir = std::move(dataDir);
    engine_ = std::make_unique<Engine>(std::move(options));
    // The sink and the listener are attached once the engine exists, so whatever its constructor
    // emits is not collected.
    engine_->trace().AddSink([this](const Trace::Record& r) { records_.push_back(r); });
    logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
        (level == LogLevel::Error ? errors_ : warnings_).emplace_back(text);
    });
}

Harness::~Harness() {
    // Reset by hand because the members declared after engine_ would otherwise be destroyed first,
    // and the trace sink and log listener write into them.
    engine_.reset();  // its teardown may still log
}

void Harness::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(kFrame);
}

// Rounds to the nearest frame: 0.5 s divides to about 30, and plain truncation of a value just
// below that would run 29.
void Harness::Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

bool Harness::StepUntil(const std::function<bool()>& pred, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        engine_->Step(kFrame);
    }
    // Checks once more after the last step, so a condition met by that step still counts.
    return pred();
}

Input::TapResult Harness::Tap(std::string_view classDotField) {
    std::string error;
    SceneObject* target = ResolveField(*engine_, classDotField, error);
    if (!target) {
        // ADD_FAILURE does not stop the test, so the caller carries on with an empty result.
        ADD_FAILURE() << "tap " << classDotField << ": " << error;
        return {};
    }
    TargetTap tap = TapObject(*engine_, target, classDotField);
    if (!tap.ok) ADD_FAILURE() << tap.error;
    return tap.result;
}

Input::TapResult Harness::TapPath(std::string_view path) {
    std::string error;
    SceneObject* target = ResolvePath(*engine_, path, error);
    if (!target) {
        ADD_FAILURE() << "tap-path " << path << ": " << error;
        return {};
    }
    TargetTap tap = TapObject(*engine_, target, path);
    if (!tap.ok) ADD_FAILURE() << tap.error;
    return tap.result;
}

std::vector<Trace::Record> Harness::RecordsOf(std::string_view kind) const {
    std::vector<Trace::Record> out;
    for (auto& r : records_)
        if (r["kind"] == kind) out.push_back(r);
    return out;
}

}  // namespace stylora::test
