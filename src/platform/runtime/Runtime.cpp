/*
 * Publishes the single current runtime and fixes the order in which a frame's logic and closing
 * work run.
 */
#include "platform/runtime/Runtime.h"

#include <stdexcept>

namespace platform {
namespace {
Runtime* g_current = nullptr;
}

Runtime::CurrentGuard::CurrentGuard(Runtime* runtime) {
    if (g_current) throw std::logic_error("only one Runtime may exist at a time");
    g_current = runtime;
}

Runtime::CurrentGuard::~CurrentGuard() { g_current = nullptr; }

// The guard is the first member, so a second Runtime throws before its other members are built.
// Its guard's destructor then never runs, and the first runtime stays current.
Runtime::Runtime(bool fixedStep) : guard_(this), clock_(fixedStep), routines_(clock_) {}

Runtime::~Runtime() = default;

Runtime& Runtime::Get() {
    if (!g_current) throw std::logic_error("no Runtime exists: the engine has not started");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::RunLogicPhases() {
    scenes_.RunStarts();
    scenes_.RunUpdates();
    routines_.ResumeFrameRoutines();
    routines_.ResumeDueAsync();
    scenes_.ProcessSceneLoads();
}

void Runtime::RunClosingPhases() {
    scenes_.RunAfterFrame();
    scenes_.FlushDestroys();
}

}  // namespace platform
