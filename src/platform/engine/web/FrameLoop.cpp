// The browser's frame loop: emscripten_set_main_loop with the browser's
// animation frames (0 frames per second asks for requestAnimationFrame).
// Simulating an infinite loop ends main() without unwinding it, so
// everything main() built stays alive for the frames that follow.
#include "platform/engine/FrameLoop.h"

#include <emscripten.h>

#include <utility>

namespace platform {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void OneFrame(void* argument) {
    auto* loop = static_cast<Loop*>(argument);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finish();
}

}  // namespace

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish) {
    // Lives as long as the page: the browser calls back into it every frame.
    static Loop loop;
    loop = {std::move(frame), std::move(finish)};
    emscripten_set_main_loop_arg(OneFrame, &loop, 0, 1);
    return 0;  // not reached
}

bool FramesPacedByHost() { return true; }

}  // namespace platform
