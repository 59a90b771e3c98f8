#include "services/ConnectionChecker.h"

#include "platform/runtime/Runtime.h"
#include "platform/system/Application.h"

namespace rubout {
namespace {

// Sums of fixed steps fall a hair short of the time they add up to; the
// engine's own waits forgive the same amount.
constexpr double TimeEpsilon = 1e-9;

double UnscaledNow() { return platform::Runtime::Get().GetClock().UnscaledTimePrecise(); }

}  // namespace

void ConnectionChecker::Ping(std::string address, float timeout, std::function<void(bool)> callback) {
    pingRoutine.Start(ProbeSequence(std::move(address), timeout, std::move(callback)));
}

platform::FrameRoutine ConnectionChecker::ProbeSequence(std::string address, float timeout,
                                                         std::function<void(bool)> callback) {
    // Lives in this frame of the routine: stopping the routine releases it.
    std::unique_ptr<platform::EchoProbe> probe = startProbe(address);
    const double deadline = UnscaledNow() + timeout;
    // Never an answer inside the call that asked: whoever raised PingStarted
    // (the hint button putting on its loading look) finishes first.
    co_await platform::NextFrame{};
    while (UnscaledNow() + TimeEpsilon < deadline) {
        if (probe->IsDone()) {
            const bool connected = probe->Time() > 0 || HasAnyNetwork();
            probe.reset();
            callback(connected);
            co_return;
        }
        co_await platform::NextFrame{};
    }
    probe.reset();
    callback(false);
}

bool ConnectionChecker::HasAnyNetwork() const {
    return application && application->InternetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace rubout
