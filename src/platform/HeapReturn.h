#pragma once

namespace stylora {

// Pictures (frames, composed copies, photos) are large and come and go with
// the screen. glibc raises its mmap threshold after the first large block is
// freed, and later pictures then live in the heap, where the memory they
// leave is kept by the process (as is what a worker thread's arena held).

// Gives every block of 1 MB or more (backdrops, whole-screen copies, frames)
// a mapping of its own, returned to the system when freed. Smaller pictures
// stay in the heap, whose pages a new screen reuses without faulting them in
// anew (a 256 kB threshold made the first frame of a scene 5 to 7 ms longer).
// Call once, at start, before the first picture.
void KeepLargeBlocksApart();

// Hands the heap's free pages, in every arena, back to the system. A few
// milliseconds at most: call it where the game changes screens anyway.
void ReturnFreedHeap();

}  // namespace stylora
