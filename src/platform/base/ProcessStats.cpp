/*
 * Reads the process's age from a steady clock, its resident memory from Linux's /proc, and sets
 * two glibc allocator options that compile to nothing elsewhere.
 */
#include "platform/base/ProcessStats.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <fstream>

namespace platform {
namespace {

const auto g_processStart = std::chrono::steady_clock::now();

}  // namespace

double SecondsSinceProcessStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

std::size_t ResidentBytes() {
    // statm: total pages, then resident pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    // The kernel counts in pages: 2560 resident pages of 4096 bytes make 10485760 bytes.
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    // Blocks from 1 MiB up get a mapping of their own.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ShareHeapArenas() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace platform
