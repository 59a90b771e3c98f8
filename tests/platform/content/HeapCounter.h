// HeapCounter: the bytes this test program holds from operator new right now,
// on every thread. Exact where the allocator's own statistics are not: those
// count the blocks a thread keeps cached for reuse as still in use.
#pragma once

#include <cstddef>

namespace contenttest {

std::size_t HeapBytesInUse();

}  // namespace contenttest
