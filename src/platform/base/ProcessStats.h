// ProcessStats: how long this process has run and how much memory it holds,
// for the start-up and memory figures the log reports and bench/ reads.
#pragma once

#include <cstddef>

namespace platform {

// Seconds since the process started, counted from static initialisation
// (before main()), so start-up figures include everything the process did.
double SecondsSinceProcessStart();

// The resident set size in bytes (0 where the system does not tell).
std::size_t ResidentBytes();

}  // namespace platform
