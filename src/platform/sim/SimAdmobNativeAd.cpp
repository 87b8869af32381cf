/*
 * Serves a native ad whose texts and pictures come from a fixed table, while the game lays them
 * out in its own views. RegisterView gives a view a watcher, which queues ViewShown when it is
 * enabled, and a button listener where taps count. ViewShown settles the ad once, as an impression
 * followed by payment or as a display failure. Watchers and listeners reach the ad through weak
 * references, and Unregister removes them when an asset gets a new view, on Destroy and in the
 * destructor.
 */
#include "platform/sim/SimAdmobNativeAd.h"

#include <array>
#include <cmath>
#include <iterator>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/Sprite.h"
#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "platform/sim/SimAdTrace.h"

namespace stylora {
namespace {

constexpr int64_t kPaidMicros = 1800;

struct Creative {
    const char* headline;
    const char* body;
    const char* advertiser;
    const char* callToAction;
    double stars;  // 0: the ad has no rating
    uint32_t colour;
};
constexpr std::array<Creative, 3> kCreatives{{
    {"Puzzle Garden", "Match flowers, grow a garden, relax.", "Bloomfield Games", "Install", 4.5, 0x4caf50ff},
    {"Cosy Cafe Story", "Run the sweetest cafe in town.", "Teacup Studio", "Play now", 0, 0xff9800ff},
    {"Star Sketch", "Draw, colour and share in minutes.", "Inkwell Apps", "Open", 4.1, 0x3f51b5ff},
}};

// Any index is valid because it wraps round the table: with three entries, 4 gives entry 1. The
// cast to unsigned keeps a negative index from producing a negative remainder.
const Creative& CreativeOf(int index) { return kCreatives[static_cast<size_t>(index) % kCreatives.size()]; }

// Scales red, green and blue by f and forces alpha to opaque, whatever it was. Channels are cut
// off at 255 so they cannot spill into their neighbour: 0xff times 1.4 is 357 and becomes 255,
// while 0x4c (76) times 0.8 becomes 60.
uint32_t Shade(uint32_t rgba, float f) {
    auto channel = [&](int shift) {
        const float c = static_cast<float>((rgba >> shift) & 0xff) * f;
        return static_cast<uint32_t>(c > 255 ? 255 : c) << shift;
    };
    return channel(24) | channel(16) | channel(8) | 0xff;
}

// The ad's pictures, drawn once per creative and kept by the engine.
const Sprite* Picture(Engine& e, const std::string& name, int w, int h, uint32_t colour, bool disc) {
    // The name alone is the key; size, colour and shape are ignored on a hit. A picture that
    // should look different needs a different name.
    if (const Sprite* s = e.sprites().Find(name)) return s;
    Sprite s{.name = name, .width = w, .height = h};
    s.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel centres are measured from the middle in fractions of the size, so the disc
            // test below (0.09 is 0.3 squared) gives a radius of 0.3, about 29 pixels on a 96
            // pixel icon.
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            // A vertical gradient: the factor is 1.3 in row 0 and falls to just above 0.7 in the
            // last row.
            uint32_t px = Shade(colour, 0.7f + 0.6f * (1.f - static_cast<float>(y) / h));
            if (disc && dx * dx + dy * dy < 0.09f) px = 0xffffffff;
            // Diagonal stripes: x + y is constant along a diagonal, and the first 6 of every 40
            // steps are brightened.
            if (!disc && std::fmod(static_cast<float>(x + y), 40.f) < 6.f) px = Shade(colour, 1.4f);
            s.pixels[static_cast<size_t>(y) * w + x] = px;
        }
    }
    return e.sprites().Add(std::move(s));
}

// The AdChoices mark: a small blue triangle.
const Sprite* AdChoicesMark(Engine& e) {
    const std::string name = "sim/native/adchoices";
    if (const Sprite* s = e.sprites().Find(name)) return s;
    constexpr int kSize = 32;
    Sprite s{.name = name, .width = kSize, .height = kSize};
    s.pixels.resize(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) s.pixels[y * kSize + x] = x <= kSize - 1 - std::abs(2 * y - kSize) / 2 ? 0x00aecdff : 0;
    return e.sprites().Add(std::move(s));
}

// Keeps an eye on one registered view: enabled means on screen.
class SimNativeAdWatcher : public Component {
    STYLORA_COMPONENT(SimNativeAdWatcher)
public:
    std::weak_ptr<SimAdmobNativeAd> ad;

protected:
    // Read when the post runs: the ad is set just after the watcher is added.
    void OnEnable() override {
        // The handle covers a watcher destroyed between being enabled and the post running; the
        // weak reference then covers an ad that has gone.
        engine().queue().Post([self = Handle<SimNativeAdWatcher>(this)] {
            if (!self) return;
            if (auto a = self->ad.lock()) a->ViewShown();
        });
    }
};

void TraceNative(Engine& e, const char* op, const Trace::Record& extra = Trace::Record::object()) {
    if (!e.trace().enabled()) return;
    Trace::Record r{{"network", "admob"}, {"format", "native"}, {"op", op}};
    for (auto& [k, v] : extra.items()) r[k] = v;
    e.trace().Write("ad", r);
}

}  // namespace

