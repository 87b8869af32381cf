// Counts the process's malloc, calloc and realloc calls, handing each to the
// C library's own allocator. Loaded ahead of the C library (LD_PRELOAD, or
// linked in), its definitions are the ones every library's calls reach.
#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);

namespace {
std::atomic<long long> g_calls{0};
}

__attribute__((visibility("default"))) long long stylora_malloc_calls() noexcept { return g_calls.load(std::memory_order_relaxed); }

__attribute__((visibility("default"))) void* malloc(size_t size) noexcept {
    g_calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

__attribute__((visibility("default"))) void* calloc(size_t count, size_t size) noexcept {
    g_calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

__attribute__((visibility("default"))) void* realloc(void* p, size_t size) noexcept {
    g_calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
