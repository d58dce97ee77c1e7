// FedCounters: sets a benchmark's counters only from what fed them; a counter that nothing fed fails the run.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

// A counter that the measured code never fed prints a plausible figure (0, or the
// value it started with) that cannot move. Such a counter stops its run with an
// error instead, and the program ends with a failure status (WX_BENCHMARK_MAIN).
namespace FedCounters
{
inline bool g_unfed = false;

// Sets the counter to value when feeds (how many times the measured code fed it) is
// not 0; otherwise reports the run as failed, naming the counter.
inline bool Set(benchmark::State& state, const char* name, double value, int64_t feeds)
{
    if (feeds > 0)
    {
        state.counters[name] = value;
        return true;
    }
    g_unfed = true;
    std::fprintf(stderr, "bench: the counter %s was never fed\n", name);
    state.SkipWithError("a counter it prints was never fed (named above)");
    return false;
}

inline bool AnyUnfed()
{
    return g_unfed;
}
} // namespace FedCounters
