/*
 * Counts the bytes that running decodes hold and makes a Take wait until its share fits. The Share
 * it returns carries the bytes, and its destruction or reassignment returns them and wakes the
 * waiters. The mutex guards both counters.
 */
#include "platform/image/DecodeBudget.h"

#include <utility>

namespace platform {

// The source is emptied, so the bytes are returned once only.
DecodeBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

DecodeBudget::Share& DecodeBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        GiveBack();
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

DecodeBudget::Share::~Share() { GiveBack(); }

void DecodeBudget::Share::GiveBack() {
    if (budget_) budget_->Return(bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

DecodeBudget::Share DecodeBudget::Take(std::size_t bytes) {
    std::unique_lock lock(mutex_);
    // With a limit of 100 and 60 held, 40 fits and 50 waits.
    const auto fits = [&] { return held_ == 0 || held_ + bytes <= limit_; };
    if (!fits()) {
        ++waiting_;
        returned_.wait(lock, fits);
        --waiting_;
    }
    held_ += bytes;
    return Share(*this, bytes);
}

std::size_t DecodeBudget::Held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

std::size_t DecodeBudget::Waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

void DecodeBudget::Return(std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        held_ -= bytes;
    }
    // Wakes all, because waiters want different amounts and a single one woken might still not
    // fit.
    returned_.notify_all();
}

}  // namespace platform
