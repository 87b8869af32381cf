#include "platform/HeapReturn.h"

// Included before the test below: __GLIBC__ is defined by the C library's own headers.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace stylora {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // a fixed value also stops glibc raising it
#endif
}

void ReturnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace stylora
