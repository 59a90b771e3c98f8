// DecodeBudget: how much memory the art decodes running side by side may hold at once.
//
// What it is for: the content workers decode a stage's art all at once, and
// each decode holds its raster beside the pixels it keeps (art whose alpha is
// probed rasterises at its authored size, four times the pixels a half-size
// screen keeps). A dozen decodes together were the highest memory of a whole
// run: a spike of several megabytes for a few milliseconds at a stage switch.
// A decode takes its share before it rasterises and gives it back when it is
// done; a share that does not fit beside the running ones waits for them, so
// small art still decodes side by side while big art takes turns. A share
// larger than the whole budget runs once nothing else holds any, so every
// decode finishes, and a decode never waits for anything but other decodes.
//
// Thread-safe. Depends on the standard thread library.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace platform {

class DecodeBudget {
public:
    explicit DecodeBudget(std::size_t bytes) : limit_(bytes) {}
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // Bytes taken from a budget, given back when it goes.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

    private:
        friend class DecodeBudget;
        Share(DecodeBudget& budget, std::size_t bytes) : budget_(&budget), bytes_(bytes) {}
        void GiveBack();

        DecodeBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    // Blocks until BYTES fit beside the shares held, or none is held.
    [[nodiscard]] Share Take(std::size_t bytes);
    std::size_t Limit() const { return limit_; }
    // What the shares alive hold, and how many Takes wait for theirs.
    std::size_t Held() const;
    std::size_t Waiting() const;

private:
    void Return(std::size_t bytes);

    const std::size_t limit_;
    mutable std::mutex mutex_;
    std::condition_variable returned_;
    std::size_t held_ = 0;
    std::size_t waiting_ = 0;
};

}  // namespace platform
