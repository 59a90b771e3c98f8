// RewardedAdverts: when a rewarded video is ready, and showing it.
//
// What it offers: the SDK's rewarded unit, loaded as OrvexSettings describe
// (a load takes readySeconds; `fill` decides whether it comes back with a
// video; an empty load is retried retrySeconds later; the next load starts
// when a shown video closes). IsAvailable answers for the current time;
// Show hands a ready video to the presenter, which draws it and reports
// once, on the main thread, whether it was watched to the end. The callback
// of Show is called exactly once per video actually shown, after it closed,
// never from inside Show; a Show without a ready video, or while one is on
// screen, shows nothing and never calls back.
//
// Time is the engine's unscaled time, passed in as a source, so fixed-step
// runs are deterministic and tests can drive it.
//
// Depends on: OrvexSettings (RewardedSettings), Log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/OrvexSettings.h"

namespace platform {

class RewardedAdverts {
public:
    using TimeSource = std::function<double()>;
    using Callback = std::function<void(bool rewarded)>;
    // Puts the advert on screen for DURATION seconds; calls CLOSED once.
    using Presenter = std::function<void(const std::string& placement, float duration, Callback closed)>;

    RewardedAdverts(RewardedSettings settings, TimeSource now, Presenter present);
    ~RewardedAdverts();
    RewardedAdverts(const RewardedAdverts&) = delete;
    RewardedAdverts& operator=(const RewardedAdverts&) = delete;

    // The first load starts now: the SDK calls this once it is initialised.
    void Begin();

    // Placements share the one rewarded unit; the name only labels the log.
    bool IsAvailable(std::string_view placement);
    bool IsShowing() const { return showing_; }
    void Show(const std::string& placement, Callback onClosed);

private:
    // Settles the loads that are due by now.
    void Advance();
    bool IsFilled(std::uint64_t load) const;
    void StartLoad(double at);

    RewardedSettings settings_;
    TimeSource now_;
    Presenter present_;
    std::uint64_t loadsFinished_ = 0;
    std::optional<double> loadDoneAt_;  // none: no load running
    bool ready_ = false;
    bool showing_ = false;
    // A shown advert may close after this object is gone; its callback then
    // must not touch it.
    std::shared_ptr<RewardedAdverts*> self_;
};

}  // namespace platform
