/*
 * Sets malloc's mmap threshold to 4 MiB where malloc.h offers it.
 */
#include "start_memory.h"

#include <malloc.h>

namespace abitur {

void keepLargeBlocksOnHeap() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargestHeapBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace abitur
