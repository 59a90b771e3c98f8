// FrameLoop: who drives the frames of a run.
//
// On the desktop the run is a plain loop that paces itself; in a browser
// page the browser calls for each frame (its animation frames, paced by the
// screen), and the main thread must go back to the browser between frames.
//
//   RunFrameLoop([&] { RunFrame(); return !done; }, [&] { return status; });
//
// FRAME runs one frame and says whether another should follow. FINISH runs
// once after the last frame and gives the exit status, which RunFrameLoop
// returns on the desktop; in a page it never returns (the page lives on).
//
// Depends on nothing on the desktop; Emscripten's main-loop calls in a page.
#pragma once

#include <functional>

namespace platform {

int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish);

// True where the host paces the frames, so the game must not sleep.
bool FramesPacedByHost();

}  // namespace platform
