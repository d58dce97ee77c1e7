// Benchmark of the flight-log browser on a generated log of 1,000,000 flights: how soon a filter, a sort or a
// linked selection shows its first row, its first page or "no rows", the longest single step it holds the window,
// and how long a recording connection waits while it browses.
// SKYLOOM_BENCH_LOG=<file> keeps the generated log for later runs, or names any flight log, in which the busiest
// aircraft and the other cases are found; SKYLOOM_BENCH_NO_INDEXES=1 generates it
// without the flight log's indexes, to show what they are for. The aircraft viewer is timed by bench_BrowserViewer.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <time.h>

#include "BrowserFlightLog.h"
#include "browser/ReporterFilter.h"
#include "browser/ReporterLinks.h"
#include "browser/ReporterRowSource.h"

namespace
{

using browser_bench::Log;
using Clock = std::chrono::steady_clock;

// As the grid reads on: a step of this length, then a pause in which the window handles its events.
constexpr int kStepMilliseconds = 20;
constexpr int kPauseMilliseconds = 5;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The CPU time of the whole process, the search's own threads included.
double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int ColumnOf(ReporterRowSource& rows, const char* name)
{
    return rows.GetColumns().GetSqlNames().Index(name, false);
}

// What the grid does with a query: the first step (Show or Sort), then steps with pauses between them until
// the search ends; after each step the grid draws the rows of its first page. The counters: when the first row
// (or "no rows") showed, when the first page (kPageRows rows, or all when fewer) showed, when the search ended,
// the longest step the window was held for, a step's drawing included, and the CPU time the search took on
// every thread. A search on a thread of its own is answered when the grid's next step takes its rows, as the
// window would show them.
void Search(benchmark::State& state, ReporterRowSource& rows, const std::function<void()>& start)
{
    double firstRow = 0, firstPage = 0, done = 0, longest = 0, found = 0, cpu = 0;
    for (auto _ : state)
    {
        const double cpuStart = CpuMilliseconds();
        const Clock::time_point begin = Clock::now();
        double answered = -1, paged = -1;
        bool drawn = false;
        auto step = [&](const std::function<void()>& work) {
            const Clock::time_point stepStart = Clock::now();
            work();
            if (!drawn && rows.GetRowCount() > 0)
            {
                // The grid draws the first page's cells once they are there.
                const size_t shown = std::min(rows.GetRowCount(), static_cast<size_t>(ReporterRowSource::kPageRows));
                for (size_t r = 0; r < shown; ++r)
                    benchmark::DoNotOptimize(rows.GetCellText(r, 0));
                drawn = shown == static_cast<size_t>(ReporterRowSource::kPageRows);
            }
            longest = std::max(longest, Since(stepStart));
            const bool reading = rows.IsReading();
            if (answered < 0 && (rows.GetRowCount() > 0 || !reading))
                answered = Since(begin);
            if (paged < 0 && (rows.GetRowCount() >= static_cast<size_t>(ReporterRowSource::kPageRows) || !reading))
                paged = Since(begin);
        };
        step(start);
        for (int n = 0; n < 100000 && rows.IsReading(); ++n)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMilliseconds));
            step([&] { rows.ReadMore(kStepMilliseconds); });
        }
        firstRow += answered;
        firstPage += paged;
        done += Since(begin);
        cpu += CpuMilliseconds() - cpuStart;
        found = static_cast<double>(rows.GetRowCount());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_row_ms"] = firstRow / n;
    state.counters["first_page_ms"] = firstPage / n;
    state.counters["done_ms"] = done / n;
    state.counters["longest_step_ms"] = longest;
    state.counters["rows"] = found;
    state.counters["cpu_ms"] = cpu / n;
}

void BM_Filter(benchmark::State& state, ReporterTable table, const char* column, const char* op, const char* value)
{
    ReporterRowSource rows(Log().db, table);
    const int col = ColumnOf(rows, column);
    Search(state, rows, [&] { rows.Show(ReporterFilter::Build(op, col, value, rows.GetColumns().GetSqlNames())); });
}

void BM_Linked(benchmark::State& state, ReporterTable table, ReporterQuery (ReporterLinks::*link)(long long) const,
               long long browser_bench::BenchCases::*which)
{
    const long long id = Log().cases.*which;
    if (id == 0)
    {
        state.SkipWithError("the flight log has no such case");
        return;
    }
    ReporterRowSource rows(Log().db, table);
    const ReporterLinks links(FlightLogKeys::Find(Log().db));
    Search(state, rows, [&] { rows.Show((links.*link)(id)); });
}

