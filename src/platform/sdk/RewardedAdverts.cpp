/*
 * Tracks one advert through loading, ready and showing. No timer drives it: a due load is settled
 * only when IsAvailable, or Show through it, calls Advance. Begin starts the first load, and the
 * closing callback starts each later one.
 */
#include "platform/sdk/RewardedAdverts.h"

#include "platform/base/Log.h"

namespace platform {
namespace {

// Sums of fixed steps fall a hair short of the time they add up to; the
// scheduler's waits forgive the same amount.
constexpr double TimeEpsilon = 1e-9;

}  // namespace

RewardedAdverts::RewardedAdverts(RewardedSettings settings, TimeSource now, Presenter present)
    : settings_(settings),
      now_(std::move(now)),
      present_(std::move(present)),
      self_(std::make_shared<RewardedAdverts*>(this)) {}

// The closing callback holds its own copy of the shared pointer, so the cell outlives this object
// and the null in it tells a late callback to leave the object alone.
RewardedAdverts::~RewardedAdverts() { *self_ = nullptr; }

void RewardedAdverts::Begin() {
    // A repeated call changes nothing while a load runs, a video waits or one is on screen.
    if (!loadDoneAt_ && !ready_ && !showing_) StartLoad(now_());
}

bool RewardedAdverts::IsAvailable(std::string_view) {
    Advance();
    return ready_ && !showing_;
}

void RewardedAdverts::Show(const std::string& placement, Callback onClosed) {
    if (showing_) {
        Log::Warning("rewarded advert {}: another advert is on screen; nothing shown", placement);
        return;
    }
    if (!IsAvailable(placement)) {
        Log::Warning("rewarded advert {}: no video ready; nothing shown", placement);
        return;
    }
    ready_ = false;
    showing_ = true;
    Log::Info("rewarded advert {}: shown", placement);
    present_(placement, settings_.durationSeconds,
             [self = self_, placement, onClosed = std::move(onClosed)](bool rewarded) {
                 if (RewardedAdverts* adverts = *self) {
                     // The state is settled before onClosed runs, so a caller that asks again from
                     // there sees the advert closed and the next load under way. Nothing touches
                     // this object after onClosed.
                     adverts->showing_ = false;
                     adverts->StartLoad(adverts->now_());
                 }
                 Log::Info("rewarded advert {}: closed, {}", placement, rewarded ? "rewarded" : "not rewarded");
                 if (onClosed) onClosed(rewarded);
             });
}

void RewardedAdverts::Advance() {
    const double now = now_() + TimeEpsilon;
    // Two settled loads are enough to reach a filled one under every fill,
    // and the bound keeps zero delays from spinning.
    for (int settled = 0; settled < 2 && loadDoneAt_ && now >= *loadDoneAt_; ++settled) {
        const double doneAt = *loadDoneAt_;
        // Loads count from 0, so EveryOther fills 0, 2, 4 and so on.
        if (IsFilled(loadsFinished_++)) {
            ready_ = true;
            loadDoneAt_.reset();
        } else {
            // Counted from when the load was due, not from now, so a late call does not shift the
            // schedule. With 3 seconds to load and 30 to retry, an empty load due at 3 puts the
            // next at 36.
            loadDoneAt_ = doneAt + settings_.retrySeconds + settings_.readySeconds;
        }
    }
}

bool RewardedAdverts::IsFilled(std::uint64_t load) const {
    switch (settings_.fill) {
        case RewardedFill::Always: return true;
        case RewardedFill::Never: return false;
        case RewardedFill::EveryOther: return load % 2 == 0;
    }
    return false;
}

void RewardedAdverts::StartLoad(double at) { loadDoneAt_ = at + settings_.readySeconds; }

}  // namespace platform
