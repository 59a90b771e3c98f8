/*
 * Turns each level event into one JSON line and appends it to a file that is opened at the first
 * event. The event methods differ just in the fields they pass; Append does the opening, writing
 * and error reporting.
 */
#include "platform/sdk/AnalyticsLog.h"

#include <system_error>

#include "platform/base/Log.h"

namespace platform {
namespace {

// The file ends in the middle of a line: an earlier run stopped while writing.
bool EndsTorn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // A missing or empty file has no last line to be torn.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsLog::LevelStarted(int level) { Append({{"event", "level_started"}, {"level", level}}); }

void AnalyticsLog::LevelCompleted(int level, int result) {
    Append({{"event", "level_completed"}, {"level", level}, {"result", result}});
}

void AnalyticsLog::LevelFailed(int level, int result) {
    Append({{"event", "level_failed"}, {"level", level}, {"result", result}});
}

void AnalyticsLog::Append(const nlohmann::json& event) {
    // If opening failed, the next event tries again.
    if (!out_.is_open()) {
        const bool torn = EndsTorn(file_);
        out_.open(file_, std::ios::app | std::ios::binary);
        if (torn) {
            Log::Warning("analytics: the last line of {} was cut off by an earlier run; it is left as it is",
                         file_.string());
            out_ << '\n';
        }
    }
    out_ << event.dump() << '\n' << std::flush;
    // The flush above brings write errors to light here; the flag limits the log to one message.
    if (!out_ && !failureReported_) {
        failureReported_ = true;
        Log::Error("analytics: cannot write {}", file_.string());
    }
}

}  // namespace platform
