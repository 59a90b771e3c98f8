#include "platform/base/FrameRecorder.h"

#include "platform/base/Log.h"

namespace platform {

FrameRecorder::FrameRecorder(std::filesystem::path file, FrameSource frame)
    : file_(std::move(file)), frame_(std::move(frame)), out_(file_, std::ios::app) {}

void FrameRecorder::Record(std::string_view event) {
    out_ << frame_() << ' ' << event << '\n' << std::flush;
    if (!out_ && !failureReported_) {
        // Once: a full disk would otherwise fill the log as well.
        failureReported_ = true;
        Log::Error("cannot record in {}", file_.string());
    }
}

}  // namespace platform
