// Reachability in a browser page: a page sees no network interfaces, only
// the browser's online state. Online reads as a local-area network (the
// browser does not say whether it is Wi-Fi or mobile data).
#include "platform/system/Reachability.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(int, BrowserReportsOnline, (), { return navigator.onLine ? 1 : 0; });

}  // namespace

NetworkReachability Reachability::Detect() {
    return BrowserReportsOnline() ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}

}  // namespace platform
