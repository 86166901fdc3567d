#include "app/large_blocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelunda {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // Blocks from 1 MiB up are mapped on their own and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace pelunda
