// Benchmark of the flight-log browser on a generated log of 1,000,000 flights: the first page of a
// filter, a linked selection and a sort, and how long a recording connection waits while it browses.
// SKYLOOM_BENCH_LOG=<file> keeps the generated log for later runs; SKYLOOM_BENCH_NO_INDEXES=1
// generates it without the flight log's indexes, to show what they are for.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "browser/ReporterFilter.h"
#include "browser/ReporterLinks.h"
#include "browser/ReporterRowSource.h"
#include "db/SQLiteDatabase.h"

namespace
{

constexpr int kFlights = 1000000;
constexpr int kAircraft = 50000;
constexpr int kSessions = 2000;

const char* const kAirlines[] = {"BAW", "EZY", "RYR", "DLH", "AFR", "KLM", "UAE", "SAS", "TAP", "IBE"};

// Runs one INSERT per row with the values the binder gives row n.
template <typename Binder>
void InsertRows(sqlite3* db, const char* sql, int rows, Binder bind)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    for (int n = 0; n < rows; ++n)
    {
        bind(stmt, n);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

void BindText(sqlite3_stmt* stmt, int index, const char* text)
{
    sqlite3_bind_text(stmt, index, text, -1, SQLITE_TRANSIENT);
}

// Fills a new flight log with sessions, aircraft and flights in one transaction, as
// years of recording would: each session's flights are recorded together.
void Generate(const std::string& path)
{
    {
        SQLiteDatabase db;
        db.ConnectToFile(wxString::FromUTF8(path));
        db.CreateTables(); // with the flight log's indexes
        if (std::getenv("SKYLOOM_BENCH_NO_INDEXES"))
            for (const wxArrayString& row :
                 db.Query("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL;"))
                db.Execute("DROP INDEX " + SQLiteDatabase::QuoteIdentifier(row[0]) + ";");
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;", nullptr, nullptr, nullptr);
    InsertRows(db, "INSERT INTO Sessions VALUES(?, NULL, ?, ?);", kSessions, [](sqlite3_stmt* stmt, int s) {
        char day[16], start[32], end[32];
        snprintf(day, sizeof day, "20%02d-%02d-%02d", 10 + s / 365 % 10, 1 + s % 12, 1 + s % 28);
        snprintf(start, sizeof start, "%s 08:00:00", day);
        snprintf(end, sizeof end, "%s 20:00:00", day);
        BindText(stmt, 1, s % 7 == 0 ? "windy" : "");
        BindText(stmt, 2, start);
        BindText(stmt, 3, end);
    });
    InsertRows(db,
               "INSERT INTO Aircraft VALUES(NULL, '2012-01-01 10:00:00', '2012-01-01 10:00:00', ?, "
               "'United Kingdom', ?, 'Airbus', 'A320', 'A320-214', '0');",
               kAircraft, [](sqlite3_stmt* stmt, int a) {
                   char hex[8], reg[16];
                   snprintf(hex, sizeof hex, "%06X", 0x400000 + a * 7);
                   snprintf(reg, sizeof reg, "G-%c%c%c%c", 'A' + a % 26, 'A' + a / 26 % 26, 'A' + a / 676 % 26,
                            'A' + a / 17576 % 26);
                   BindText(stmt, 1, hex);
                   BindText(stmt, 2, reg);
               });
    InsertRows(db,
               "INSERT INTO Flights VALUES(NULL, ?, ?, ?, ?, ?, '', '', 51.5, 51.6, -0.1, -0.2, 420, 430, "
               "?, 35000, 0, 0, 90, 91, 7000, 7000, '', '', '', '');",
               kFlights, [](sqlite3_stmt* stmt, int f) {
                   const int session = 1 + f / (kFlights / kSessions);
                   const int aircraft = 1 + static_cast<int>((f * 2654435761u) % kAircraft);
                   char callsign[16], start[32];
                   snprintf(callsign, sizeof callsign, "%s%d", kAirlines[aircraft % 10], 1 + aircraft % 9000);
                   snprintf(start, sizeof start, "2012-%02d-%02d %02d:%02d:00", 1 + session % 12, 1 + session % 28,
                            f % 24, f % 60);
                   sqlite3_bind_int(stmt, 1, session);
                   sqlite3_bind_int(stmt, 2, aircraft);
                   BindText(stmt, 3, start);
                   BindText(stmt, 4, start);
                   BindText(stmt, 5, callsign);
                   sqlite3_bind_int(stmt, 6, 1000 + f % 40000);
               });
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One generated log for the whole run, in a temporary folder removed at the end.
// SKYLOOM_BENCH_LOG=<file> keeps the log in that file and uses it again on later runs.
struct GeneratedLog
{
    GeneratedLog()
    {
        if (const char* kept = std::getenv("SKYLOOM_BENCH_LOG"))
        {
            path = kept;
            if (!std::filesystem::exists(path))
                Generate(path);
        }
        else
        {
            char pattern[] = "/tmp/skyloom-bench-browser-XXXXXX";
            dir = mkdtemp(pattern);
            path = (dir / "Qelx.sqb").string();
            Generate(path);
        }
        db.ConnectToFile(wxString::FromUTF8(path));
        if (!std::getenv("SKYLOOM_BENCH_NO_INDEXES"))
            db.CreateTables(); // a kept log made before an index was added gets it here
    }
    ~GeneratedLog()
    {
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string path;
    SQLiteDatabase db;
};

GeneratedLog& Log()
{
    static GeneratedLog log;
    return log;
}

// What a grid does when it shows a query: the ids, then the cells of its first page.
void ReadFirstPage(ReporterRowSource& rows, benchmark::State& state)
{
    const size_t shown = std::min(rows.GetRowCount(), static_cast<size_t>(ReporterRowSource::kPageRows));
    size_t bytes = 0;
    for (size_t r = 0; r < shown; ++r)
        for (size_t c = 0; c < rows.GetCellCount(r); ++c)
            bytes += rows.GetCellText(r, c).length();
    benchmark::DoNotOptimize(bytes);
    state.counters["rows"] = rows.GetRowCount();
    state.counters["still_reading"] = rows.IsReading() ? 1 : 0;
}

int ColumnOf(ReporterRowSource& rows, const char* name)
{
    return rows.GetColumns().GetSqlNames().Index(name, false);
}

void BM_Filter(benchmark::State& state, ReporterTable table, const char* column, const char* op, const char* value)
{
    ReporterRowSource rows(Log().db, table);
    const int col = ColumnOf(rows, column);
    for (auto _ : state)
    {
        rows.Show(ReporterFilter::Build(op, col, value, rows.GetColumns().GetSqlNames()));
        ReadFirstPage(rows, state);
    }
}

// The whole search of a filter that needs a scan: the first read, then the steps the grid
// takes while the window stays responsive; the counter is the longest single step.
void BM_FilterAllRows(benchmark::State& state, const char* column, const char* op, const char* value)
{
    ReporterRowSource rows(Log().db, ReporterTable::Flights);
    const int col = ColumnOf(rows, column);
    double longest = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        rows.Show(ReporterFilter::Build(op, col, value, rows.GetColumns().GetSqlNames()));
        for (int step = 0; step < 10000 && rows.IsReading(); ++step)
        {
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            start = std::chrono::steady_clock::now();
            rows.ReadMore(30);
        }
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ReadFirstPage(rows, state);
    }
    state.counters["longest_step_ms"] = longest;
}

void BM_Linked(benchmark::State& state, ReporterTable table, ReporterQuery (ReporterLinks::*link)(long long) const,
               long long id)
{
    ReporterRowSource rows(Log().db, table);
    const ReporterLinks links(FlightLogKeys::Find(Log().db));
    for (auto _ : state)
    {
        rows.Show((links.*link)(id));
        ReadFirstPage(rows, state);
    }
}

void BM_Sort(benchmark::State& state, const char* op, const char* value)
{
    ReporterRowSource rows(Log().db, ReporterTable::Flights);
    const int col = ColumnOf(rows, "Callsign");
    rows.Show(ReporterFilter::Build(op, col, value, rows.GetColumns().GetSqlNames()));
    bool ascending = true;
    for (auto _ : state)
    {
        rows.Sort(col, ascending);
        ascending = !ascending;
        ReadFirstPage(rows, state);
    }
}

// A second connection records flights in short transactions, as the receiver's poll
// does, while this one browses; the counter is the longest a recording commit waited.
void BM_RecordingWhileBrowsing(benchmark::State& state)
{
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
            const auto start = std::chrono::steady_clock::now();
            int rc = sqlite3_exec(db,
                                  "BEGIN; INSERT INTO Flights (SessionID, AircraftID, Start, Callsign) "
                                  "VALUES(2000, 7, '2013-01-01 10:00:00', 'BAW99'); COMMIT;",
                                  nullptr, nullptr, nullptr);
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
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
            long long seen = longestMicros;
            while (micros > seen && !longestMicros.compare_exchange_weak(seen, micros))
            {}
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        sqlite3_close(db);
    });
    sqlite3_busy_timeout(Log().db.GetHandle(), 5000);
    ReporterRowSource rows(Log().db, ReporterTable::Flights);
    const int col = ColumnOf(rows, "Callsign");
    for (auto _ : state)
    {
        rows.Show(ReporterFilter::Build("Begins with", col, "EZY12", rows.GetColumns().GetSqlNames()));
        ReadFirstPage(rows, state);
        for (size_t r = 0; r < rows.GetRowCount(); r += 7) // scrolls through every page
            benchmark::DoNotOptimize(rows.GetCellText(r, 0));
    }
    stop = true;
    recorder.join();
    sqlite3_busy_timeout(Log().db.GetHandle(), 0);
    Log().db.Execute("DELETE FROM Flights WHERE Start = '2013-01-01 10:00:00';");
    state.counters["longest_commit_ms"] = static_cast<double>(longestMicros) / 1000.0;
    state.counters["failed_commits"] = failed.load();
    state.counters["commits"] = commits.load();
}

} // namespace

BENCHMARK_CAPTURE(BM_Filter, FlightsWholeTable, ReporterTable::Flights, "Callsign", "Match Anything", "")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsCallsignBeginsWith, ReporterTable::Flights, "Callsign", "Begins with", "ezy12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsCallsignSimilarTo, ReporterTable::Flights, "Callsign", "Similar to", "ezy12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsCallsignEqualTo, ReporterTable::Flights, "Callsign", "Equal to", "EZY12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsCallsignNoMatch, ReporterTable::Flights, "Callsign", "Equal to", "XYZ1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsAltitudeMoreThan, ReporterTable::Flights, "FirstAltitude", "More than", "40990")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsStartBeginsWith, ReporterTable::Flights, "Start", "Begins with", "2012-03-05")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, FlightsNotesNoMatch, ReporterTable::Flights, "Notes", "Similar to", "go-around")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, AircraftRegistrationBeginsWith, ReporterTable::Aircraft, "Registration", "Begins with",
                  "g-ab")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, AircraftModeSEqualTo, ReporterTable::Aircraft, "ModeS", "Equal to", "40A2B1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterAllRows, FlightsCallsignEqualTo, "Callsign", "Equal to", "EZY12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterAllRows, FlightsAltitudeMoreThan, "FirstAltitude", "More than", "40990")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterAllRows, FlightsNotesNoMatch, "Notes", "Similar to", "go-around")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Linked, FlightsOfAircraft, ReporterTable::Flights, &ReporterLinks::FlightsOfAircraft, 4242)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Linked, SessionsOfAircraft, ReporterTable::Sessions, &ReporterLinks::SessionsOfAircraft, 4242)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Linked, AircraftOfFlight, ReporterTable::Aircraft, &ReporterLinks::AircraftOfFlight, 777777)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Linked, SessionOfFlight, ReporterTable::Sessions, &ReporterLinks::SessionOfFlight, 777777)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Linked, FlightsOfSession, ReporterTable::Flights, &ReporterLinks::FlightsOfSession, 1500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Linked, AircraftOfSession, ReporterTable::Aircraft, &ReporterLinks::AircraftOfSession, 1500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, FlightsWholeTableByCallsign, "Match Anything", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, FlightsFilteredByCallsign, "Begins with", "EZY12")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordingWhileBrowsing)->Unit(benchmark::kMillisecond)->Iterations(50);

BENCHMARK_MAIN();
