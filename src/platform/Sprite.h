#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace stylora {

class DiskCache;
class SpriteLibrary;

// A picture made by the art generator: straight RGBA pixels, rows top first.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    // 0xRRGGBBAA. A sprite the library planned has none until they are first
    // needed and may lose them while nobody reads them: read them with Pixels().
    std::vector<uint32_t> pixels;
    float pixelsPerUnit = 100;     // for world-space drawing
    // Pixels kept unstretched at each edge when an image is larger than the
    // sprite (rounded buttons, panels, bars); 0 stretches the whole picture.
    int border = 0;
    // Set to NextRevision() by whoever rewrites the pixels in place (a new photo), so drawn copies refresh.
    int revision = 0;
    // The library that paints this sprite on demand; null for ready-made ones.
    const SpriteLibrary* library = nullptr;
    mutable double lastRead = 0;  // the library's clock when the pixels were last read or drawn
    mutable int holds = 0;        // SpriteHolds keeping the pixels; held pixels are never let go

    // The pixels, painted (or read from the disk cache) first when need be. Main thread.
    const std::vector<uint32_t>& Pixels() const;
    // Marks the pixels as in use without reading them: a drawn copy of a
    // picture on screen keeps its pixels, so a new size of it is never a repaint.
    void Touch() const;
    bool painted() const { return !pixels.empty(); }
    // A revision no sprite has had before: drawn copies are known by the
    // sprite's address and revision, and a new photo made where a freed one
    // lived must never find the old one's copies.
    static int NextRevision();
};

// Keeps the pixels of some sprites from being let go while it lives: what a
// screen prepared for a popup it may open. Made by SpriteLibrary::PrepareHeld;
// the library outlives it.
class SpriteHold {
public:
    SpriteHold() = default;
    explicit SpriteHold(std::vector<const Sprite*> sprites);
    ~SpriteHold();
    SpriteHold(SpriteHold&& other) noexcept : sprites_(std::move(other.sprites_)) { other.sprites_.clear(); }
    SpriteHold& operator=(SpriteHold&& other) noexcept;
    SpriteHold(const SpriteHold&) = delete;
    SpriteHold& operator=(const SpriteHold&) = delete;

    size_t size() const { return sprites_.size(); }
    // The bytes of the held pixels painted so far.
    size_t bytes() const;

private:
    void Release();
    std::vector<const Sprite*> sprites_;
};

// Every sprite the game uses, by name. Pointers stay valid for the engine's life.
// With a generator set, asking for a name only plans the sprite (its size is
// known at once); its pixels are painted when something first reads them,
// kept in the disk cache when there is one, and let go again once nobody has
// read or drawn them for a while, so a run only holds the pictures it shows.
class SpriteLibrary {
public:
    // How a named sprite is made: everything but the pixels, the key of what
    // they are made from (for the disk cache; empty keeps them off the disk)
    // and the painter of its width x height pixels. A painter marked
    // `anyThread` only reads what it captured and may run on the worker.
    struct Plan {
        Sprite sprite;
        std::string key;
        std::function<std::vector<uint32_t>()> paint;
        bool anyThread = true;
    };
    // Fills `out` for a name it knows and returns true; false for any other name.
    using Generator = std::function<bool(std::string_view name, Plan& out)>;
    static constexpr double kKeepSeconds = 3;  // pixels neither read nor drawn are let go after this
    // Pixels painted ahead are kept until first read, at most this long: the
    // screen they were made for may show only once the loading bar is full.
    static constexpr double kPreparedKeepSeconds = 20;
    // The worker waits while this much of what it painted is not yet taken
    // in: a long frame (a photo painted on the spot) does not gather all of it.
    static constexpr size_t kWaitingBytes = 4 << 20;

    SpriteLibrary() = default;
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    void SetGenerator(Generator generator) { generator_ = std::move(generator); }
    void SetDiskCache(std::shared_ptr<const DiskCache> cache) { cache_ = std::move(cache); }

    // A ready-made sprite; replaces the pixels of one of the same name in place.
    const Sprite* Add(Sprite sprite);
    // A planned sprite of its own (not from the generator), e.g. a skeleton's cut-out.
    const Sprite* Add(Plan plan);
    // Part of another sprite (pixel columns x0..x1, rows y0..y1) as a planned
    // sprite of its own: a skeleton's one shoe of a pair. The sheet is painted
    // for the cut and not kept; its cut-outs are cached on disk like the rest.
    const Sprite* CutOut(const Sprite& sheet, std::string name, int x0, int y0, int x1, int y1);
    // Null when missing (and the generator does not know the name).
    const Sprite* Find(std::string_view name) const;
    // Throws LookupError when missing.
    const Sprite& Get(std::string_view name) const;
    int count() const { return static_cast<int>(sprites_.size()); }
    // How many sprites hold pixels now, and how many bytes those are.
    int paintedCount() const;
    size_t paintedBytes() const;

    // Paints the named sprites on a worker thread, so a screen about to show
    // finds them ready; what it finishes is taken in by Tick. Names already
    // painted, unknown, or painted only on the main thread are skipped.
    void Prepare(const std::vector<std::string>& names);
    // Prepare, and keeps the named sprites' pixels, once painted, for as long
    // as the hold lives (names it does not know are left out). Held pixels
    // do not wait for a first reading: once the hold goes they are let go as
    // any unread ones, and what the worker has not painted by then is not kept.
    SpriteHold PrepareHeld(const std::vector<std::string>& names);
    // True while the worker still has prepared sprites to hand over.
    bool preparing() const;
    // Main thread, once a frame: takes in what the worker finished and lets
    // go of pixels nobody has read for kKeepSeconds (`now` in real seconds).
    void Tick(double now);

private:
    friend struct Sprite;
    struct Entry {
        std::unique_ptr<Sprite> sprite;
        std::string key;
        std::function<std::vector<uint32_t>()> paint;
        bool anyThread = true;
        double preparedAt = -1;  // when the worker's pixels were taken in; -1: never
    };
    struct Job {
        std::string name, key;
        std::function<std::vector<uint32_t>()> paint;
        size_t size = 0;
        const Sprite* held = nullptr;  // made for a hold on this sprite: wanted only while it is held
    };
    struct Finished {
        std::string name;
        std::vector<uint32_t> pixels;
        bool fromDisk = false;
        bool held = false;
        std::string error;  // why it could not be made
    };
    Entry* Lookup(std::string_view name) const;
    const Sprite* Install(Plan plan) const;
    void Paint(const Sprite& sprite) const;
    std::vector<uint32_t> MakePixels(const std::string& key, const std::function<std::vector<uint32_t>()>& paint,
                                     size_t size, bool& fromDisk) const;
    void Store(const std::string& key, const std::vector<uint32_t>& pixels) const;
    void Queue(const std::vector<std::string>& names, bool held);
    // What the disk cache set aside, as warnings. Main thread.
    void LogCacheNotes() const;
    void Work();

    // Planned sprites are added from const lookups: the library is a cache.
    mutable std::map<std::string, Entry, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> unknown_;  // names the generator refused
    Generator generator_;
    std::shared_ptr<const DiskCache> cache_;
    double now_ = 0;
    double lastTrim_ = 0;

    mutable std::mutex mutex_;  // guards the worker's queue and results
    std::vector<Job> jobs_;
    std::vector<Finished> finished_;
    size_t finishedBytes_ = 0;
    std::condition_variable taken_;  // what the worker finished was taken in, or the library goes
    bool working_ = false;  // the worker thread runs
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace stylora
