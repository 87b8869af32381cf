#include "app/Script.h"

#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/Taps.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/Trace.h"

namespace stylora::app {
namespace {

constexpr float kDefaultUntilSeconds = 60;

bool ParseSeconds(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && out >= 0;
    } catch (const std::logic_error&) {
        return false;
    }
}

bool OnOff(const std::string& text, bool& out, std::string& error) {
    if (text == "on" || text == "off") {
        out = text == "on";
        return true;
    }
    error = "expected on or off, got \"" + text + "\"";
    return false;
}

bool TapAndTrace(Script::Context& c, SceneObject* target, const std::string& label) {
    return TapTraced(c.engine, target, label, c.error);
}

// Waits until `holds` or the timeout (the optional last argument, seconds).
bool WaitFor(Script::Context& c, size_t timeoutArg, bool holds, const std::string& what) {
    float timeout = kDefaultUntilSeconds;
    if (c.command.args.size() > timeoutArg && !ParseSeconds(c.command.args[timeoutArg], timeout)) {
        c.error = "bad timeout \"" + c.command.args[timeoutArg] + "\"";
        return false;
    }
    if (holds) return true;
    if (c.engine.time().time - c.startedAt >= timeout) {
        c.error = "timed out after " + std::to_string(static_cast<int>(timeout)) + " s waiting for " + what;
        return false;
    }
    c.done = false;
    return true;
}

struct Builtin {
    size_t minArgs, maxArgs;
    Script::Handler run;
};

std::map<std::string, Builtin> Builtins(Script* script) {
    std::map<std::string, Builtin> b;
    b["wait"] = {1, 1, [](Script::Context& c) {
                     float s;
                     if (!ParseSeconds(c.command.args[0], s)) {
                         c.error = "bad seconds \"" + c.command.args[0] + "\"";
                         return false;
                     }
                     c.done = c.engine.time().time - c.startedAt + 1e-6 >= s;
                     return true;
                 }};
    b["tap"] = {1, 1, [](Script::Context& c) {
                    SceneObject* target = ResolveField(c.engine, c.command.args[0], c.error);
                    return target && TapAndTrace(c, target, c.command.args[0]);
                }};
    b["tap-path"] = {1, 1, [](Script::Context& c) {
                         SceneObject* target = ResolvePath(c.engine, c.command.args[0], c.error);
                         return target && TapAndTrace(c, target, c.command.args[0]);
                     }};
    b["until"] = {2, 3, [script](Script::Context& c) {
                      const auto& a = c.command.args;
                      if (a[0] == "screen") return WaitFor(c, 2, script->currentScreen() == a[1], "screen " + a[1]);
                      if (a[0] == "active") {
                          std::string ignored;
                          SceneObject* o = ResolveField(c.engine, a[1], ignored);
                          Vec2 centre;
                          return WaitFor(c, 2, o && c.engine.input().CanvasCentre(o, centre), a[1] + " to be shown");
                      }
                      c.error = "until takes \"screen NAME\" or \"active Class.field\"";
                      return false;
                  }};
    b["set-int"] = {2, 2, [](Script::Context& c) {
                        int v = 0;
                        if (!ParseWholeNumber(c.command.args[1], v)) {
                            c.error = "\"" + c.command.args[1] + "\" is not a whole number";
                            return false;
                        }
                        c.engine.prefs().SetInt(c.command.args[0], v);
                        return true;
                    }};
    b["set-string"] = {2, 2, [](Script::Context& c) {
                           c.engine.prefs().SetString(c.command.args[0], c.command.args[1]);
                           return true;
                       }};
    b["reachability"] = {1, 1, [](Script::Context& c) {
                             bool on;
                             if (!OnOff(c.command.args[0], on, c.error)) return false;
                             c.engine.device().internetReachable = on;
                             return true;
                         }};
    b["focus"] = {1, 1, [](Script::Context& c) {
                      bool on;
                      if (!OnOff(c.command.args[0], on, c.error)) return false;
                      c.engine.SetAppFocus(on);
                      return true;
                  }};
    b["screenshot"] = {1, 1, [script](Script::Context& c) {
                           if (!script->takeScreenshot) {
                               c.error = "this build cannot take screenshots";
                               return false;
                           }
                           return script->takeScreenshot(c.command.args[0], c.error);
                       }};
    return b;
}

}  // namespace

std::unique_ptr<Script> Script::Load(const std::string& path, const std::map<std::string, Handler>& extra,
                                     ScriptError& error) {
    std::ifstream in(path);
    if (!in) {
        error = {0, "cannot read the script " + path};
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), extra, error);
}

std::unique_ptr<Script> Script::Parse(const std::string& text, const std::map<std::string, Handler>& extra,
                                      ScriptError& error) {
    auto script = std::make_unique<Script>();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto builtins = Builtins(script.get());
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command command{number, {}, {}};
        if (!(words >> command.name)) continue;
        for (std::string w; words >> w;) command.args.push_back(w);
        auto b = builtins.find(command.name);
        if (b != builtins.end()) {
            if (command.args.size() < b->second.minArgs || command.args.size() > b->second.maxArgs) {
                error = {number, "wrong number of arguments for \"" + command.name + "\""};
                return nullptr;
            }
        } else if (!extra.count(command.name)) {
            error = {number, "unknown command \"" + command.name + "\""};
            return nullptr;
        }
        script->commands_.push_back(std::move(command));
    }
    script->handlers_ = extra;
    for (auto& [name, builtin] : builtins) script->handlers_[name] = std::move(builtin.run);
    return script;
}

bool Script::Tick(Engine& engine, ScriptError& error) {
    while (next_ < commands_.size()) {
        const Command& command = commands_[next_];
        if (!startedAt_) startedAt_ = engine.time().time;
        bool done = true;
        std::string message;
        Context context{engine, command, *startedAt_, done, message};
        bool ok = handlers_.at(command.name)(context);
        if (!ok) {
            error = {command.line, command.name + ": " + message};
            return false;
        }
        if (!done) return true;
        startedAt_.reset();
        ++next_;
    }
    return true;
}

}  // namespace stylora::app