SimAdmobNativeAd::SimAdmobNativeAd(Engine& engine, int creative, bool failToDisplay)
    : engine_(engine), creative_(creative), failToDisplay_(failToDisplay) {
    const Creative& c = CreativeOf(creative);
    // Wraps the same way as CreativeOf, so ads 1 and 4 share the pictures "icon1" and "image1" and
    // the names always match the colours drawn.
    const std::string id = std::to_string(static_cast<size_t>(creative) % kCreatives.size());
    icon_ = Picture(engine, "sim/native/icon" + id, 96, 96, c.colour, true);
    image_ = Picture(engine, "sim/native/image" + id, 320, 168, Shade(c.colour, 0.8f), false);
    adChoices_ = AdChoicesMark(engine);
}

SimAdmobNativeAd::~SimAdmobNativeAd() {
    // Unregister destroys components through the engine, so it is skipped when the engine has
    // already shut down. Unlike Destroy, this path writes no trace record.
    if (Engine::TryGet())
        for (auto& r : views_) Unregister(r);
}

std::string SimAdmobNativeAd::Headline() const { return CreativeOf(creative_).headline; }
std::string SimAdmobNativeAd::Body() const { return CreativeOf(creative_).body; }
std::string SimAdmobNativeAd::Advertiser() const { return CreativeOf(creative_).advertiser; }
std::string SimAdmobNativeAd::CallToAction() const { return CreativeOf(creative_).callToAction; }
std::optional<double> SimAdmobNativeAd::StarRating() const {
    const double stars = CreativeOf(creative_).stars;
    return stars > 0 ? std::optional<double>(stars) : std::nullopt;
}

bool SimAdmobNativeAd::RegisterView(Asset asset, SceneObject* view) {
    if (destroyed_ || !view) return false;
    // A new view of an asset replaces the old one (the ad moved to another unit).
    for (auto& old : views_)
        if (old.asset == asset) Unregister(old);
    // Unregister leaves the asset in place, which is why the emptied entry can still be found and
    // erased here.
    std::erase_if(views_, [asset](const Registration& old) { return old.asset == asset; });
    Registration r{.asset = asset, .view = view};
    // The mark gets no button, so its entry keeps an empty button handle and Unregister only has a
    // watcher to remove.
    if (asset != Asset::AdChoicesLogo) {
        Button* button = view->GetComponent<Button>();
        // Remembers who owns the button: one added here is destroyed on unregistering, while one
        // the game already had only loses this listener.
        r.addedButton = !button;
        if (!button) button = view->AddComponent<Button>();
        r.button = button;
        // The ad must be owned by a shared_ptr by now; otherwise this reference is empty and taps
        // are silently ignored.
        std::weak_ptr<SimAdmobNativeAd> weak = weak_from_this();
        r.listener = button->AddListener([weak, asset] {
            if (auto ad = weak.lock()) ad->Click(asset);
        });
    }
    auto* watcher = view->AddComponent<SimNativeAdWatcher>();
    watcher->ad = weak_from_this();
    r.watcher = watcher;
    views_.push_back(r);
    return true;
}

void SimAdmobNativeAd::ViewShown() {
    // Every registered view reports here, and again each time it is enabled, so the flags make the
    // first report the only one that counts.
    if (destroyed_ || impression_ || displayFailed_) return;
    if (failToDisplay_) {
        // Latched so that the failure is traced once and the ad can never earn an impression
        // afterwards.
        displayFailed_ = true;
        TraceNative(engine_, "display_failed");
        return;
    }
    // Set before the handlers run, so code they call already sees the impression as recorded.
    impression_ = true;
    TraceNative(engine_, "impression");
    Raise(&Events::impression);
    TraceNative(engine_, "paid");
    Raise(&Events::paid, AdValue{kPaidMicros, "USD"});
}

void SimAdmobNativeAd::Click(Asset asset) {
    if (destroyed_) return;
    TraceNative(engine_, "click", {{"asset", AssetName(asset)}});
    Raise(&Events::clicked);
}

void SimAdmobNativeAd::Unregister(Registration& r) {
    if (Button* button = r.button.Get()) {
        if (r.addedButton) engine_.Destroy(button);
        else button->RemoveListener(r.listener);
    }
    if (Component* watcher = r.watcher.Get()) engine_.Destroy(watcher);
    // Resets the handles and the listener id, so unregistering the same entry twice is harmless.
    r = Registration{.asset = r.asset};
}

void SimAdmobNativeAd::Destroy() {
    if (destroyed_) return;
    // Set first, so view reports and taps that still arrive are ignored while the views are taken
    // apart.
    destroyed_ = true;
    for (auto& r : views_) Unregister(r);
    views_.clear();
    // Drops the game's handlers; nothing more is raised to them after this.
    ClearEvents();
    TraceNative(engine_, "destroyed");
}

}  // namespace stylora
