// Benchmark of the fast cycle: grid refresh, sort and whole cycles at 500 and 10,000 aircraft, closing every flight, the minute's save (whole and spread), new aircraft, flights written late, Mode-A/C replies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "WxBenchmarkMain.h"
#include "app/AircraftRowSource.h"
#include "db/SQLiteDatabase.h"
#include "model/CompareAircraftRecords.h"
#include "receiver/ReceiverMessage.h"
#if __has_include("model/ModeACRowList.h")
#include "model/ModeACRowList.h"
#else
#include "model/ModeACRow.h"
#endif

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

// A receiver message of one of three kinds (identification, position, velocity) for
// one aircraft.
ReceiverMessage FastCycleLine(int aircraft, int kind)
{
    const wxString hex = wxString::Format("%06X", 0x400000 + aircraft);
    const wxString stamp = "2026/12/14,10:00:00.000,2026/12/14,10:00:00.000";
    switch (kind % 3)
    {
    case 0:
        return SplitReceiverLine(wxString::Format("MSG,1,1,1,%s,1,%s,BAW%d,,,,,,,,,,,", hex, stamp, aircraft % 1000));
    case 1:
        return SplitReceiverLine(wxString::Format("MSG,3,1,1,%s,1,%s,,%d,,,%.4f,%.4f,,,0,0,0,0", hex, stamp,
                                                  1000 + aircraft * 13 % 39000, 50.0 + (aircraft % 5000) * 0.001,
                                                  -1.0 + aircraft / 5000 + kind * 0.0001));
    default:
        return SplitReceiverLine(wxString::Format("MSG,4,1,1,%s,1,%s,,,%d,%d,,,%d,,,,,", hex, stamp,
                                                  200 + aircraft % 300, aircraft % 360, kind % 2 ? 640 : -640));
    }
}

// A live list of the given number of aircraft, each entered with its Aircraft and
// Flights rows, as the receiver makes it.
void FillLiveList(zrAircraftList& list, int aircraft)
{
    g_database->Execute("BEGIN TRANSACTION;");
    for (int i = 0; i < aircraft; ++i)
        for (int kind = 0; kind < 3; ++kind)
            list.UpdateFromMessage(FastCycleLine(i, kind));
    g_database->Execute("END TRANSACTION;");
}

// One whole fast cycle without the window: the cycle's new messages applied in one
// transaction (the poll), the maintenance with its sort, and the visible rows' texts
// and attributes (the grid refresh). state.range(0): aircraft in the list;
// state.range(1): messages a cycle (the cycle runs ten times a second, so 500 stand for
// 5,000 a second). "longest_ms" is the longest cycle of the run.
void BM_FastCycle(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    world->HideTimeout = 100000;
    world->RemovalTimeout = 100000;
    const int aircraft = static_cast<int>(state.range(0));
    const int messages = static_cast<int>(state.range(1));
    zrAircraftList list(nullptr);
    FillLiveList(list, aircraft);
    const AircraftRowSource grid(list, [] { return kPalette; });
    wxArrayString keys;
    keys.Add("2_4CA3F1");
    world->m_alertKeys = &keys;
    // Descending by altitude, or by hex code (the settings' default sort).
    world->m_sortColumn = list.GetColumnPosition(state.range(2) != 0 ? colHex : colAltitude);
    int next = 0;
    double longest = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        g_database->Execute("BEGIN TRANSACTION;");
        for (int m = 0; m < messages; ++m, ++next)
            list.UpdateFromMessage(FastCycleLine(next % aircraft, 1 + next % 2));
        g_database->Execute("END TRANSACTION;");
        list.DoMaintainance();
        const int rows = static_cast<int>(list.GetCount());
        for (int row = 0; row < kVisibleRows; ++row)
            for (int col = 0; col < kVisibleAircraftColumns; ++col)
            {
                benchmark::DoNotOptimize(grid.ShownCellText(rows, row, col));
                benchmark::DoNotOptimize(grid.GetCellStyle(rows, row, col));
            }
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["aircraft"] = static_cast<double>(list.GetCount());
    state.counters["longest_ms"] = longest;
    world->m_alertKeys = nullptr;
}
BENCHMARK(BM_FastCycle)
    ->ArgNames({"aircraft", "messages", "byHex"})
    ->Args({500, 200, 0})
    ->Args({10000, 500, 0})
    ->Args({10000, 500, 1})
    ->Unit(benchmark::kMillisecond);

