// Benchmark of config.ini: the start-up load and one save of everything, with and without a long line under an unknown key.
//
//   build/bench/bench_ConfigSave
//
// A config.ini as the program writes it, with twelve locations, plus (for the second
// argument) one line of that many bytes under a key no section knows: a damaged or
// hand-edited file. The framework keeps such a line and writes it back with every
// save, so a save costs at least the file's size; it should cost no more than a few
// times that, whatever the number of sections.
#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "config/GlobalConfig.h"

namespace
{

class ConfigFolder
{
public:
    explicit ConfigFolder(size_t junkBytes)
    {
        m_folder = std::filesystem::temp_directory_path() / ("skyloom-bench-config-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        std::ofstream out("config.ini", std::ios::binary | std::ios::trunc);
        out << "FirstRun=0\nLastRunVersion=1.1.4\nHideTimeout=45\n";
        if (junkBytes > 0)
            out << "UnknownKey=" << std::string(junkBytes, 'x') << "\n";
        out << "[Ring]\nRecieverLocationID=0\n";
        for (int i = 0; i < 12; ++i)
            out << "[Ring/" << i << "]\nName=Place " << i << "\nLatitude=53.5\nLongitude=-2.25\n[Ring/" << i
                << "/0]\nRange=50\nMinimumZoom=0\nMaximumZoom=1000000\n";
    }
    ~ConfigFolder()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

// state.range(0): bytes of the unknown line (0: none).
void BM_ConfigLoad(benchmark::State& state)
{
    ConfigFolder folder(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        auto config = std::make_unique<GlobalConfig>();
        benchmark::DoNotOptimize(config->HideTimeout);
        // The exit-time save is not part of the load.
        state.PauseTiming();
        config.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ConfigLoad)->Arg(0)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_ConfigSaveAll(benchmark::State& state)
{
    ConfigFolder folder(static_cast<size_t>(state.range(0)));
    auto config = std::make_unique<GlobalConfig>();
    for (auto _ : state)
    {
        config->HideTimeout = config->HideTimeout == 45 ? 46 : 45;
        config->SaveAll();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ConfigSaveAll)->Arg(0)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