// A new filter while a search that finds nothing still reads the table (or a sort still orders it): the window
// waits for the running search to stop before the new one starts. The counter is the longest such start.
void BM_NewSearchWhileSearching(benchmark::State& state, bool sorting)
{
    ReporterRowSource rows(Log().db, ReporterTable::Flights);
    const wxArrayString names = rows.GetColumns().GetSqlNames();
    const ReporterQuery none = ReporterFilter::Build("Similar to", ColumnOf(rows, "Notes"), "go-around", names);
    const ReporterQuery next = ReporterFilter::Build("Equal to", ColumnOf(rows, "Callsign"), "EZY12", names);
    double longest = 0;
    for (auto _ : state)
    {
        rows.Show(ReporterQuery::All());
        if (sorting)
            rows.Sort(ColumnOf(rows, "FirstAltitude"), true);
        else
            rows.Show(none);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const Clock::time_point start = Clock::now();
        rows.Show(next);
        longest = std::max(longest, Since(start));
        for (int n = 0; n < 100000 && rows.IsReading(); ++n)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMilliseconds));
            rows.ReadMore(kStepMilliseconds);
        }
    }
    state.counters["longest_start_ms"] = longest;
}

// A label click on a grid that shows the whole table, or a filtered set.
void BM_Sort(benchmark::State& state, const char* column, bool ascending, const char* op, const char* value)
{
    ReporterRowSource rows(Log().db, ReporterTable::Flights);
    const int filterCol = ColumnOf(rows, "Callsign");
    rows.Show(ReporterFilter::Build(op, filterCol, value, rows.GetColumns().GetSqlNames()));
    for (int n = 0; n < 100000 && rows.IsReading(); ++n)
        rows.ReadMore(kStepMilliseconds);
    const int col = ColumnOf(rows, column);
    Search(state, rows, [&] { rows.Sort(col, ascending); });
}

// A second connection records flights in short transactions, as the receiver's poll
// does, while this one browses; the counter is the longest a recording commit waited.
void BM_RecordingWhileBrowsing(benchmark::State& state)
{
    // The flights it records go again at the end, and only they: the log may be a real one.
    const long long lastBefore = browser_bench::FirstNumber(Log().db, "SELECT IFNULL(MAX(FlightID), 0) FROM Flights;");
    const std::string insert = "BEGIN; INSERT INTO Flights (SessionID, AircraftID, Start, Callsign) VALUES(" +
                               std::to_string(Log().cases.session) + ", " +
                               std::to_string(Log().cases.ordinaryAircraft) +
                               ", '2013-01-01 10:00:00', 'BAW99'); COMMIT;";
    std::atomic<bool> stop{false};
    std::atomic<long long> longestMicros{0};
    std::atomic<int> failed{0};
    std::atomic<int> commits{0};
    std::thread recorder([&] {
        sqlite3* db = nullptr;
        sqlite3_open(Log().path.c_str(), &db);
        sqlite3_busy_timeout(db, 5000);
        for (int n = 0; n < 100000 && !stop; ++n)
        {
            const auto start = Clock::now();
            int rc = sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
            {
                ++failed;
                sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
            }
            else
            {
                ++commits;
            }
            const long long micros =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
            long long seen = longestMicros;
            while (micros > seen && !longestMicros.compare_exchange_weak(seen, micros))
            {}
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        sqlite3_close(db);
    });
    sqlite3_busy_timeout(Log().db.GetHandle(), 5000);
    ReporterRowSource rows(Log().db, ReporterTable::Flights);
    const int col = ColumnOf(rows, "FirstAltitude");
    for (auto _ : state)
    {
        // A search of the whole table in steps, then a scroll through every page.
        rows.Show(ReporterFilter::Build("Less than", col, "1000", rows.GetColumns().GetSqlNames()));
        for (int n = 0; n < 100000 && rows.IsReading(); ++n)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMilliseconds));
            rows.ReadMore(kStepMilliseconds);
        }
        rows.Show(
            ReporterFilter::Build("Begins with", ColumnOf(rows, "Callsign"), "EZY12", rows.GetColumns().GetSqlNames()));
        for (size_t r = 0; r < rows.GetRowCount(); r += 7)
            benchmark::DoNotOptimize(rows.GetCellText(r, 0));
    }
    stop = true;
    recorder.join();
    sqlite3_busy_timeout(Log().db.GetHandle(), 0);
    Log().db.Execute("DELETE FROM Flights WHERE FlightID > ?;", {SqlValue(lastBefore)});
    state.counters["longest_commit_ms"] = static_cast<double>(longestMicros) / 1000.0;
    state.counters["failed_commits"] = failed.load();
    state.counters["commits"] = commits.load();
}

} // namespace

