#include "platform/HeapReturn.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace stylora {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 << 10);  // a fixed value also stops glibc raising it
#endif
}

void ReturnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace stylora
