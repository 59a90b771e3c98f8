/*
 * Runs a decoder on a worker thread and passes its frames to the player through a bounded queue.
 * One mutex guards the queue, the error and the flags, and one condition variable signals both
 * sides: room for the worker, new frames or an end for a waiting TakeDue. Decoding itself happens
 * outside the lock.
 */
#include "platform/video/VideoStream.h"

#include <chrono>
#include <cmath>

#include "platform/video/TheoraDecoder.h"

namespace platform {
namespace {

// Long enough for a slow machine to decode a frame, short enough that a
// stuck decoder never hangs a fixed-step run.
constexpr auto kLongestWait = std::chrono::seconds(2);

}  // namespace

VideoStream::VideoStream(std::shared_ptr<const VideoClip> clip, bool loop)
    : clip_(std::move(clip)), loop_(loop), thread_([this] { Decode(); }) {}

// The flag is set under the lock so that a worker about to sleep cannot miss it. The join waits
// for any frame being decoded.
VideoStream::~VideoStream() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void VideoStream::Decode() {
    try {
        TheoraDecoder decoder(clip_->File(), clip_->Name());
        {
            std::lock_guard lock(mutex_);
            framesPerSecond_ = decoder.FramesPerSecond();
        }
        std::int64_t index = 0;
        std::int64_t framesInPass = 0;
        std::vector<std::uint8_t> pixels;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stopping_ || frames_.size() < Capacity; });
                if (stopping_) return;
            }
            if (!decoder.NextFrame(pixels)) {
                // A pass without a single frame ends even a looping stream, which would otherwise
                // rewind forever.
                if (!loop_ || framesInPass == 0) {
                    std::lock_guard lock(mutex_);
                    finished_ = true;
                    if (framesInPass == 0) error_ = clip_->Name() + ": the video holds no frame";
                    changed_.notify_all();
                    return;
                }
                decoder.Rewind();
                framesInPass = 0;
                continue;
            }
            ++framesInPass;
            // The index runs on across loops, so at 30 frames per second frame 45 is due at 1.5
            // seconds, however short the clip.
            Frame frame{index, double(index) / decoder.FramesPerSecond(), decoder.Width(), decoder.Height(),
                        std::move(pixels)};
            ++index;
            {
                std::lock_guard lock(mutex_);
                frames_.push_back(std::move(frame));
            }
            changed_.notify_all();
        }
    } catch (const std::exception& e) {
        std::lock_guard lock(mutex_);
        error_ = e.what();
        frames_.clear();
        changed_.notify_all();
    }
}

// Call with the mutex held. A stopped stream counts as ready, so that the wait ends at once.
bool VideoStream::DueFrameReady(double time) const {
    if (error_ || finished_ || stopping_) return true;
    if (framesPerSecond_ <= 0 || frames_.empty()) return false;
    const auto due = static_cast<std::int64_t>(std::floor(time * framesPerSecond_ + 1e-9));
    return frames_.back().index >= due;
}

std::optional<VideoStream::Frame> VideoStream::TakeDue(double time, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) changed_.wait_for(lock, kLongestWait, [&] { return DueFrameReady(time); });
    std::optional<Frame> due;
    // With frames at 0, 0.033 and 0.067 seconds and a time of 0.05, the second is returned, the
    // first is dropped and the third stays queued.
    while (!frames_.empty() && frames_.front().time <= time + 1e-9) {
        due = std::move(frames_.front());
        frames_.pop_front();
    }
    lock.unlock();
    if (due) changed_.notify_all();  // room for the decoder again
    return due;
}

std::optional<std::string> VideoStream::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool VideoStream::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_ && frames_.empty();
}

}  // namespace platform
