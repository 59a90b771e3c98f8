// AnalyticsLog: where the SDK's level events go, DATA_DIR/analytics.jsonl.
//
// One JSON object per line, appended and flushed per event:
//   {"event":"level_started","level":7}
//   {"event":"level_completed","level":7,"result":42}
//   {"event":"level_failed","level":7,"result":12}
// A run that died in the middle of a line leaves it torn; the next run
// starts its first event on a fresh line, so the torn line is the only one
// a reader must skip and every later line reads. A file that cannot be
// written is reported once and play goes on.
//
// Depends on: LevelAnalytics, Log, nlohmann-json. Main thread only.
#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/sdk/LevelAnalytics.h"

namespace platform {

class AnalyticsLog : public LevelAnalytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit AnalyticsLog(std::filesystem::path file);

    void LevelStarted(int level) override;
    void LevelCompleted(int level, int result) override;
    void LevelFailed(int level, int result) override;

private:
    void Append(const nlohmann::json& event);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failureReported_ = false;
};

}  // namespace platform
