/*
 * Replaces the program's global operator new and delete with malloc-based versions that keep a
 * running total of the bytes held.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_inUse{0};

void* Allocate(std::size_t size) {
    // A zero-byte request asks for one byte, since malloc(0) may return null and would look like
    // exhausted memory.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    // The usable size is counted rather than the requested one: Free has only the block to go by
    // and must subtract the same number.
    g_inUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void Free(void* block) noexcept {
    if (!block) return;
    g_inUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }

namespace contenttest {

std::size_t HeapBytesInUse() { return g_inUse.load(); }

}  // namespace contenttest
