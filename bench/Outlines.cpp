// Benchmark of the coastline outlines: reading a file of the size of the 50m coastlines, and compiling it into arcs.
//
//   build/bench/bench_Outlines
//
// The file holds 1400 polylines of 43 points (60200 points, about 1 MB), each point
// a few kilometres from the one before, as in Natural Earth's 1:50m land. Reading
// happens at start and on every reload; compiling when the camera crosses 100 km
// above the surface or after a reload. Ordinary frames only call the compiled list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "config/OutlineEntryArray.h"
#include "globe/OutlineSet.h"
#include "globe/OutlineStrips.h"

namespace
{

struct OutlineFolder
{
    OutlineFolder()
    {
        folder = std::filesystem::temp_directory_path() / ("skyloom-bench-outlines-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "outlines");
        std::ofstream out(folder / "outlines" / "coast.out");
        out << "{A test coast}\n";
        for (int line = 0; line < 1400; ++line)
        {
            out << "-1\n";
            const double lat0 = -60 + (line % 120);
            const double lon0 = -180 + (line * 7) % 360;
            for (int p = 0; p < 43; ++p)
                out << lat0 + 0.03 * p << "+" << lon0 + 0.02 * p + 0.01 * std::sin(p) << "\n";
        }
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        OutlineEntry entry;
        entry.m_filename = "coast.out";
        entries.Add(entry);
    }
    ~OutlineFolder()
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::filesystem::path previous;
    OutlineEntryArray entries;
};

OutlineFolder& Folder()
{
    static OutlineFolder folder;
    return folder;
}

void BM_ReadOutlines(benchmark::State& state)
{
    OutlineSet set;
    for (auto _ : state)
    {
        set.LoadOutlines(Folder().entries);
        benchmark::DoNotOptimize(set.m_outlines[0].size());
    }
    state.counters["points"] = static_cast<double>(set.m_outlines[0].size());
}
BENCHMARK(BM_ReadOutlines)->Unit(benchmark::kMillisecond);

void BM_CompileOutlineStrips(benchmark::State& state)
{
    OutlineSet set;
    set.LoadOutlines(Folder().entries);
    size_t vertices = 0;
    for (auto _ : state)
    {
        vertices = 0;
        for (const OutlineStrip& strip : BuildOutlineStrips(set, 6372))
            vertices += strip.vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_CompileOutlineStrips)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
