// The browser's echo probe: done at once, answered (in 1 ms) when the
// browser says it is online, unanswered when it says it is offline.
#include <emscripten.h>

#include "platform/net/NetworkProbe.h"

namespace platform {
namespace {

EM_JS(int, BrowserIsOnline, (), { return navigator.onLine ? 1 : 0; });

class OnlineStateProbe final : public EchoProbe {
public:
    explicit OnlineStateProbe(bool online) : time_(online ? 1 : -1) {}
    bool IsDone() override { return true; }
    int Time() const override { return time_; }

private:
    int time_;
};

}  // namespace

std::unique_ptr<EchoProbe> StartNetworkProbe(const std::string&) {
    return std::make_unique<OnlineStateProbe>(BrowserIsOnline() != 0);
}

}  // namespace platform
