#pragma once
// Counts the heap blocks handed out while counting is on, for the heap-per-frame figure.
// Linking alloc_count.cpp replaces the global operator new and delete of the binary and
// interposes malloc and its kin (glibc), so QImage pixel buffers, which Qt takes from malloc,
// are counted as well as C++ objects.

#include <cstddef>

namespace pelunda::bench {

struct HeapCount {
    std::size_t allocations = 0;
    std::size_t bytes = 0;
    std::size_t largest = 0;  // the largest single block
};

// Starts counting from zero (this thread and every other).
void StartHeapCount();
// Holds and resumes the count, for work between the frames that is not theirs.
void PauseHeapCount();
void ResumeHeapCount();
// Stops counting and returns what was allocated while counting.
HeapCount StopHeapCount();

}  // namespace pelunda::bench
