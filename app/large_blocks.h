#pragma once
// The board pictures come and go as the host flips through the boards; each is a block of
// 10 to 20 MB. glibc's allocator raises its threshold for mapping blocks of their own each time
// such a block is freed, after which the next pictures come from the heap and their pages stay
// with the process when they go. Fixing the threshold gives every large block back at once.

namespace pelunda {

// Call once, first thing in main.
void ReturnLargeBlocksToTheSystem();

}  // namespace pelunda
