/*
 * Runs frames back to back on the calling thread, then returns what finish gives.
 */
#include "platform/engine/FrameLoop.h"

namespace platform {

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

bool FramesPacedByHost() { return false; }

}  // namespace platform
