#include "platform/base/ProcessStats.h"

#include <unistd.h>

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
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace platform