// The end of a session with every aircraft of the list still heard: each open flight
// gets its end and last values. state.range(0): aircraft in the list.
void BM_CloseAllFlights(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto list = std::make_unique<zrAircraftList>(nullptr);
        FillLiveList(*list, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        list.reset(); // closes every open flight
    }
    state.counters["open_flights_left"] =
        std::stod(std::string(g_database->Query("SELECT count(*) FROM Flights WHERE End = '';")[0][0].utf8_str()));
}
BENCHMARK(BM_CloseAllFlights)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The minute's save of every aircraft: each row's Aircraft row refreshed and its id put
// back into the row. state.range(0): aircraft in the list.
void BM_SaveAllAircraft(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    zrAircraftList list(nullptr);
    FillLiveList(list, static_cast<int>(state.range(0)));
    for (auto _ : state)
        list.SaveAllAircraft();
    state.counters["aircraft"] = static_cast<double>(list.GetCount());
}
BENCHMARK(BM_SaveAllAircraft)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same save as the heartbeat runs it: the rows taken on the minute's tick, then
// written at the next ticks for at most 30 ms each, each tick one commit. "start_ms" is the minute's tick's
// share, "longest_ms" the longest tick after it, "ticks" how many it took.
void BM_MinuteSaveSpread(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    // Commits as the program makes them: into the write-ahead log, without waiting for the disk.
    g_database->UseWriteAheadLog();
    zrAircraftList list(nullptr);
    FillLiveList(list, static_cast<int>(state.range(0)));
    double start = 0.0, longest = 0.0;
    int ticks = 0;
    auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    };
    for (auto _ : state)
    {
        auto t = std::chrono::steady_clock::now();
        list.StartSavingAllAircraft();
        start = std::max(start, since(t));
        ticks = 0;
        for (bool left = true; left && ticks < 100000; ++ticks)
        {
            t = std::chrono::steady_clock::now();
            left = list.SaveAircraftWithin(std::chrono::milliseconds(30));
            longest = std::max(longest, since(t));
        }
    }
    state.counters["start_ms"] = start;
    state.counters["longest_ms"] = longest;
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_MinuteSaveSpread)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// New aircraft entering the list while the flight log already knows many others (a
// station's earlier sessions): each one's stored data is looked up and its Aircraft and
// Flights rows written. state.range(0): Aircraft rows already in the flight log; every
// iteration enters 1,000 new aircraft, in polls of 100.
void BM_EnterNewAircraft(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    g_database->Execute(wxString::Format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %d) "
                                         "INSERT INTO Aircraft (ModeS) SELECT printf('%%06X', 0xA00000 + i) FROM n;",
                                         static_cast<int>(state.range(0))));
    zrAircraftList list(nullptr);
    int next = 0;
    for (auto _ : state)
    {
        for (int poll = 0; poll < 10; ++poll)
        {
            g_database->Execute("BEGIN TRANSACTION;");
            for (int m = 0; m < 100; ++m, ++next)
                list.UpdateFromMessage(FastCycleLine(next, 1));
            g_database->Execute("END TRANSACTION;");
        }
    }
    state.counters["aircraft"] = static_cast<double>(list.GetCount());
}
BENCHMARK(BM_EnterNewAircraft)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

// Flights that began while the flight log could not be written, written once it can:
// state.range(0) aircraft entered in a poll whose commit failed (rolled back), then
// their rows written in polls of at most 10 ms each (one commit each), as a busy
// fast cycle leaves them. "longest_ms" is the longest poll, "ticks" how many it took.
void BM_LateFlights(benchmark::State& state)
{
    ScopedWorld world;
    world->FirstRun = false;
    g_database->UseWriteAheadLog();
    double longest = 0.0;
    int ticks = 0;
    size_t waiting = 0;
    int next = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto list = std::make_unique<zrAircraftList>(nullptr);
        list->InsertSession();
        g_database->Execute("BEGIN TRANSACTION;");
        for (int m = 0; m < state.range(0); ++m, ++next)
            list->UpdateFromMessage(FastCycleLine(next, 1));
        g_database->Execute("ROLLBACK;");
        waiting = list->CountUnloggedFlights();
        state.ResumeTiming();
        ticks = 0;
        while (list->CountUnloggedFlights() > 0 && ticks < 100000)
        {
            const auto t = std::chrono::steady_clock::now();
            g_database->Execute("BEGIN TRANSACTION;");
            list->LogLateFlights(t + std::chrono::milliseconds(10));
            g_database->Execute("END TRANSACTION;");
            longest = std::max(longest,
                               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
            ++ticks;
        }
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["waiting"] = static_cast<double>(waiting);
    state.counters["longest_ms"] = longest;
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_LateFlights)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Mode-A/C replies over every code a transponder can send (4,096), at 5,000 a second:
// one fast cycle's 500 replies applied to the session's rows.
void BM_ModeACReplies(benchmark::State& state)
{
    std::vector<ReceiverMessage> replies;
    for (int i = 0; i < 4096; ++i)
        replies.push_back(
            SplitReceiverLine(wxString::Format("$!KVZTAC,3.1,0,0,%04o,%d,0,%d.5NM,*00\r", i, i % 2, i % 40)));
    ModeACRowArray rows;
    time_t now = 1700000000;
    size_t next = 0;
    for (auto _ : state)
    {
        for (int m = 0; m < 500; ++m, ++next)
        {
#if __has_include("model/ModeACRowList.h")
            rows.ApplyMessage(replies[(next * 7) % replies.size()], now);
#else
            ModeACRow::ApplyMessage(rows, replies[(next * 7) % replies.size()], now);
#endif
        }
        ++now;
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_ModeACReplies)->Unit(benchmark::kMillisecond);

} // namespace

WX_BENCHMARK_MAIN()
