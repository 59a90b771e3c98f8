/*
 * Stores the address in memory before touching the file, so a failed write costs only a log entry.
 */
#include "platform/system/RecordingUrlOpener.h"

#include <fstream>

#include "platform/base/Log.h"

namespace platform {

RecordingUrlOpener::RecordingUrlOpener(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

void RecordingUrlOpener::Open(std::string_view url) {
    opened_.emplace_back(url);
    Log::Info("not opening {}: recorded instead (opened only by a release build with a window)", url);
    if (!file_) return;
    std::ofstream out(*file_, std::ios::app);
    // The flush forces the write now, so the check below sees its failure.
    out << url << '\n' << std::flush;
    if (!out) Log::Error("cannot record opened address in {}", file_->string());
}

}  // namespace platform
