// FrameRecorder: a plain text file of what a headless run did that has no
// picture, one line per event, each line starting with the frame it
// happened in ("412 Game Sounds play win", "412 light").
//
// Tests read these files to check what a player would have heard or felt.
// Lines are appended and flushed one by one, so a run that ends abruptly
// keeps everything recorded before.
//
//   FrameRecorder sounds(dataDir / "sound_log.txt", [&clock] { return clock.FrameCount() - 1; });
//   sounds.Record("Game Sounds play win");
//
// Depends on: Log. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

namespace platform {

class FrameRecorder {
public:
    using FrameSource = std::function<std::uint64_t()>;

    FrameRecorder(std::filesystem::path file, FrameSource frame);

    void Record(std::string_view event);
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    FrameSource frame_;
    std::ofstream out_;
    bool failureReported_ = false;
};

}  // namespace platform
