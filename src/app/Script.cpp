/*
 * Reads a plain text script into a list of commands and plays them against the running game. Parse
 * looks up each command, counts its arguments and runs its check if it has one, so such slips are
 * reported before the game starts. Tick is then called once per frame and works through the list
 * by way of handlers_, keeping its place in next_ and the current command's start time in
 * startedAt_. A handler returns false to fail the script, or clears done to be called again on the
 * next Tick.
 */
#include "app/Script.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "app/Options.h"
#include "app/Taps.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/TextEscape.h"
#include "platform/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora::app {
namespace {

// How long "until" waits, in game seconds, when the script gives no time of its own.
constexpr float kDefaultUntilSeconds = 60;

// Like the two parsers below, this returns true with out set, or false with a message ready for
// the user. The same function serves the check at reading time and the handler at run time, so
// both accept the same text.
bool Seconds(const std::string& text, float& out, std::string& error) {
    if (ParseSeconds(text, out)) return true;
    error = QuotedInput(text) + " is not a number of seconds from 0 to " +
            std::to_string(static_cast<int>(kLongestGameSeconds));
    return false;
}

bool WholeNumber(const std::string& text, int& out, std::string& error) {
    if (ParseWholeNumber(text, out)) return true;
    error = QuotedInput(text) + " is not a whole number from -2147483648 to 2147483647";
    return false;
}

bool OnOff(const std::string& text, bool& out, std::string& error) {
    if (text == "on" || text == "off") {
        out = text == "on";
        return true;
    }
    error = "expected on or off, got " + QuotedInput(text);
    return false;
}

// A settings write; a full disk or a lost file fails the command.
template <typename F>
bool WritePrefs(Script::Context& c, F&& write) {
    // Only PrefsError becomes a script error; another exception passes through to the caller.
    try {
        write(c.engine.prefs());
        return true;
    } catch (const PrefsError& e) {
        c.error = e.what();
        return false;
    }
}

bool TapAndTrace(Script::Context& c, SceneObject* target, const std::string& label) {
    return TapTraced(c.engine, target, label, c.error);
}

// What the screen shows of an object and its subtree: each shown object's
// path below it with its text or picture, so a test can read the scene of a run.
Trace::Record InspectRecord(Engine& engine, SceneObject* root, const std::string& path) {
    Trace::Record shown = Trace::Record::object();
    // A hidden object ends the walk for its whole subtree, so nothing below it is listed. Paths
    // are relative to the root: the root itself is ".", its child "Panel", and a child of that
    // "Panel/Title". The lambda is held in a std::function because it calls itself.
    std::function<void(SceneObject*, const std::string&)> walk = [&](SceneObject* o, const std::string& at) {
        if (!engine.input().Shown(o)) return;
        // An object with neither text nor sprite still gets an empty entry, so a test can see that
        // it is shown.
        Trace::Record entry = Trace::Record::object();
        if (const auto* text = o->GetComponent<Text>()) entry["text"] = text->text;
        if (const auto* image = o->GetComponent<Image>(); image && image->sprite) entry["sprite"] = image->sprite->name;
        shown[at.empty() ? "." : at] = entry;
        for (const auto& child : o->children())
            walk(child.get(), at.empty() ? child->name() : at + "/" + child->name());
    };
    walk(root, "");
    return {{"path", path}, {"shown", shown}};
}

// Waits until `holds` or the timeout (the optional last argument, seconds).
bool WaitFor(Script::Context& c, size_t timeoutArg, bool holds, const std::string& what) {
    // For "until screen Menu 5" the arguments are screen, Menu and 5; timeoutArg is 2 and there
    // are three, so the timeout is 5 seconds instead of the default.
    float timeout = kDefaultUntilSeconds;
    if (c.command.args.size() > timeoutArg && !Seconds(c.command.args[timeoutArg], timeout, c.error)) return false;
    // Tested before the clock, so a condition that comes true on the very frame the time runs out
    // still counts as met.
    if (holds) return true;
    if (c.engine.time().time - c.startedAt >= timeout) {
        c.error = "timed out after " + std::to_string(static_cast<int>(timeout)) + " s waiting for " + what;
        return false;
    }
    // True with done cleared means neither failure nor success yet: Tick stays on this command and
    // asks again next frame.
    c.done = false;
    return true;
}

// What a command's arguments must be, checked when the script is read, so a
// slip on a late line fails before the run starts.
using ArgumentCheck = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

// The limits count arguments without the command's name. A null check means that only their number
// is tested when the script is read.
struct Builtin {
    size_t minArgs, maxArgs;
    Script::Handler run;
    ArgumentCheck check = nullptr;
};

// Parse has tested the argument count before this runs, so a[0] and a[1] exist and only a[2] may
// be missing. Because other words are refused here, the handler can treat whatever is not "screen"
// as "active".
bool UntilArguments(const std::vector<std::string>& a, std::string& error) {
    if (a[0] != "screen" && a[0] != "active") {
        error = "until takes \"screen NAME\" or \"active Class.field\", got " + QuotedInput(a[0]);
        return false;
    }
    float timeout;
    return a.size() < 3 || Seconds(a[2], timeout, error);
}

// Some handlers keep the script pointer, and they end up stored in that same script. The object
// must therefore stay at its address for as long as they can be called.
std::map<std::string, Builtin> Builtins(Script* script) {
    std::map<std::string, Builtin> b;
    b["wait"] = {1, 1,
                 [](Script::Context& c) {
                     float s;
                     if (!Seconds(c.command.args[0], s, c.error)) return false;
                     // After a start at 10, "wait 0.5" is done once the time reaches 10.5, or
                     // falls short of it by no more than a millionth, which absorbs the rounding
                     // of added frame times. "wait 0" is done at once.
                     c.done = c.engine.time().time - c.startedAt + 1e-6 >= s;
                     return true;
                 },
                 [](const std::vector<std::string>& a, std::string& error) {
                     float s;
                     return Seconds(a[0], s, error);
                 }};
    // The target is named by Class.field here and by its path in the scene in "tap-path". With no
    // target the command fails before a tap is tried.
    b["tap"] = {1, 1, [](Script::Context& c) {
                    SceneObject* target = ResolveField(c.engine, c.command.args[0], c.error);
                    return target && TapAndTrace(c, target, c.command.args[0]);
                }};
    b["tap-path"] = {1, 1, [](Script::Context& c) {
                         SceneObject* target = ResolvePath(c.engine, c.command.args[0], c.error);
                         return target && TapAndTrace(c, target, c.command.args[0]);
                     }};
    b["inspect"] = {1, 1, [](Script::Context& c) {
                        SceneObject* target = ResolvePath(c.engine, c.command.args[0], c.error);
                        if (!target) return false;
                        c.engine.trace().Write("inspect", InspectRecord(c.engine, target, c.command.args[0]));
                        return true;
                    }};
    b["until"] = {2, 3,
                  [script](Script::Context& c) {
                      const auto& a = c.command.args;
                      if (a[0] == "screen")
                          return WaitFor(c, 2, script->currentScreen() == a[1], "screen " + QuotedInput(a[1]));
                      // A field that cannot be resolved yet is no error while waiting, since its
                      // object may appear later; the message is dropped and the wait goes on until
                      // the timeout.
                      std::string ignored;
                      SceneObject* o = ResolveField(c.engine, a[1], ignored);
                      return WaitFor(c, 2, o && c.engine.input().Shown(o),
                                     QuotedInput(a[1]) + " to be shown");
                  },
                  UntilArguments};
    b["set-int"] = {2, 2,
                    [](Script::Context& c) {
                        // The check at reading time does not keep the number it parsed, so the
                        // text is parsed again here.
                        int v = 0;
                        if (!WholeNumber(c.command.args[1], v, c.error)) return false;
                        return WritePrefs(c, [&](Prefs& prefs) { prefs.SetInt(c.command.args[0], v); });
                    },
                    [](const std::vector<std::string>& a, std::string& error) {
                        int v;
                        return WholeNumber(a[1], v, error);
                    }};
    b["set-string"] = {2, 2, [](Script::Context& c) {
                           return WritePrefs(c, [&](Prefs& prefs) { prefs.SetString(c.command.args[0], c.command.args[1]); });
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
    b["back"] = {0, 0, [](Script::Context& c) {
                     const Input::TapResult r = c.engine.input().Back();
                     // Going back is traced as a tap with the target "back". The hit is an empty
                     // string when nothing took it, and the command succeeds either way.
                     c.engine.trace().Write("tap", {{"target", "back"}, {"hit", r.hit ? r.hit->Path() : ""}});
                     return true;
                 }};
    b["screenshot"] = {1, 1, [script](Script::Context& c) {
                           // takeScreenshot is set from outside after parsing, so its absence can
                           // be noticed only when the command runs.
                           if (!script->takeScreenshot) {
                               c.error = "this build cannot take screenshots";
                               return false;
                           }
                           return script->takeScreenshot(c.command.args[0], c.error);
                       }};
    return b;
}

// Limits of 1 and 1 give "it takes 1 argument", 2 and 3 give "it takes 2 to 3 arguments".
std::string ArgumentCount(const Builtin& b) {
    const std::string most = std::to_string(b.maxArgs) + (b.maxArgs == 1 ? " argument" : " arguments");
    if (b.minArgs == b.maxArgs) return "it takes " + most;
    return "it takes " + std::to_string(b.minArgs) + " to " + most;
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
    // The script object has to exist first, because the table's handlers capture its address.
    auto builtins = Builtins(script.get());
    while (std::getline(in, line)) {
        ++number;
        // A # starts a comment wherever it stands, even inside a word, so no argument can contain
        // one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command command{number, {}, {}};
        // Blank lines and pure comments end here, after they were counted, so that reported lines
        // match the file.
        if (!(words >> command.name)) continue;
        // Words are split at white space and quotes have no special meaning, so an argument cannot
        // hold a space.
        for (std::string w; words >> w;) command.args.push_back(w);
        auto b = builtins.find(command.name);
        if (b != builtins.end()) {
            const Builtin& builtin = b->second;
            if (command.args.size() < builtin.minArgs || command.args.size() > builtin.maxArgs) {
                error = {number, "wrong number of arguments for \"" + command.name + "\": " + ArgumentCount(builtin) +
                                     ", got " + std::to_string(command.args.size())};
                return nullptr;
            }
            if (std::string why; builtin.check && !builtin.check(command.args, why)) {
                error = {number, command.name + ": " + why};
                return nullptr;
            }
        } else if (!extra.count(command.name)) {
            error = {number, "unknown command " + QuotedInput(command.name)};
            return nullptr;
        }
        script->commands_.push_back(std::move(command));
    }
    // The order matters: the built-ins go in second and replace an extra command of the same name,
    // which agrees with the lookup above, where the built-in's limits were applied.
    script->handlers_ = extra;
    for (auto& [name, builtin] : builtins) script->handlers_[name] = std::move(builtin.run);
    return script;
}

bool Script::Tick(Engine& engine, ScriptError& error) {
    // Commands that finish at once follow each other within a single call, so several taps in a
    // row happen before the next frame. The loop pauses only at a command that is not done.
    while (next_ < commands_.size()) {
        const Command& command = commands_[next_];
        // Set on the first try and kept over the repeats, so a wait or timeout is measured from
        // when the command began, not from the latest frame.
        if (!startedAt_) startedAt_ = engine.time().time;
        // Handlers that never touch done therefore finish on their first call.
        bool done = true;
        std::string message;
        Context context{engine, command, *startedAt_, done, message};
        // The name is sure to be found, because Parse accepted only names that are in one of the
        // two tables merged into handlers_.
        bool ok = handlers_.at(command.name)(context);
        if (!ok) {
            error = {command.line, command.name + ": " + message};
            return false;
        }
        if (!done) return true;
        // Cleared before moving on, so the next command takes its own start time.
        startedAt_.reset();
        ++next_;
    }
    // Once the list is used up, further calls do nothing and still succeed, which lets a window
    // stay open after its script.
    return true;
}

}  // namespace stylora::app
