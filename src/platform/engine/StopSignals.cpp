/*
 * Turns stop signals into one atomic number that the handlers and Requested() share: zero until a
 * stop signal arrives, then that signal's number.
 */
#include "platform/engine/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");

// Only async-signal-safe calls from here on.
void ExitNow(int signal) {
    constexpr char message[] = "[error] stopped by a signal while a frame was still running\n";
    // The length leaves out the string's terminating zero.
    const ssize_t ignored = ::write(STDERR_FILENO, message, sizeof message - 1);
    (void)ignored;
    ::_exit(128 + signal);
}

void OnStop(int signal) {
    // The exchange returns the previous number, so the first signal only starts the alarm; a
    // second SIGINT finds 2 there and exits with 130.
    if (g_signal.exchange(signal) != 0) ExitNow(signal);
    ::alarm(StopSignals::GraceSeconds);
}

// Exits with the stored stop signal's number, not SIGALRM's own.
void OnGraceOver(int) { ExitNow(g_signal.load()); }

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::Install() {
    Handle(SIGINT, OnStop);
    Handle(SIGTERM, OnStop);
    Handle(SIGALRM, OnGraceOver);
}

bool StopSignals::Requested() { return g_signal.load() != 0; }

}  // namespace platform
