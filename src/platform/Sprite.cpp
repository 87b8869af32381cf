/*
 * Hands out sprites by name and makes their pixels as late as it can: on the first read, or ahead
 * of time on one worker thread. Planned sprites sit in the map without pixels; a read paints them
 * at once, while prepared ones go through a job queue to the worker and come back as results that
 * Tick takes in. The sprite map, the read times and the hold counts belong to the main thread; the
 * mutex covers the queue, the results and the worker's flags. Tick must run regularly, since it
 * moves the clock, frees the worker to go on and drops unread pixels.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <atomic>

#include <cstring>

#include "platform/DiskCache.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace stylora {

// The reference is to the sprite's own buffer, which a later Tick may empty, so fetch it again
// rather than keep it across frames.
const std::vector<uint32_t>& Sprite::Pixels() const {
    Touch();
    if (library && pixels.empty()) library->Paint(*this);
    return pixels;
}

// The time is that of the last Tick, so reads between two Ticks count as simultaneous.
void Sprite::Touch() const {
    if (library) lastRead = library->now_;
}

SpriteLibrary::~SpriteLibrary() {
    {
        // Set under the lock so the worker cannot check its condition, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    taken_.notify_all();
    // Joined with the mutex released, because the worker needs it to file its last picture and
    // leave. A picture being painted is finished first.
    if (worker_.joinable()) worker_.join();
}

int Sprite::NextRevision() {
    static std::atomic<int> last{0};
    return ++last;
}

// Dropping the painter also exempts the sprite from Tick's trimming, as its pixels could not be
// made again.
const Sprite* SpriteLibrary::Add(Sprite sprite) {
    sprite.library = nullptr;
    Entry& entry = sprites_[sprite.name];
    entry.paint = nullptr;
    entry.key.clear();
    if (entry.sprite) {  // redrawn: keep the address others hold, and its holds
        // Living SpriteHolds will still decrement this count; starting again from 0 would take it
        // below zero.
        sprite.holds = entry.sprite->holds;
        *entry.sprite = std::move(sprite);
        entry.sprite->revision = Sprite::NextRevision();
    } else {
        entry.sprite = std::make_unique<Sprite>(std::move(sprite));
    }
    return entry.sprite.get();
}

const Sprite* SpriteLibrary::Add(Plan plan) { return Install(std::move(plan)); }

const Sprite* SpriteLibrary::Install(Plan plan) const {
    auto [it, added] = sprites_.try_emplace(plan.sprite.name);
    Entry& entry = it->second;
    if (!added) return entry.sprite.get();  // planned before: the first plan stands
    plan.sprite.pixels.clear();
    plan.sprite.library = this;
    entry.sprite = std::make_unique<Sprite>(std::move(plan.sprite));
    entry.key = std::move(plan.key);
    entry.paint = std::move(plan.paint);
    entry.anyThread = plan.anyThread;
    return entry.sprite.get();
}

// The end column and row are exclusive: x 10..14 and y 2..5 give 4 x 3 = 12 pixels, the first at
// index 2 * sheetWidth + 10. A name already known returns its existing sprite, whatever the
// coordinates.
const Sprite* SpriteLibrary::CutOut(const Sprite& sheet, std::string name, int x0, int y0, int x1, int y1) {
    if (Entry* known = Lookup(name)) return known->sprite.get();
    Plan plan;
    plan.sprite.name = std::move(name);
    plan.sprite.width = x1 - x0;
    plan.sprite.height = y1 - y0;
    plan.sprite.pixelsPerUnit = sheet.pixelsPerUnit;
    const int sheetWidth = sheet.width;
    auto crop = [x0, y0, x1, y1, sheetWidth](const std::vector<uint32_t>& whole) {
        std::vector<uint32_t> cut;
        cut.reserve(static_cast<size_t>((x1 - x0) * (y1 - y0)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) cut.push_back(whole[static_cast<size_t>(y * sheetWidth + x)]);
        return cut;
    };
    Entry* source = Lookup(sheet.name);
    if (source && source->paint && source->anyThread) {
        // The rectangle is part of the key, so two cuts of one sheet never share a cache entry. A
        // sheet without a key gives a cut without one.
        plan.key = source->key.empty() ? "" : source->key + "\ncut " + std::to_string(x0) + "," + std::to_string(y0) + "," +
                                                  std::to_string(x1) + "," + std::to_string(y1);
        const size_t size = static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height);
        // Captures copies of the sheet's key and painter, so the worker never has to look into the
        // sprite map.
        plan.paint = [this, crop, key = source->key, paint = source->paint, size] {
            bool fromDisk = false;
            return crop(MakePixels(key, paint, size, fromDisk));
        };
    } else {  // a ready-made sheet: cut from its pixels, on the main thread
        // Holds the sheet by reference, so the sheet must outlive this painter. Pixels() updates
        // the read time and may paint, which ties it to the main thread.
        plan.paint = [crop, &sheet] { return crop(sheet.Pixels()); };
        plan.anyThread = false;
    }
    return Install(std::move(plan));
}

// Map nodes do not move when others are added, so the returned pointer survives later insertions.
SpriteLibrary::Entry* SpriteLibrary::Lookup(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

// A refused name is remembered and the generator is not asked again; a sprite added under it later
// is still found, as the map is searched first.
const Sprite* SpriteLibrary::Find(std::string_view name) const {
    if (Entry* entry = Lookup(name)) return entry->sprite.get();
    if (!generator_ || unknown_.count(name)) return nullptr;
    Plan plan;
    if (!generator_(name, plan)) {
        unknown_.emplace(name);
        return nullptr;
    }
    // The sprite must carry the name it is filed under, because Paint and Tick find its entry by
    // that name.
    plan.sprite.name = std::string(name);
    return Install(std::move(plan));
}

const Sprite& SpriteLibrary::Get(std::string_view name) const {
    if (auto* s = Find(name)) return *s;
    throw LookupError("no sprite named \"" + std::string(name) + "\"");
}

int SpriteLibrary::paintedCount() const {
    int n = 0;
    for (auto& [name, entry] : sprites_) n += entry.sprite->painted();
    return n;
}

size_t SpriteLibrary::paintedBytes() const {
    size_t bytes = 0;
    for (auto& [name, entry] : sprites_) bytes += entry.sprite->pixels.size() * sizeof(uint32_t);
    return bytes;
}

// If the painter throws, the pixels stay empty and the next read tries again.
void SpriteLibrary::Paint(const Sprite& sprite) const {
    Entry* entry = Lookup(sprite.name);
    if (!entry || !entry->paint) return;
    bool fromDisk = false;
    const size_t size = static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height);
    std::vector<uint32_t> pixels = MakePixels(entry->key, entry->paint, size, fromDisk);
    LogCacheNotes();
    // Has to come before the move below, which empties the buffer.
    if (!fromDisk) Store(entry->key, pixels);
    entry->sprite->pixels = std::move(pixels);
}

// Runs on both threads, so it leaves storing and logging to its main-thread callers.
std::vector<uint32_t> SpriteLibrary::MakePixels(const std::string& key, const std::function<std::vector<uint32_t>()>& paint,
                                                size_t size, bool& fromDisk) const {
    fromDisk = false;
    if (cache_ && !key.empty()) {
        // The size must match exactly: a 2 x 3 sprite needs 6 * 4 = 24 bytes. Any other length
        // counts as a miss, and the picture is painted afresh.
        if (auto bytes = cache_->Read(key); bytes && bytes->size() == size * sizeof(uint32_t) && size > 0) {
            std::vector<uint32_t> pixels(size);
            std::memcpy(pixels.data(), bytes->data(), bytes->size());
            fromDisk = true;
            return pixels;
        }
    }
    std::vector<uint32_t> pixels = paint();
    pixels.resize(size);  // a painter that fell short leaves transparent pixels, never a short buffer
    return pixels;
}

void SpriteLibrary::LogCacheNotes() const {
    if (cache_)
        for (const std::string& note : cache_->TakeNotes()) Log::Warn("{}", note);
}

void SpriteLibrary::Store(const std::string& key, const std::vector<uint32_t>& pixels) const {
    if (!cache_ || key.empty() || pixels.empty()) return;
    cache_->Write(key, {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof(uint32_t)});
}

void SpriteLibrary::Prepare(const std::vector<std::string>& names) { Queue(names, false); }

// Everything that reads the sprite map happens before the lock is taken; each job then carries its
// own copy of the key and painter.
void SpriteLibrary::Queue(const std::vector<std::string>& names, bool held) {
    std::vector<Job> jobs;
    for (const std::string& name : names) {
        const Sprite* sprite = Find(name);
        if (!sprite || sprite->painted()) continue;
        Entry& entry = *Lookup(name);
        if (!entry.paint || !entry.anyThread) continue;
        jobs.push_back({name, entry.key, entry.paint, static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height),
                        held ? sprite : nullptr});
    }
    if (jobs.empty()) return;
    std::lock_guard lock(mutex_);
    for (Job& job : jobs) {
        // Asked for again before it was taken in (each show's feed asks for its icons): painted once, and
        // wanted for as long as the plainest request wants it.
        const auto named = [&](const auto& other) { return other.name == job.name; };
        if (auto queued = std::find_if(jobs_.begin(), jobs_.end(), named); queued != jobs_.end()) {
            // With the hold cleared, the job survives the end of that hold. The reverse does not
            // apply: a plain job asked for again by a hold stays plain.
            if (!job.held) queued->held = nullptr;
        } else if (auto done = std::find_if(finished_.begin(), finished_.end(), named); done != finished_.end()) {
            if (!job.held) done->held = false;
        } else {
            jobs_.push_back(std::move(job));
        }
    }
    // A running worker will find the new jobs itself: it clears this flag under the same lock
    // under which it saw the queue empty.
    if (working_) return;
    // Joining under the lock cannot deadlock, since the worker never takes the mutex again after
    // clearing the flag. Assigning over a thread that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();  // it finished its last batch
    working_ = true;
    worker_ = std::thread([this] { Work(); });
}

void SpriteLibrary::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The limit is 4 << 20 = 4194304 bytes, which one 1024 x 1024 picture reaches. It is
            // checked before a job is taken, so the total can overshoot by one picture.
            taken_.wait(lock, [this] { return stop_ || finishedBytes_ < kWaitingBytes; });
            if (jobs_.empty() || stop_) {
                working_ = false;
                return;
            }
            job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
        }
        // Only tests the held pointer for null; the hold count behind it changes on the main
        // thread without a lock.
        Finished done{job.name, {}, false, job.held != nullptr, {}};
        try {  // a picture the worker cannot make is made on the main thread when it is shown
            done.pixels = MakePixels(job.key, job.paint, job.size, done.fromDisk);
        } catch (const std::exception& e) {
            done.pixels.clear();
            done.error = e.what();
        }
        std::lock_guard lock(mutex_);
        finishedBytes_ += done.pixels.size() * sizeof(uint32_t);
        finished_.push_back(std::move(done));
    }
}

// Sprites already painted, or painted only on the main thread, are held too, though Queue skips
// them. A name given twice is counted twice and released twice.
SpriteHold SpriteLibrary::PrepareHeld(const std::vector<std::string>& names) {
    std::vector<const Sprite*> held;
    for (const std::string& name : names)
        if (const Sprite* sprite = Find(name)) held.push_back(sprite);
    SpriteHold hold(std::move(held));
    Queue(names, true);
    return hold;
}

SpriteHold::SpriteHold(std::vector<const Sprite*> sprites) : sprites_(std::move(sprites)) {
    for (const Sprite* sprite : sprites_) ++sprite->holds;
}

SpriteHold::~SpriteHold() { Release(); }

// Gives up its own sprites before taking the others, and empties the source so that its destructor
// does not release them again.
SpriteHold& SpriteHold::operator=(SpriteHold&& other) noexcept {
    if (this != &other) {
        Release();
        sprites_ = std::move(other.sprites_);
        other.sprites_.clear();
    }
    return *this;
}

size_t SpriteHold::bytes() const {
    size_t bytes = 0;
    for (const Sprite* sprite : sprites_) bytes += sprite->pixels.size() * sizeof(uint32_t);
    return bytes;
}

// Frees no pixels itself; they go in a later Tick once the other conditions for trimming are met.
void SpriteHold::Release() {
    for (const Sprite* sprite : sprites_) --sprite->holds;
    sprites_.clear();
}

// Results not yet taken in count as well, so this turns false only after a Tick has collected
// them.
bool SpriteLibrary::preparing() const {
    std::lock_guard lock(mutex_);
    return working_ || !finished_.empty();
}

void SpriteLibrary::Tick(double now) {
    now_ = now;
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        if (!finished_.empty()) {
            // Swapped out so that disk writes and logging below run without the lock and do not
            // stall the worker.
            finished.swap(finished_);
            finishedBytes_ = 0;
            taken_.notify_one();
        }
        // A hold that went takes what was still to be painted for it (home left before its album's pictures).
        std::erase_if(jobs_, [](const Job& job) { return job.held && job.held->holds == 0; });
    }
    LogCacheNotes();
    for (Finished& done : finished) {
        if (!done.error.empty()) {
            Log::Warn("picture \"{}\" was not made ahead ({}); it is made when shown", done.name, done.error);
            continue;
        }
        Entry* entry = Lookup(done.name);
        if (!entry || entry->sprite->painted()) continue;  // painted on the main thread meanwhile
        // Stored even when the hold has gone, so a picture with a key need not be painted again if
        // there is a disk cache.
        if (!done.fromDisk) Store(entry->key, done.pixels);
        if (done.held && entry->sprite->holds == 0) continue;  // its hold went while it was painted
        entry->sprite->pixels = std::move(done.pixels);
        entry->sprite->lastRead = now;
        entry->preparedAt = done.held ? -1 : now;  // held pixels are kept by their hold, not until read
    }
    if (now - lastTrim_ < 1) return;
    lastTrim_ = now;
    for (auto& [name, entry] : sprites_) {
        Sprite& s = *entry.sprite;
        // Prepared at 10 and never read, pixels stay until 30; read at 12, they may go at the
        // first trim after 15. A preparedAt of -1 never qualifies, as read times start at 0.
        const bool awaitingFirstRead = s.lastRead <= entry.preparedAt && now - entry.preparedAt < kPreparedKeepSeconds;
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        if (entry.paint && s.painted() && s.holds == 0 && now - s.lastRead > kKeepSeconds && !awaitingFirstRead)
            std::vector<uint32_t>().swap(s.pixels);
    }
}

}  // namespace stylora
