/*
 * Replaces the C allocation functions and operator new and delete for the whole program, counting
 * requests between start and stop and passing them to glibc. The operators call the __libc
 * functions directly and not malloc, so one new is counted once. Figures are sizes asked for, and
 * frees subtract nothing, so the byte total is not the memory in use. The counters are shared by
 * all threads.
 */
#include "alloc_count.h"

#include <atomic>
#include <cerrno>
#include <new>

// glibc's own allocator, under the names it exports for allocators that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace pelunda::bench {
namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};
std::atomic<std::size_t> largest{0};

// Runs inside malloc, so it must not allocate, or it would call itself without end.
void Note(std::size_t size) {
    if (!counting.load(std::memory_order_relaxed))
        return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen. If size is 64, seen is 48 and another thread stores 96
    // first, the retry finds 64 below 96 and stops.
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
}

void* NewBlock(std::size_t size) {
    // operator new must return a real block even for size 0, so 1 byte is requested while 0 is
    // counted.
    void* block = __libc_malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    Note(size);
    return block;
}

void* NewAlignedBlock(std::size_t size, std::align_val_t alignment) {
    void* block = __libc_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    Note(size);
    return block;
}

}  // namespace

// Clears the totals before switching on, so nothing counted is wiped; ResumeHeapCount switches on
// and keeps them.
void StartHeapCount() {
    allocations = 0;
    bytes = 0;
    largest = 0;
    counting = true;
}

void PauseHeapCount() {
    counting = false;
}
void ResumeHeapCount() {
    counting = true;
}

// A thread already past the check in Note can still add after the switch, so exact totals need
// other threads idle.
HeapCount StopHeapCount() {
    counting = false;
    return HeapCount{allocations.load(), bytes.load(), largest.load()};
}

}  // namespace pelunda::bench

using pelunda::bench::NewAlignedBlock;
using pelunda::bench::NewBlock;
using pelunda::bench::Note;

extern "C" {
void* malloc(std::size_t size) {
    Note(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Note(count * size);
    return __libc_calloc(count, size);
}
// Counts the full new size, not the growth: going from 100 to 150 bytes adds 150.
void* realloc(void* block, std::size_t size) {
    Note(size);
    return __libc_realloc(block, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Note(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Note(size);
    return __libc_memalign(alignment, size);
}
// Reports failure by its return value and leaves *out untouched then.
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Note(size);
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr)
        return ENOMEM;
    *out = block;
    return 0;
}
void free(void* block) {
    __libc_free(block);
}
}

void* operator new(std::size_t size) {
    return NewBlock(size);
}
void* operator new[](std::size_t size) {
    return NewBlock(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Note(size);
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Note(size);
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return NewAlignedBlock(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return NewAlignedBlock(size, alignment);
}
void operator delete(void* block) noexcept {
    __libc_free(block);
}
void operator delete[](void* block) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    __libc_free(block);
}
// glibc frees memalign blocks with the plain free, so the alignment is not needed.
void operator delete(void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
