#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/Trace.h"

namespace stylora {
class Engine;
class SceneObject;
}  // namespace stylora

namespace stylora::app {

// What one game of the bot saw, from leaving home (or the first stage of a
// fresh install) until it was back at home.
struct GameReport {
    int number = 0;
    std::string mode;    // "duel", "special" or "live": the mode of the first stage played
    std::string result;  // "win", "lose" or "none" (no verdict)
    int level = 0, levelLive = 0, album = 0, adsSeen = 0;
    // What the game did, for the soak's checks.
    int levelBefore = 0, levelLiveBefore = 0, albumBefore = 0;
    int mainShows = 0, liveShows = 0;  // verdicts per mode
    int albumShows = 0;                // verdicts that store their look (not a claim's won show)
    int claims = 0;                    // claimed looks, stored in the album on their own
    double startedAt = 0, endedAt = 0;
    std::vector<std::string> errors;   // error records of the trace since the game before
};

// Plays whole games through the real input path: it taps `Class.field`
// objects through the same hit test as a finger, choosing as a player would
// (both sides of the stage, both answers to rewarded offers, the album, the
// shop and the settings between games). Its choices come from a random
// source of its own, seeded from the run's seed, so a seed replays a run and
// the bot's choices leave the game's own draws alone.
class Autoplay {
public:
    Autoplay(Engine& engine, int games, uint32_t seed);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Looks at the screen and taps when a player would; call once a frame
    // before the step. False once a game is stuck (see `failure`).
    bool Tick();
    bool finished() const { return static_cast<int>(reports_.size()) >= games_; }
    const std::string& failure() const { return failure_; }
    const std::vector<GameReport>& reports() const { return reports_; }
    // Runs after each game, before the next begins; a false return ends the run
    // with its message as the failure.
    std::function<bool(const GameReport&, std::string& why)> afterGame;
    // Game seconds a game may take from leaving home to being back.
    static constexpr double kGameBound = 600;
    // Game seconds home may hold without a game starting.
    static constexpr double kHomeBound = 180;

private:
    void OnRecord(const Trace::Record& r);
    bool AtHome() const;
    void StartGame();
    void EndGame();
    // One decision; true when it tapped.
    bool Decide();
    bool HandleOverlays();
    bool HandlePopups();
    bool HandleHome();
    bool HandleTopicChoice();
    bool HandleStage();
    bool HandleShow();
    bool HandleReward();
    // The object of "Class.field" when a finger could tap it now (shown, at
    // full size); null otherwise.
    SceneObject* Ready(const std::string& classDotField) const;
    SceneObject* ReadyPath(const std::string& path) const;
    SceneObject* ReadyObject(SceneObject* object) const;
    bool Tap(SceneObject* target, const std::string& label);
    bool TapField(const std::string& classDotField);
    bool TapPath(const std::string& path);

    Engine& engine_;
    int games_;
    Random rng_;
    int traceSink_ = 0;
    std::vector<GameReport> reports_;
    std::optional<GameReport> current_;
    std::string failure_;
    double nextThinkAt_ = 0;
    double homeSince_ = -1;        // game second home was first seen settled, -1 away
    int visitsLeft_ = 0;           // album, shop or settings visits before the next game
    bool visitsPlanned_ = false;
    bool dancePicked_ = false;
    bool danceTutorial_ = false;
    int redrawsLeft_ = 0;
    int danceTapsLeft_ = 0;
    int adsBetweenGames_ = 0;  // full-screen ads shown since the last game ended
    std::vector<std::string> errorsBetweenGames_;  // error records since the last game ended
    int bundleLooksLeft_ = 0;
    bool unlockFirstSeen_ = false;
};

}  // namespace stylora::app
