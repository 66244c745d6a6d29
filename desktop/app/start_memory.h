// How the program takes its memory while the window starts.
#pragma once

namespace abitur {

// Has large blocks come from the heap like small ones. glibc otherwise maps each block above
// 128 KiB on its own and unmaps it when it is freed, so the memory after it is mapped fresh
// again; at start-up every page touched for the first time costs a page fault. The largest
// block the window takes is the buffer its pictures are decoded into (340 KiB); from the heap,
// what follows it uses that memory again. Precondition: called before any thread exists.
void keepLargeBlocksOnHeap();

}  // namespace abitur
