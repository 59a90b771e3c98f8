// VideoStream: a clip decoding on a thread of its own, a few frames ahead
// of the player that shows it.
//
// The thread decodes into a short queue (Capacity frames) and sleeps while
// it is full, so a paused player costs nothing but those frames. Frames are
// numbered from 0 and carry their presentation time; a looping stream
// rewinds at the end and goes on counting, so time only moves forward.
// The main thread takes the newest frame that is due (TakeDue) and drops the
// ones it skipped. A decoding error stops the thread; Error() then tells
// what went wrong, and the frames already queued are dropped with it.
//
// Fixed-step runs ask TakeDue to wait for the frame that is due, so a
// headless run shows the same frame on the same game frame every time.
//
// Depends on: TheoraDecoder, VideoClip, the standard thread library.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <deque>

#include "platform/video/VideoClip.h"

namespace platform {

class VideoStream {
public:
    static constexpr std::size_t Capacity = 4;

    struct Frame {
        std::int64_t index = 0;
        double time = 0;  // seconds from the start, counting on across loops
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // top row first
    };

    // Starts decoding at once.
    VideoStream(std::shared_ptr<const VideoClip> clip, bool loop);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // The newest decoded frame whose time is not after TIME, if a new one is
    // there; earlier frames are dropped. With WAIT it first waits (at most
    // a couple of seconds) until that frame is decoded or the stream stops.
    std::optional<Frame> TakeDue(double time, bool wait);
    // Set once decoding has failed; the thread has stopped.
    std::optional<std::string> Error() const;
    // A stream that does not loop has handed out its last frame.
    bool Finished() const;

private:
    void Decode();
    bool DueFrameReady(double time) const;

    std::shared_ptr<const VideoClip> clip_;
    bool loop_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Frame> frames_;
    std::optional<std::string> error_;
    bool finished_ = false;
    bool stopping_ = false;
    double framesPerSecond_ = 0;  // known once the headers are read
    std::thread thread_;          // last: started once the rest exists
};

}  // namespace platform
