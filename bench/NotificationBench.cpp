// Raising a notification with a few handlers: the cost every manager pays on
// each game event.
#include <benchmark/benchmark.h>

#include "platform/runtime/Notification.h"

namespace {

struct Counter {
    long long count = 0;
    void Bump() { ++count; }
};

void RaiseWithFourHandlers(benchmark::State& state) {
    platform::Notification notification;
    Counter a, b, c, d;
    for (Counter* counter : {&a, &b, &c, &d}) notification.Attach(*counter, &Counter::Bump);
    for (auto _ : state) notification.Raise();
    benchmark::DoNotOptimize(a.count + d.count);
}
BENCHMARK(RaiseWithFourHandlers);

}  // namespace
