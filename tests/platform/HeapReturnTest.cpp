#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HeapReturn.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace stylora {
namespace {

// Under the address sanitizer malloc is the sanitizer's, which these calls do not steer.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Through a pointer the compiler cannot see through, so no allocation is left out.
void* (*volatile allocate)(size_t) = std::malloc;

size_t MappedBytes() { return mallinfo2().hblkhd; }

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// glibc raises its mmap threshold to the size of the large block last freed:
// a whole-screen picture freed would put the next backdrops in the heap, where
// what they leave stays with the process.
TEST(HeapReturn, LargeBlocksKeepMappingsOfTheirOwnAfterALargerOneIsFreed) {
    KeepLargeBlocksApart();
    void* screen = allocate(16 << 20);
    std::memset(screen, 1, 16 << 20);
    std::free(screen);
    const size_t before = MappedBytes();
    void* backdrop = allocate(2 << 20);
    EXPECT_GE(MappedBytes(), before + (2 << 20)) << "a 2 MB block went into the heap";
    std::free(backdrop);
}

TEST(HeapReturn, FreedHeapPagesGoBackToTheSystem) {
    constexpr size_t kBlock = 64 << 10, kBlocks = 256;  // 16 MB of blocks below the mmap threshold
    std::vector<void*> blocks;
    for (size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(allocate(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    // Every 16th block stays, so what is freed lies between blocks in use,
    // never at the heap's top, which glibc trims by itself.
    for (size_t i = 0; i < kBlocks; ++i)
        if (i % 16 != 15) std::free(blocks[i]);
    const size_t freed = ResidentBytes();
    ReturnFreedHeap();
    EXPECT_LE(ResidentBytes() + 12 * (1 << 20), freed) << "the freed blocks' pages stayed";
    for (size_t i = 15; i < kBlocks; i += 16) std::free(blocks[i]);
}
#endif

}  // namespace
}  // namespace stylora
