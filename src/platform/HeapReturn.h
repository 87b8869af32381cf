#pragma once

namespace stylora {

// Pictures (frames, composed copies, photos) are large and come and go with
// the screen. glibc raises its mmap threshold after the first large block is
// freed, and later pictures then live in the heap, where the memory they
// leave is kept by the process (as is what a worker thread's arena held).

// Gives every block of 256 kB or more a mapping of its own, returned to the
// system when freed. Call once, at start, before the first picture.
void KeepLargeBlocksApart();

// Hands the heap's free pages, in every arena, back to the system. A few
// milliseconds at most: call it where the game changes screens anyway.
void ReturnFreedHeap();

}  // namespace stylora
