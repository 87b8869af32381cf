#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/Trace.h"

namespace stylora::test {

// A fresh engine per test: settings in memory, a fixed seed, time stepped by
// hand at 60 Hz, the trace and every warning or error captured.
class Harness {
public:
    // `prefs` null: the settings in memory. dataDir: where files other than settings go (none by default).
    explicit Harness(uint32_t seed = 1, std::unique_ptr<PrefsBackend> prefs = nullptr,
                     std::filesystem::path dataDir = {});
    ~Harness();

    Engine& engine() { return *engine_; }
    void Frames(int n);
    void Seconds(float s);
    // Steps until pred holds; false when maxSeconds of game time pass first.
    bool StepUntil(const std::function<bool()>& pred, float maxSeconds = 30);

    // Taps by "Class.field" or path; fails the test with the reason when it cannot.
    Input::TapResult Tap(std::string_view classDotField);
    Input::TapResult TapPath(std::string_view path);

    const std::vector<Trace::Record>& records() const { return records_; }
    std::vector<Trace::Record> RecordsOf(std::string_view kind) const;
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    static constexpr float kFrame = 1.f / 60.f;

private:
    std::unique_ptr<Engine> engine_;
    std::vector<Trace::Record> records_;
    std::vector<std::string> errors_, warnings_;
    Subscription logListener_;  // last: goes first, after the engine
};

}  // namespace stylora::test
