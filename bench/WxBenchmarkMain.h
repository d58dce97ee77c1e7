// WX_BENCHMARK_MAIN: a benchmark program's main for benchmarks whose code needs the framework's base library set up.
#pragma once
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "FedCounters.h"

// Like BENCHMARK_MAIN, with the framework initialised first (string conversions,
// the log, the database wrapper's texts need it); fails when a counter was never fed.
#define WX_BENCHMARK_MAIN()                                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        wxInitializer wx;                                                                                              \
        if (!wx.IsOk())                                                                                                \
            return 1;                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                        \
            return 1;                                                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return FedCounters::AnyUnfed() ? 1 : 0;                                                                        \
    }
