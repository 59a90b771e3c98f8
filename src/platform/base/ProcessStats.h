// ProcessStats: how long this process has run and how much memory it holds,
// for the start-up and memory figures the log reports and bench/ reads, and
// the two allocator settings that keep that memory from creeping up.
#pragma once

#include <cstddef>

namespace platform {

// Seconds since the process started, counted from static initialisation
// (before main()), so start-up figures include everything the process did.
double SecondsSinceProcessStart();

// The resident set size in bytes (0 where the system does not tell).
std::size_t ResidentBytes();

// Decoded art comes and goes in blocks of megabytes, one stage after the
// other. The C library would otherwise raise its mapping threshold after the
// first such block is freed and keep every later one in a heap that only
// grows; with a fixed threshold each goes back to the system when freed.
// Called once, before the content workers start.
void KeepLargeBlocksMapped();

// Each content worker would otherwise get a heap arena of its own, whose
// freed scraps stay resident: with a dozen workers that cost up to 15 MiB
// over a run, varying with which thread decoded what. Two arenas keep the
// main thread and the workers apart. Called once, before any thread starts.
void ShareHeapArenas();

}  // namespace platform
