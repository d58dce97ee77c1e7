// Benchmark of the fast cycle's work on a full live list: grid refresh of the visible rows and the sort.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWorld.h"
#include "app/AircraftRowSource.h"
#include "db/SQLiteDatabase.h"
#include "model/CompareAircraftRecords.h"
#include "receiver/ReceiverMessage.h"

namespace
{

constexpr int kVisibleRows = 40; // a tall aircraft pane
const GridPalette kPalette{ConfigColour(0, 0, 0), ConfigColour(40, 40, 40), ConfigColour(0, 255, 0)};

void BM_GridRefreshVisibleRows(benchmark::State& state)
{
    LiveListFixture f;
    const AircraftRowSource rows(*f.list, [] { return kPalette; });
    f.config->m_selectedHex = "400007";
    for (auto _ : state)
    {
        // What the grid's pull table asks for each visible cell on a repaint: its text and style.
        for (int row = 0; row < kVisibleRows; ++row)
            for (int col = 0; col < kVisibleAircraftColumns; ++col)
            {
                benchmark::DoNotOptimize(rows.ShownCellText(kAircraft, row, col));
                benchmark::DoNotOptimize(rows.GetCellStyle(kAircraft, row, col));
            }
    }
}
BENCHMARK(BM_GridRefreshVisibleRows)->Unit(benchmark::kMillisecond);

void BM_SortLiveList(benchmark::State& state)
{
    LiveListFixture f;
    bool direction = false;
    f.config->m_sortColumn = f.list->GetColumnPosition(colCallsign);
    for (auto _ : state)
    {
        // Alternate the direction so every pass really reorders the records.
        f.config->m_sortDirection = direction = !direction;
        f.list->Sort(CompareAircraftRecords);
    }
}
BENCHMARK(BM_SortLiveList)->Unit(benchmark::kMillisecond);

// One whole fast cycle without the window: 200 new messages applied in one
// transaction (the poll), the maintenance with its sort, and the visible rows' texts
// and attributes (the grid refresh), over a list of 500 aircraft.
void BM_FastCycle(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    world->HideTimeout = 100000;
    world->RemovalTimeout = 100000;
    zrAircraftList list(nullptr);
    auto line = [](int aircraft, int kind) {
        const wxString hex = wxString::Format("%06X", 0x400000 + aircraft);
        const wxString stamp = "2026/12/14,10:00:00.000,2026/12/14,10:00:00.000";
        switch (kind % 3)
        {
        case 0:
            return SplitReceiverLine(
                wxString::Format("MSG,1,1,1,%s,1,%s,BAW%d,,,,,,,,,,,", hex, stamp, aircraft % 1000));
        case 1:
            return SplitReceiverLine(wxString::Format("MSG,3,1,1,%s,1,%s,,%d,,,%.4f,%.4f,,,0,0,0,0", hex, stamp,
                                                      1000 + aircraft * 13 % 39000, 50.0 + aircraft * 0.001,
                                                      -1.0 + kind * 0.0001));
        default:
            return SplitReceiverLine(wxString::Format("MSG,4,1,1,%s,1,%s,,,%d,%d,,,%d,,,,,", hex, stamp,
                                                      200 + aircraft % 300, aircraft % 360, kind % 2 ? 640 : -640));
        }
    };
    g_database->Execute("BEGIN TRANSACTION;");
    for (int i = 0; i < kAircraft; ++i)
        for (int kind = 0; kind < 3; ++kind)
            list.UpdateFromMessage(line(i, kind));
    g_database->Execute("END TRANSACTION;");
    const AircraftRowSource grid(list, [] { return kPalette; });
    wxArrayString keys;
    keys.Add("2_4CA3F1");
    world->m_alertKeys = &keys;
    world->m_sortColumn = list.GetColumnPosition(colAltitude);
    int next = 0;
    for (auto _ : state)
    {
        g_database->Execute("BEGIN TRANSACTION;");
        for (int m = 0; m < 200; ++m, ++next)
            list.UpdateFromMessage(line(next % kAircraft, 1 + next % 2));
        g_database->Execute("END TRANSACTION;");
        list.DoMaintainance();
        const int rows = static_cast<int>(list.GetCount());
        for (int row = 0; row < kVisibleRows; ++row)
            for (int col = 0; col < kVisibleAircraftColumns; ++col)
            {
                benchmark::DoNotOptimize(grid.ShownCellText(rows, row, col));
                benchmark::DoNotOptimize(grid.GetCellStyle(rows, row, col));
            }
    }
    state.counters["aircraft"] = static_cast<double>(list.GetCount());
    world->m_alertKeys = nullptr;
}
BENCHMARK(BM_FastCycle)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
