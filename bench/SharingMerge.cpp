// Benchmark of the sharing merge on the window's thread: the records of one full sharing cycle merged into the network list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchWorld.h"
#include "model/zrNetworkList.h"
#include "net/SharedFileRecords.h"
#include "net/SharingCycle.h"
#include "net/SharingHandOver.h"

namespace
{

constexpr int64_t kNow = 1700000000;

// Records as a cycle hands them over: as many as one cycle may take, from stations
// that each share different aircraft.
std::vector<AircraftRecord> CycleRecords(size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
    {
        char line[160];
        snprintf(line, sizeof line, "%06X,2023-11-14,22:13:%02zu,SHR%zu,%zu,%zu,%.6f,%.6f,%d,7000,0,%zu\r\n",
                 0x500000 + static_cast<unsigned>(i), i % 60, i % 1000, 1000 + i % 39000, 100 + i % 400,
                 40.0 + (i % 2000) * 0.01, -10.0 + (i % 1500) * 0.01, static_cast<int>(i % 3) - 1, i % 360);
        text += line;
    }
    return ParseSharedFileText(text, kNow);
}

// What the heartbeat's merge does with a cycle's records: each one into the
// network list, then the trails.
void Merge(zrNetworkList& network, const std::vector<AircraftRecord>& records)
{
    for (const AircraftRecord& incoming : records)
    {
        AircraftRecord copy;
        copy.DoCopy(incoming);
        network.AddOrUpdateRecord(copy);
    }
    network.UpdateTrails();
}

// state.range(0): records in the cycle. The network list already holds the
// aircraft of the cycle before (the steady state: every record finds its row).
// The whole cycle at once, as the merge did before it was sliced.
void BM_MergeWholeCycleAtOnce(benchmark::State& state)
{
    LiveListFixture live;
    const std::vector<AircraftRecord> records = CycleRecords(static_cast<size_t>(state.range(0)));
    zrNetworkList network(nullptr, live.list.get());
    Merge(network, records);
    for (auto _ : state)
        Merge(network, records);
    state.counters["networkRows"] = static_cast<double>(network.GetCount());
}
BENCHMARK(BM_MergeWholeCycleAtOnce)->Arg(500)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// What one fast cycle merges now: one slice of a full cycle's records, into a
// network list that holds a full cycle's aircraft, beside a live list of 500.
void BM_MergeOneFastCycleSlice(benchmark::State& state)
{
    LiveListFixture live;
    const size_t cycle = SharingCycleOptions().maxCycleRecords;
    std::vector<AircraftRecord> records = CycleRecords(cycle);
    zrNetworkList network(nullptr, live.list.get());
    Merge(network, records);
    records.resize(SharingHandOver::kMergedRecordsPerFastCycle);
    for (auto _ : state)
        Merge(network, records);
    state.counters["networkRows"] = static_cast<double>(network.GetCount());
    state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_MergeOneFastCycleSlice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
