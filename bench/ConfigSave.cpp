// Benchmark of config.ini: the start-up load and one save of everything, with and without a long line under an unknown key.
//
//   build/bench/bench_ConfigSave
//
// A config.ini as the program writes it, with twelve locations, plus (for a non-zero
// argument) one line of that many bytes under a key no section knows, or that many
// bytes of short lines under keys of their own: a damaged or hand-edited file. A line that long may hold no setting: the load leaves it out and
// the save writes the file without it; a shorter one is kept and written back. Either
// way a load or a save should cost about the file's size, whatever its longest line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "ScratchFolder.h"
#include "WxBenchmarkMain.h"
#include "config/GlobalConfig.h"

namespace
{

class ConfigFolder
{
public:
    // The settings file is read from and written to the working directory.
    explicit ConfigFolder(size_t junkBytes) : m_junkBytes(junkBytes) {}

    // shortLines: the junk in lines of 50 bytes, each under a key of its own, in place
    // of one long line.
    ConfigFolder(size_t junkBytes, bool shortLines) : m_junkBytes(junkBytes), m_shortLines(shortLines) {}

    // (Re)writes config.ini as it was at the start: a save may have changed it.
    void WriteFile() const
    {
        std::ofstream out("config.ini", std::ios::binary | std::ios::trunc);
        out << "FirstRun=0\nLastRunVersion=1.1.4\nHideTimeout=45\n";
        if (m_junkBytes > 0 && m_shortLines)
        {
            char line[64];
            for (size_t written = 0, i = 0; written < m_junkBytes; ++i)
            {
                const int n = snprintf(line, sizeof line, "UnknownKey%08zu=%038d\n", i, 0);
                out.write(line, n);
                written += static_cast<size_t>(n);
            }
        }
        else if (m_junkBytes > 0)
            out << "UnknownKey=" << std::string(m_junkBytes, 'x') << "\n";
        out << "[Ring]\nRecieverLocationID=0\n";
        for (int i = 0; i < 12; ++i)
            out << "[Ring/" << i << "]\nName=Place " << i << "\nLatitude=53.5\nLongitude=-2.25\n[Ring/" << i
                << "/0]\nRange=50\nMinimumZoom=0\nMaximumZoom=1000000\n";
    }

private:
    ScratchFolder m_folder;
    size_t m_junkBytes;
    bool m_shortLines = false;
};

// state.range(0): bytes of the unknown line (0: none). Each iteration starts from the
// file as written above; only the load is timed.
void BM_ConfigLoad(benchmark::State& state)
{
    ConfigFolder folder(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        folder.WriteFile();
        state.ResumeTiming();
        auto config = std::make_unique<GlobalConfig>();
        benchmark::DoNotOptimize(config->HideTimeout);
        state.PauseTiming();
        config.reset(); // the exit-time save is not part of the load
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ConfigLoad)->Arg(0)->Arg(200 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The load of a file of that many bytes in short lines (a file of 10 MB: 200,000
// lines), the way a file that something kept appending to grows; the file is read
// no further than its limit, so its size beyond that costs nothing.
void BM_ConfigLoadShortLines(benchmark::State& state)
{
    ConfigFolder folder(static_cast<size_t>(state.range(0)), true);
    folder.WriteFile();
    for (auto _ : state)
    {
        auto config = std::make_unique<GlobalConfig>();
        benchmark::DoNotOptimize(config->HideTimeout);
        state.PauseTiming();
        config.reset(); // the exit-time save is not part of the load
        // That save may have written the file anew, after keeping it whole beside it.
        folder.WriteFile();
        std::error_code ignored;
        for (int n = 1; n <= 10; ++n)
            std::filesystem::remove(n == 1 ? "config.ini.bak" : "config.ini.bak" + std::to_string(n), ignored);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConfigLoadShortLines)->Arg(200 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// The first save of everything after a load of that file; only the save is timed.
void BM_ConfigSaveAll(benchmark::State& state)
{
    ConfigFolder folder(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        folder.WriteFile();
        auto config = std::make_unique<GlobalConfig>();
        config->HideTimeout = 46;
        state.ResumeTiming();
        config->SaveAll();
        state.PauseTiming();
        config.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ConfigSaveAll)->Arg(0)->Arg(200 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

WX_BENCHMARK_MAIN()
