#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/Options.h"
#include "app/Services.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace stylora::bench {

// An engine for a benchmark, on a data folder of its own with the simulated
// services installed; the folder goes when the game does.
class BenchGame {
public:
    explicit BenchGame(std::string_view name)
        : folder_{std::filesystem::temp_directory_path() / ("stylora-" + std::string(name) + "-" + std::to_string(::getpid()))} {
        Log::SetConsole(false);
        EngineOptions options;
        options.dataDir = folder_.path;
        engine_ = std::make_unique<Engine>(std::move(options));
        if (!services_.Install(*engine_, app::RunOptions{}, false, error_) && error_.empty()) error_ = "services not installed";
    }

    Engine& engine() { return *engine_; }
    // Why the services could not be installed; empty when they were.
    const std::string& error() const { return error_; }

private:
    struct Folder {
        std::filesystem::path path;
        ~Folder() { std::filesystem::remove_all(path); }
    } folder_;  // first, so it goes last
    std::unique_ptr<Engine> engine_;
    app::SimulatedServices services_;
    std::string error_;
};

}  // namespace stylora::bench