#define FILTER(name, table, column, op, value)                                                                         \
    BENCHMARK_CAPTURE(BM_Filter, name, ReporterTable::table, column, op, value)                                        \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(3)

// Every operator on an indexed column (Callsign) and on an unindexed one (FirstAltitude): many rows, a few, none.
FILTER(FlightsWholeTable, Flights, "Callsign", "Match Anything", "");
FILTER(CallsignEqualTo, Flights, "Callsign", "Equal to", "EZY12");
FILTER(CallsignEqualToNone, Flights, "Callsign", "Equal to", "XYZ1");
FILTER(CallsignNotEqualTo, Flights, "Callsign", "Not Equal to", "EZY12");
FILTER(CallsignSimilarTo, Flights, "Callsign", "Similar to", "ezy12");
FILTER(CallsignSimilarToWildcard, Flights, "Callsign", "Similar to", "%y12_");
FILTER(CallsignLessThanNone, Flights, "Callsign", "Less than", "AAA");
FILTER(CallsignMoreThan, Flights, "Callsign", "More than", "UAE9");
FILTER(CallsignMoreThanNone, Flights, "Callsign", "More than", "ZZZ");
FILTER(CallsignBeginsWith, Flights, "Callsign", "Begins with", "ezy12");
FILTER(AltitudeEqualTo, Flights, "FirstAltitude", "Equal to", "40990");
FILTER(AltitudeNotEqualTo, Flights, "FirstAltitude", "Not Equal to", "1000");
FILTER(AltitudeSimilarTo, Flights, "FirstAltitude", "Similar to", "4099_");
FILTER(AltitudeLessThanNone, Flights, "FirstAltitude", "Less than", "1000");
FILTER(AltitudeMoreThan, Flights, "FirstAltitude", "More than", "40990");
FILTER(AltitudeBeginsWith, Flights, "FirstAltitude", "Begins with", "4099");
FILTER(StartBeginsWith, Flights, "Start", "Begins with", "2012-03-05");
FILTER(NotesSimilarToNone, Flights, "Notes", "Similar to", "go-around");
FILTER(AircraftRegistrationBeginsWith, Aircraft, "Registration", "Begins with", "g-ab");
FILTER(AircraftModeSEqualTo, Aircraft, "ModeS", "Equal to", "40A2B1");

#define LINKED(name, table, link, id)                                                                                  \
    BENCHMARK_CAPTURE(BM_Linked, name, ReporterTable::table, &ReporterLinks::link, id)                                 \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(3)

// The aircraft, flight and session are the log's own (BenchCases): in the generated log the busiest aircraft
// is 4242, the ordinary one has a few dozen flights, the flight is 777,777 and the session 1,500.
LINKED(FlightsOfBusiestAircraft, Flights, FlightsOfAircraft, &browser_bench::BenchCases::busiestAircraft);
LINKED(SessionsOfBusiestAircraft, Sessions, SessionsOfAircraft, &browser_bench::BenchCases::busiestAircraft);
LINKED(SessionsOfAircraft, Sessions, SessionsOfAircraft, &browser_bench::BenchCases::ordinaryAircraft);
LINKED(AircraftOfFlight, Aircraft, AircraftOfFlight, &browser_bench::BenchCases::flight);
LINKED(SessionOfFlight, Sessions, SessionOfFlight, &browser_bench::BenchCases::flight);
LINKED(FlightsOfSession, Flights, FlightsOfSession, &browser_bench::BenchCases::session);
LINKED(AircraftOfSession, Aircraft, AircraftOfSession, &browser_bench::BenchCases::session);

#define SORT(name, column, ascending, op, value)                                                                       \
    BENCHMARK_CAPTURE(BM_Sort, name, column, ascending, op, value)->Unit(benchmark::kMillisecond)->Iterations(2)

SORT(WholeTableByCallsign, "Callsign", true, "Match Anything", "");
SORT(WholeTableByCallsignDescending, "Callsign", false, "Match Anything", "");
SORT(WholeTableByFirstAltitude, "FirstAltitude", true, "Match Anything", "");
SORT(WholeTableByFirstAltitudeDescending, "FirstAltitude", false, "Match Anything", "");
SORT(FilteredByFirstAltitude, "FirstAltitude", true, "Begins with", "EZY12");
SORT(FilteredWideByFirstAltitude, "FirstAltitude", true, "Not Equal to", "EZY12");

BENCHMARK_CAPTURE(BM_NewSearchWhileSearching, DuringAScan, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_NewSearchWhileSearching, DuringASort, true)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_RecordingWhileBrowsing)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
