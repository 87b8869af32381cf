/*
 * Tests the on-disk picture store and the sprite library above it, using real files in a temporary
 * folder. A library plans a sprite by name, then gets its pixels from the disk entry under the
 * plan's key or by painting them, either on the spot when they are read or ahead of time on a
 * worker thread. What the worker finishes is taken in only by Tick, so tests that prepare pictures
 * tick until preparing() is false. Counting the paintings tells a picture read back from disk from
 * one made again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/DiskCache.h"
#include "platform/Sprite.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

class DiskCacheTest : public ::testing::Test {
protected:
    // The process id and a counter keep test programs and fixtures running side by side out of
    // each other's folders; the removal clears what an earlier process with the same id may have
    // left. The store sits one level down, in "cache", so that tests can put other folders and
    // links beside it.
    DiskCacheTest() {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() / ("stylora-cache-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir_);
        cache_ = std::make_shared<const DiskCache>(dir_ / "cache");
    }
    ~DiskCacheTest() override { fs::remove_all(dir_); }

    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    // Reads the raw file, past the store's own checks; a missing file gives an empty string.
    std::string FileOf(std::string_view key) const {
        std::ifstream in(cache_->PathOf(key), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Truncating matters when the new content is shorter than the old. The temporary stream closes
    // at the end of the statement, so the bytes are in the file before the next Read.
    void Overwrite(std::string_view key, const std::string& bytes) const {
        std::ofstream(cache_->PathOf(key), std::ios::binary | std::ios::trunc) << bytes;
    }

    // A library of one planned 4 x 2 sprite that counts its paintings.
    std::unique_ptr<SpriteLibrary> Library(int& paintings) const {
        // Each call gives a library with nothing in memory but the same disk store, so a second
        // call stands for a second launch of the game. The count is held by reference: it must
        // outlive the library, and it can run on across several of them.
        auto library = std::make_unique<SpriteLibrary>();
        library->SetDiskCache(cache_);
        library->SetGenerator([&paintings](std::string_view name, SpriteLibrary::Plan& plan) {
            if (name != "dot") return false;
            plan.sprite.width = 4, plan.sprite.height = 2;
            // This is the name of the disk entry, separate from the sprite's name: tests that
            // damage the file look for "dot v1", not "dot".
            plan.key = "dot v1";
            plan.paint = [&paintings] {
                ++paintings;
                return std::vector<uint32_t>(8, 0xff0000ff);
            };
            return true;
        });
        return library;
    }

    fs::path dir_;
    std::shared_ptr<const DiskCache> cache_;

    // 1 x 1 pictures of any name; the one named "first" is painted only once FinishAll opens the gate.
    struct GatedLibrary {
        // The generator and the paint function keep a pointer to this object, so it must stay
        // where it was built.
        explicit GatedLibrary(std::shared_ptr<const DiskCache> cache) {
            library.SetDiskCache(std::move(cache));
            library.SetGenerator([this](std::string_view name, SpriteLibrary::Plan& plan) {
                plan.sprite.width = plan.sprite.height = 1;
                plan.key = std::string(name);
                // The comparison is made now and kept as a bool, so the paint function does not
                // hold on to a view of a name that may be gone when the worker runs it.
                plan.paint = [this, first = name == "first"] {
                    if (first) started = true;
                    while (first && !open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ++paintings;
                    return std::vector<uint32_t>{0xffffffff};
                };
                return true;
            });
        }
        // Runs before the members are destroyed, so a worker still waiting at the gate can finish
        // and the library can stop it, even when a test ends early.
        ~GatedLibrary() { open = true; }
        void WaitForTheFirst() {
            // Gives up after 10000 sleeps of 1 ms, at least ten seconds, so a worker that never
            // starts fails the test instead of hanging it.
            for (int waited = 0; !started && waited < 10000; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            EXPECT_TRUE(started) << "the worker never began";
        }
        void FinishAll() {
            open = true;
            while (library.preparing()) library.Tick(0);
        }
        std::atomic<bool> started{false}, open{false};
        std::atomic<int> paintings{0};
        SpriteLibrary library;  // last: its worker stops before the gate goes
    };
};

TEST_F(DiskCacheTest, KeepsWholeEntriesAndRefusesDamagedForeignOrHalfWrittenOnes) {
    cache_->Write("key one", Bytes("pixels of one"));
    ASSERT_EQ(cache_->Read("key one"), Bytes("pixels of one"));
    EXPECT_EQ(cache_->Read("key two"), std::nullopt);
    for (auto& entry : fs::directory_iterator(dir_ / "cache"))
        EXPECT_EQ(entry.path().extension(), ".bin") << "no temporary file is left behind";

    const std::string good = FileOf("key one");
    cache_->Write("key two", Bytes("pixels of two"));
    // A sound entry in itself, but made for another key: put in the first key's place, it can be
    // refused only if the entry is checked against the key asked for.
    const std::string other = FileOf("key two");
    struct Case {
        const char* what;
        std::string file;
    };
    std::string flipped = good;
    flipped[flipped.size() - 12] ^= 0x40;  // inside the payload
    std::string foreignMagic = good;
    foreignMagic[0] = 'X';
    const Case cases[] = {{"a flipped byte", flipped},
                          {"half written", good.substr(0, good.size() / 2)},
                          {"empty", ""},
                          {"another key's entry", other},
                          {"not ours", foreignMagic},
                          {"longer than it says", good + "tail"}};
    for (const Case& c : cases) {
        // The whole file is laid down again for each case, so nothing the previous refusal did to
        // it carries over.
        Overwrite("key one", c.file);
        EXPECT_EQ(cache_->Read("key one"), std::nullopt) << c.what;
    }
}

TEST_F(DiskCacheTest, ADamagedPictureIsMadeAgainAndTheEntryMended) {
    int paintings = 0;
    EXPECT_EQ(Library(paintings)->Get("dot").Pixels().size(), 8u);
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(Library(paintings)->Get("dot").Pixels()[0], 0xff0000ffu) << "read back from the disk";
    EXPECT_EQ(paintings, 1);

    std::string file = FileOf("dot v1");
    // One flipped bit is enough: the size and everything else in the file still fit.
    file[file.size() - 9] ^= 0x01;  // the last pixel
    Overwrite("dot v1", file);
    EXPECT_EQ(Library(paintings)->Get("dot").Pixels(), std::vector<uint32_t>(8, 0xff0000ff));
    EXPECT_EQ(paintings, 2) << "the damaged entry was not trusted";
    EXPECT_EQ(Library(paintings)->Get("dot").Pixels()[7], 0xff0000ffu);
    EXPECT_EQ(paintings, 2) << "and it was written again whole";
}

TEST_F(DiskCacheTest, GamesWritingTheSameEntriesTogetherOnlySeeWholeOnes) {
    const std::vector<uint8_t> a(40000, 0xaa), b(40000, 0xbb);
    // Set on the reader's thread, hence atomic. A read that finds no entry is let pass while the
    // writers run; only a mixture of the two contents counts as torn. After the joins an entry
    // must be there.
    std::atomic<bool> torn{false};
    auto writer = [&](const std::vector<uint8_t>& bytes) {
        for (int i = 0; i < 100; ++i) cache_->Write("shared", bytes);
    };
    std::thread first(writer, a), second(writer, b);
    std::thread reader([&] {
        for (int i = 0; i < 300; ++i)
            if (auto got = cache_->Read("shared"); got && *got != a && *got != b) torn = true;
    });
    first.join(), second.join(), reader.join();
    EXPECT_FALSE(torn);
    auto last = cache_->Read("shared");
    ASSERT_TRUE(last);
    EXPECT_TRUE(*last == a || *last == b);
}

TEST_F(DiskCacheTest, PlannedPicturesArePaintedWhenReadAndLetGoWhenUnread) {
    int paintings = 0;
    auto library = Library(paintings);
    // With no disk behind the library, pixels that were let go can come back only by painting,
    // which is what makes the second count below exact.
    library->SetDiskCache(nullptr);
    const Sprite& dot = library->Get("dot");
    EXPECT_EQ(dot.width, 4);
    EXPECT_FALSE(dot.painted()) << "asking for a name paints nothing";
    EXPECT_EQ(paintings, 0);
    library->Tick(1);
    EXPECT_EQ(dot.Pixels().size(), 8u);
    // Tick takes the time itself, not a step. The pixels were read at 1, so here they have been
    // unread for half the keeping time, and at the next tick for the whole of it plus one second.
    library->Tick(1 + SpriteLibrary::kKeepSeconds / 2);
    EXPECT_TRUE(dot.painted());
    library->Tick(2 + SpriteLibrary::kKeepSeconds);
    EXPECT_FALSE(dot.painted()) << "unread for a while";
    EXPECT_EQ(dot.Pixels().size(), 8u);
    EXPECT_EQ(paintings, 2);

    // The last four numbers are edges, not a size: x from 2 to 4 and y from 0 to 2 give a width of
    // 2 and 2 x 2 = 4 pixels.
    const Sprite* half = library->CutOut(dot, "dot#right", 2, 0, 4, 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 2);
    EXPECT_EQ(half->Pixels(), std::vector<uint32_t>(4, 0xff0000ff));
}

TEST_F(DiskCacheTest, PreparedPicturesArriveFromTheWorkerAtATick) {
    int paintings = 0;
    auto library = Library(paintings);
    // The generator refuses "nothing"; the unknown name must neither keep preparing() true nor
    // count as a painting.
    library->Prepare({"dot", "nothing"});
    while (library->preparing()) library->Tick(0);
    EXPECT_TRUE(library->Get("dot").painted());
    EXPECT_EQ(paintings, 1);
    // 4 x 2 pixels of 4 bytes each.
    EXPECT_EQ(library->paintedBytes(), 32u);
}

// The loading bar lasts longer than pixels unread are kept: what was made
// ahead for the stage waits for its first reading, and then goes as any other.
TEST_F(DiskCacheTest, PreparedPicturesWaitForTheirFirstReadingThenGoWhenUnread) {
    int paintings = 0;
    auto library = Library(paintings);
    library->Prepare({"dot"});
    while (library->preparing()) library->Tick(0.5);
    const Sprite& dot = library->Get("dot");
    // Longer than the keeping time has passed, but nobody has read the pixels yet; painted() only
    // looks and is no reading. The Pixels() call below is the first one and starts the clock, so
    // the last tick comes a keeping time plus one second after it.
    library->Tick(0.5 + SpriteLibrary::kKeepSeconds + 2);
    ASSERT_TRUE(dot.painted()) << "let go before the screen it was made for showed";
    EXPECT_EQ(dot.Pixels().size(), 8u);
    EXPECT_EQ(paintings, 1);
    library->Tick(0.5 + SpriteLibrary::kKeepSeconds * 2 + 3);
    EXPECT_FALSE(dot.painted()) << "read once, then unread for longer than pixels are kept";
}

TEST_F(DiskCacheTest, HeldPicturesAreKeptUnreadUntilTheirHoldGoes) {
    int paintings = 0;
    auto library = Library(paintings);
    const Sprite& dot = library->Get("dot");
    {
        SpriteHold hold = library->PrepareHeld({"dot", "nothing"});
        EXPECT_EQ(hold.size(), 1u) << "an unknown name holds nothing";
        while (library->preparing()) library->Tick(0);
        // The hold must move over whole: were the emptied one still counted, dot.holds would not
        // be 1 here, or not 0 after the block.
        SpriteHold moved = std::move(hold);
        library->Tick(10 * SpriteLibrary::kKeepSeconds);
        EXPECT_TRUE(dot.painted()) << "held, though unread";
        EXPECT_EQ(dot.holds, 1);
    }
    EXPECT_EQ(dot.holds, 0);
    library->Tick(20 * SpriteLibrary::kKeepSeconds);
    EXPECT_FALSE(dot.painted()) << "let go once the hold went";
    EXPECT_EQ(paintings, 1);

    // A picture redrawn in place keeps its holds, so their end does not take one too many.
    SpriteHold again = library->PrepareHeld({"dot"});
    // Adding a sprite under a known name replaces its content where it stands, so the reference
    // taken earlier stays good and shows the new picture's holds.
    library->Add(Sprite{.name = "dot", .width = 1, .height = 1, .pixels = {0xffffffff}});
    EXPECT_EQ(dot.holds, 1);
    // Assigning an empty hold gives up the old one at once, without waiting for the end of the
    // scope.
    again = SpriteHold();
    EXPECT_EQ(dot.holds, 0);
}

// Home holds the album's first pictures while it waits: leaving it must not
// carry them into the game, neither those painted nor those still to paint.
TEST_F(DiskCacheTest, WhatAHoldWasMadeForGoesWithIt) {
    int paintings = 0;
    auto library = Library(paintings);
    const Sprite& dot = library->Get("dot");
    // The returned hold is a temporary, destroyed at the end of this statement, before any tick
    // can take the picture in.
    library->PrepareHeld({"dot"});  // the hold ends at once: nothing waits for the picture
    while (library->preparing()) library->Tick(0);
    EXPECT_FALSE(dot.painted()) << "taken in for a hold that had gone";
    {
        SpriteHold hold = library->PrepareHeld({"dot"});
        while (library->preparing()) library->Tick(0);
        ASSERT_TRUE(dot.painted());
    }
    library->Tick(SpriteLibrary::kKeepSeconds + 1);
    EXPECT_FALSE(dot.painted()) << "kept for a first reading once its hold went";

    // The worker is on the first of three pictures when the hold goes.
    GatedLibrary gated(cache_);
    gated.library.PrepareHeld({"first", "second", "third"});
    gated.WaitForTheFirst();
    // Ticks while the worker is still shut inside the first painting, so the library has met the
    // end of the hold before the gate opens. A painting already begun is finished, which is why
    // the count is 1, not 0.
    gated.library.Tick(0);
    gated.FinishAll();
    EXPECT_EQ(gated.paintings, 1) << "painted for a hold that had gone";
    EXPECT_EQ(gated.library.paintedCount(), 0);
    EXPECT_TRUE(cache_->Read("first").has_value()) << "what was painted is kept on disk for the next time";
}

TEST_F(DiskCacheTest, APictureAskedForAgainBeforeItIsPaintedIsPaintedOnce) {
    // With no disk store, no painting can be replaced by a stored entry, so the count shows every
    // time the worker did the work.
    GatedLibrary gated(nullptr);
    gated.library.Prepare({"first"});
    gated.WaitForTheFirst();
    gated.library.PrepareHeld({"second", "third"});  // its hold goes at once
    // The plain request has to outlive the hold that asked for "second" before it, while "third",
    // wanted by nobody else, is dropped. Asking for "second" once more below must not queue it
    // twice.
    gated.library.Prepare({"second", "first"});
    gated.library.Prepare({"second"});
    gated.library.Tick(0);
    gated.FinishAll();
    EXPECT_EQ(gated.paintings, 3) << "first (twice: asked again while it was being painted) and second, once";
    EXPECT_TRUE(gated.library.Get("second").painted()) << "asked for by a hold that went, and plainly";
    EXPECT_FALSE(gated.library.Get("third").painted());
}

// A photo painted on the spot makes a long frame, with no tick to take in what the worker paints meanwhile.
TEST_F(DiskCacheTest, TheWorkerWaitsForItsPicturesToBeTakenIn) {
    constexpr int kSide = 128, kPictures = 100;  // 64 kB each, 6.4 MB in all
    // Declared before the library, so it is destroyed after it and the worker never counts into a
    // dead variable.
    std::atomic<int> paintings{0};
    SpriteLibrary library;
    library.SetGenerator([&](std::string_view, SpriteLibrary::Plan& plan) {
        plan.sprite.width = plan.sprite.height = kSide;
        plan.paint = [&] {
            ++paintings;
            return std::vector<uint32_t>(kSide * kSide, 0xffffffff);
        };
        return true;
    });
    std::vector<std::string> names;
    for (int i = 0; i < kPictures; ++i) names.push_back("picture " + std::to_string(i));
    library.Prepare(names);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // far longer than painting them all takes
    // No tick has run yet, so everything painted so far is still waiting to be taken in.
    const size_t waiting = static_cast<size_t>(paintings) * kSide * kSide * sizeof(uint32_t);
    // One picture over the limit is allowed, since the painting that crosses it is completed
    // before the worker stops.
    EXPECT_LE(waiting, SpriteLibrary::kWaitingBytes + kSide * kSide * sizeof(uint32_t)) << paintings << " painted untaken";
    while (library.preparing()) library.Tick(0);
    EXPECT_EQ(library.paintedCount(), kPictures);
}

TEST_F(DiskCacheTest, TheFolderIsTheUsersAloneAndOtherVersionsEntriesGoAtStart) {
    const fs::path dir = dir_ / "cache";
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all) << "made private";
    cache_->Write("kept", Bytes("mine"));
    const fs::path ours = cache_->PathOf("kept");
    // Only the first eight characters of the name change; the rest stays that of a real entry.
    const std::string otherVersion = "00000000" + ours.filename().string().substr(8);
    const std::string theirs[] = {otherVersion, "0123456789abcdef.bin", "0123456789abcdef.bin.tmp.77.0"};
    const std::string unrelated[] = {"notes.txt", "photo.bin", "0123456789abcdef.png", ours.filename().string() + ".aside"};
    for (const auto& name : theirs) std::ofstream(dir / name) << "old";
    for (const auto& name : unrelated) std::ofstream(dir / name) << "someone's";
    // Opens the folder to everyone, so that the check after reopening shows the rights being put
    // back on a folder that already exists, not just set on a new one.
    fs::permissions(dir, fs::perms::all);
    const DiskCache reopened(dir);
    EXPECT_TRUE(reopened.usable());
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all) << "made private again";
    for (const auto& name : theirs) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : unrelated) EXPECT_TRUE(fs::exists(dir / name)) << "only the cache's own names go: " << name;
    EXPECT_EQ(reopened.Read("kept"), Bytes("mine"));

    fs::create_directory_symlink(dir, dir_ / "link");
    const DiskCache throughALink(dir_ / "link");
    EXPECT_FALSE(throughALink.usable());
    throughALink.Write("new", Bytes("x"));
    // Looks in the real folder, because a write that went through the link would have landed
    // there.
    EXPECT_FALSE(fs::exists(dir / throughALink.PathOf("new").filename()));
}

TEST_F(DiskCacheTest, PastItsCapTheLeastRecentlyUsedEntriesGo) {
    const fs::path dir = dir_ / "small";
    const std::vector<uint8_t> bytes(30000, 7);
    {
        // Three entries of 30 000 bytes fit under the cap and a fourth does not. The loop below
        // dates a, b and c 4, 3 and 2 hours back; reading "a" makes it recent, which leaves "b"
        // the oldest, and dropping that one alone is enough.
        const DiskCache cache(dir, 100000);
        for (const char* key : {"a", "b", "c"}) cache.Write(key, bytes);
        // Written long ago, in this order; "a" read since, which marks it used now.
        int age = 4;
        for (const char* key : {"a", "b", "c"})
            fs::last_write_time(cache.PathOf(key), fs::file_time_type::clock::now() - std::chrono::hours(age--));
        ASSERT_TRUE(cache.Read("a"));
        cache.Write("d", bytes);  // 120 000 bytes: past the cap
        EXPECT_TRUE(cache.Read("a"));
        EXPECT_FALSE(cache.Read("b")) << "the least recently used";
        EXPECT_TRUE(cache.Read("d"));
    }
    // The large cap lets all four be added without any going, so seven entries, some 210 000
    // bytes, await the next opening.
    for (const char* key : {"e", "f", "g", "h"}) DiskCache(dir, 1000000).Write(key, bytes);
    const DiskCache smaller(dir, 50000);  // at start too
    int left = 0;
    for (const char* key : {"a", "c", "d", "e", "f", "g", "h"}) left += smaller.Read(key).has_value();
    // Under 50 000 bytes one entry of 30 000 fits and two do not.
    EXPECT_EQ(left, 1);
}

TEST_F(DiskCacheTest, AnythingButAFittingFileInAnEntrysPlaceIsSetAsideAndMadeAgain) {
    // Each of these would hurt a plain open and read: a pipe blocks until someone writes to it,
    // the sparse file claims 64 GiB, and /dev/zero never ends.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a huge sparse file", [](const fs::path& p) { std::ofstream(p).close(), fs::resize_file(p, 64ull << 30); }},
        {"a link", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int paintings = 0;
        const fs::path entry = cache_->PathOf("dot v1");
        c.make(entry);
        auto library = Library(paintings);
        library->Prepare({"dot"});
        while (library->preparing()) library->Tick(0);
        EXPECT_EQ(library->Get("dot").Pixels(), std::vector<uint32_t>(8, 0xff0000ff)) << "painted";
        // symlink_status looks at the entry itself, so a link left in place would show as a link
        // and not as what it points to.
        EXPECT_EQ(fs::symlink_status(entry).type(), fs::file_type::regular) << "and kept again";
        EXPECT_EQ(cache_->Read("dot v1")->size(), 32u);
        fs::remove_all(entry);
        // Whatever was moved out of the way carries this ending; both names are cleared so the
        // next case starts with neither. Removing a path that is not there is no error, and
        // removing a link leaves its target alone.
        fs::remove_all(entry.string() + ".aside");
    }
}

}  // namespace
}  // namespace stylora
