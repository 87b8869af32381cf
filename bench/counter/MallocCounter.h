#pragma once
// Every malloc, calloc and realloc of the process, counted: the C++ heap, SDL,
// Cairo, fontconfig and every other library alike. The counting library
// (stylora_malloc_counter) puts itself in front of the C library's allocator,
// linked in or through LD_PRELOAD; without it the count stays unknown.
#include <dlfcn.h>

#include <cstdlib>

namespace stylora::counter {

// The calls so far, or -1 when the counting library is not in front of malloc
// (not loaded, or a sanitizer's allocator came first).
inline long long MallocCalls() {
    using Calls = long long (*)();
    static const auto calls = reinterpret_cast<Calls>(dlsym(RTLD_DEFAULT, "stylora_malloc_calls"));
    if (!calls) return -1;
    static const bool counting = [] {
        const long long before = calls();
        void* volatile probe = malloc(24);
        free(probe);
        return calls() > before;
    }();
    return counting ? calls() : -1;
}

}  // namespace stylora::counter
