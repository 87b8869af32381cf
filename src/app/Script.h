#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stylora {
class Engine;
}

namespace stylora::app {

// A script command that could not be read or carried out.
struct ScriptError {
    int line = 0;
    std::string message;
};

// Scripted input, one command a line ("#" starts a comment). Tick() runs
// commands until one has to wait for later frames.
class Script {
public:
    struct Command {
        int line;
        std::string name;
        std::vector<std::string> args;
    };
    // What a command does; a false return fails the script with `error`.
    // `done` false keeps the command for the next frame (a wait).
    struct Context {
        Engine& engine;
        const Command& command;
        double startedAt;  // game time the command began
        bool& done;
        std::string& error;
    };
    using Handler = std::function<bool(Context&)>;

    // Parses a file. Unknown commands and bad argument counts fail here.
    static std::unique_ptr<Script> Load(const std::string& path, const std::map<std::string, Handler>& extra,
                                        ScriptError& error);
    static std::unique_ptr<Script> Parse(const std::string& text, const std::map<std::string, Handler>& extra,
                                         ScriptError& error);
    Script() = default;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Runs due commands; returns false with `error` when one fails.
    bool Tick(Engine& engine, ScriptError& error);
    bool finished() const { return next_ >= commands_.size(); }
    // The screen last raised (kept from the trace) for `until screen`.
    void SetCurrentScreen(std::string screen) { currentScreen_ = std::move(screen); }
    const std::string& currentScreen() const { return currentScreen_; }
    // Where `screenshot FILE` goes.
    std::function<bool(const std::string& path, std::string& error)> takeScreenshot;

private:
    std::map<std::string, Handler> handlers_;  // built-in and extra commands
    std::vector<Command> commands_;
    size_t next_ = 0;
    std::optional<double> startedAt_;
    std::string currentScreen_;
};

}  // namespace stylora::app
