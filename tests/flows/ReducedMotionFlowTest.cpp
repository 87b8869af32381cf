#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "app/Options.h"
#include "app/Script.h"
#include "app/Services.h"
#include "art/Art.h"
#include "platform/Comfort.h"
#include "platform/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/GameHarness.h"

namespace stylora::test {
namespace {

// The fastest anything the player sees may move with reduced motion (canvas units a second).
constexpr float kMostSpeed = ComfortOptions::kMostSpeed;
// Fainter than this an object counts as not shown: a fade may put it in its place there.
constexpr float kShownAlpha = 0.02f;
// Scaled flatter than this (the area it covers, per unit of its own) it shows nothing either.
constexpr float kFlat = 1e-4f;
// Speed is read over a tenth of a second, about as long as the eye takes to see
// motion: a bar filled in small steps is slow, a jump of 20 units is not.
constexpr int kWindow = 6;  // frames

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

uint64_t Key(const SceneObject& o) {
    const auto id = o.handleId();
    return (uint64_t{id.generation} << 32) | id.index;
}

// Something of the object is painted (a picture, a label, a sprite or a figure),
// not too faint, not flattened to nothing, on the canvas and inside its clip.
bool Shown(const DrawList::Item& item) {
    const SceneObject& o = *item.object;
    float own = 0;
    if (const auto* image = o.GetComponent<Image>(); image && image->enabled()) own = std::max(own, image->color.a);
    if (const auto* text = o.GetComponent<Text>(); text && text->enabled() && !text->text.empty())
        own = std::max(own, text->color.a);
    if (const auto* sprite = o.GetComponent<SpriteRenderer>(); sprite && sprite->enabled()) own = 1;
    if (const auto* figure = o.GetComponent<SkeletonAnimation>(); figure && figure->enabled()) own = 1;
    if (own * item.alpha < kShownAlpha || std::fabs(item.toCanvas.Determinant()) < kFlat) return false;
    const Rect r = DrawList::CanvasBounds(item);
    const auto meets = [&](const Rect& in) {
        return r.x <= in.x + in.w && in.x <= r.x + r.w && r.y <= in.y + in.h && in.y <= r.y + r.h;
    };
    return meets({0, 0, kCanvasWidth, kCanvasHeight}) && (!item.clipped || meets(item.clip));
}

struct Fastest {
    float speed = 0;
    std::string what;
    double at = 0;
};

// Who starts the game: a fresh install, one past the start-up (the duel tutorial ahead), or one
// past every tutorial at level 5 with a look in her album.
enum class Player { Fresh, PastTheStartUp, Returning };

// Plays the scripts through the real scenes, reading every frame where each
// shown object's corners are on the canvas. Only objects shown in the frames
// between are compared, and not across a screen change or the tenth of a second
// after it: what appears, goes or is laid out with the screen is not motion.
Fastest PlayWatching(bool reducedMotion, Player player, std::initializer_list<const char*> scripts) {
    GameHarness h;
    art::InstallArt(h.engine());
    // The game's simulated outside services, with a video ready for every rewarded offer.
    app::RunOptions options;
    options.serviceOptions = {{"ad", "rewarded=ready"}};
    app::SimulatedServices services;
    std::string why;
    EXPECT_TRUE(services.Install(h.engine(), options, false, why)) << why;
    auto& prefs = h.engine().prefs();
    prefs.SetInt("ShowInterOpen", 1000);  // the start-up ad has tests of its own
    if (player == Player::PastTheStartUp) prefs.SetInt("First_Open", 1);
    if (player == Player::Returning) {
        for (const char* key : {"First_Open", "TutPK", "TutBubble", "TutDance"}) prefs.SetInt(key, 1);
        prefs.SetString("PlayerData", R"({"level":5,"level_live":2,"skins":["","","","","",""],"danceId":[2],)"
                                      R"("ListPlayerSkins":[{"idTopic":1,"skins":["Beach1/Hair","Beach1/Shirt",)"
                                      R"("Beach1/Skirts","Beach1/Shoes","Beach1/Hat","Beach1/Face"]}]})");
    }
    if (reducedMotion) prefs.SetInt(ComfortOptions::kReducedMotion, 1);
    std::string text;
    for (const char* name : scripts) text += ReadFile(std::string(STYLORA_SOURCE_DIR "/tests/flows/") + name);
    app::ScriptError error;
    auto script = app::Script::Parse(text, services.ScriptCommands(), error);
    EXPECT_TRUE(script) << error.line << ": " << error.message;
    if (!script) return {};
    bool screenChanged = false;
    h.engine().trace().AddSink([&](const Trace::Record& r) {
        if (r["kind"] != "screen") return;
        script->SetCurrentScreen(r.value("screen", ""));
        screenChanged = true;
    });
    h.engine().LoadSceneNow(kFirstScene);

    // Each shown object's corners over the last frames it was shown in a row, the newest last.
    struct Corners {
        Vec2 lo, hi;
    };
    struct Track {
        std::array<Corners, kWindow + 1> seen;
        int count = 0;
    };
    std::unordered_map<uint64_t, Track> before, now;
    Fastest fastest;
    DrawList list;
    int settling = 0;  // frames left of a screen change: a new screen lays itself out in its first frames
    for (int frame = 0; !script->finished(); ++frame) {
        screenChanged = false;
        if (!script->Tick(h.engine(), error)) {
            ADD_FAILURE() << "line " << error.line << ": " << error.message << " at " << h.engine().time().time << " s on "
                          << script->currentScreen();
            break;
        }
        if (frame > 60 * 900) {
            ADD_FAILURE() << "the script is still running after 15 minutes";
            break;
        }
        h.Frames(1);
        list.Build(h.engine());
        now.clear();
        settling = screenChanged ? kWindow : std::max(0, settling - 1);
        for (const DrawList::Item& item : list.items()) {
            if (!Shown(item)) continue;
            const Rect r = DrawList::CanvasBounds(item);
            Track& track = now[Key(*item.object)];
            if (const auto was = before.find(Key(*item.object)); was != before.end() && settling == 0) track = was->second;
            if (track.count == kWindow + 1) std::rotate(track.seen.begin(), track.seen.begin() + 1, track.seen.end());
            else ++track.count;
            const Corners c{{r.x, r.y}, {r.x + r.w, r.y + r.h}};
            track.seen[track.count - 1] = c;
            if (track.count < kWindow + 1) continue;
            const Corners& then = track.seen[0];
            const float moved = std::max({std::fabs(c.lo.x - then.lo.x), std::fabs(c.lo.y - then.lo.y),
                                          std::fabs(c.hi.x - then.hi.x), std::fabs(c.hi.y - then.hi.y)});
            const float speed = moved / (kWindow * Harness::kFrame);
            if (speed > fastest.speed) fastest = {speed, item.object->Path(), h.engine().time().time};
        }
        std::swap(before, now);
    }
    EXPECT_TRUE(script->finished());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    return fastest;
}

struct Walk {
    const char* name;
    Player player;
    std::initializer_list<const char*> scripts;
};
const Walk kWalks[] = {
    {"TheFirstGameToTheNextStage", Player::Fresh, {"first_game.script", "first_topic.script"}},
    {"HomeAlbumShopSettingsAndTopic", Player::Returning, {"menus.script"}},
    {"TheTopicRouletteAfterARedraw", Player::Returning, {"topic_redraw_calm.script"}},
    // Three duels, the dance tutorial, the live mode and its photo, the special mode, shop and album.
    {"TheWholeLoop", Player::PastTheStartUp, {"whole_loop.script"}},
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

class ReducedMotionFlow : public testing::TestWithParam<Walk> {};

TEST_P(ReducedMotionFlow, NothingShownMovesFasterThanTheBound) {
    const Fastest f = PlayWatching(true, GetParam().player, GetParam().scripts);
    EXPECT_LE(f.speed, kMostSpeed) << f.what << " moves at " << f.speed << " px/s at " << f.at << " s";
}

TEST_P(ReducedMotionFlow, WithoutItTheSameWatchSeesFastMotion) {
    const Fastest f = PlayWatching(false, GetParam().player, GetParam().scripts);
    EXPECT_GT(f.speed, kMostSpeed * 4) << "fastest: " << f.what;
}

INSTANTIATE_TEST_SUITE_P(Walks, ReducedMotionFlow, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylora::test
