// The flight log of the browser's benchmarks (generated: 1,000,000 flights of 20,000 aircraft in 2,000 sessions)
// and the aircraft, flight and session they look at, found in it.
#pragma once
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "db/SQLiteDatabase.h"

namespace browser_bench
{

constexpr int kFlights = 1000000;
constexpr int kAircraft = 20000;
constexpr int kSessions = 2000;
// The busiest aircraft: every 33rd flight is its, 30,303 flights in every session.
constexpr int kBusyAircraft = 4242;
constexpr int kBusyEvery = 33;

inline const char* const kAirlines[] = {"BAW", "EZY", "RYR", "DLH", "AFR", "KLM", "UAE", "SAS", "TAP", "IBE"};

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

inline void BindText(sqlite3_stmt* stmt, int index, const char* text)
{
    sqlite3_bind_text(stmt, index, text, -1, SQLITE_TRANSIENT);
}

inline int AircraftOfFlight(int f)
{
    return f % kBusyEvery == 0 ? kBusyAircraft : 1 + static_cast<int>((f * 2654435761u) % kAircraft);
}

// Fills a new flight log with sessions, aircraft and flights in one transaction, as
// years of recording would: each session's flights are recorded together. The tables
// and indexes are the program's (SKYLOOM_BENCH_NO_INDEXES=1: no indexes).
inline void Generate(const std::string& path)
{
    {
        SQLiteDatabase db;
        db.ConnectToFile(wxString::FromUTF8(path));
        db.CreateTables();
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
                   char hex[16], reg[16];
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
                   const int aircraft = AircraftOfFlight(f);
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

// What the benchmarks look at, found by query, so that they run on any flight log
// (SKYLOOM_BENCH_LOG may name a recorded one). 0 where the log has no such thing.
struct BenchCases
{
    long long busiestAircraft = 0;  // the most flights (30,303 in the generated log)
    long long ordinaryAircraft = 0; // the median number of flights (a few dozen in the generated log)
    // Two more aircraft, neither of those, of the fewest flights: the viewer's benchmark
    // gives them 1,000 and 5,000 for its run.
    long long thousandAircraft = 0;
    long long fiveThousandAircraft = 0;
    long long flight = 0;  // the first flight from seven ninths of the highest number on
    long long session = 0; // the first session with flights from three quarters of the highest number on
    long long busiestFlights = 0;
};

inline long long FirstNumber(SQLiteDatabase& db, const wxString& sql, const SqlValues& values = {})
{
    const SQLiteRows rows = db.Query(sql, values);
    long long number = 0;
    if (!rows.empty() && !rows[0].empty())
        rows[0][0].ToLongLong(&number);
    return number;
}

inline BenchCases FindCases(SQLiteDatabase& db)
{
    BenchCases cases;
    // Most flights first; of equals, the lower number.
    std::vector<std::pair<long long, long long>> aircraft; // id, flights
    for (const wxArrayString& row :
         db.Query("SELECT AircraftID, COUNT(*) AS n FROM Flights WHERE AircraftID IS NOT NULL GROUP BY AircraftID "
                  "ORDER BY n DESC, AircraftID;"))
    {
        long long id = 0, flights = 0;
        if (row.size() >= 2 && row[0].ToLongLong(&id) && row[1].ToLongLong(&flights))
            aircraft.emplace_back(id, flights);
    }
    const size_t n = aircraft.size();
    if (n > 0)
    {
        cases.busiestAircraft = aircraft[0].first;
        cases.busiestFlights = aircraft[0].second;
    }
    if (n > 1)
        cases.ordinaryAircraft = aircraft[std::max<size_t>(1, n / 2)].first;
    if (n >= 5) // the last two are then neither the busiest nor the ordinary one
    {
        cases.thousandAircraft = aircraft[n - 2].first;
        cases.fiveThousandAircraft = aircraft[n - 1].first;
    }
    const long long lastFlight = FirstNumber(db, "SELECT MAX(FlightID) FROM Flights;");
    cases.flight = FirstNumber(db, "SELECT FlightID FROM Flights WHERE FlightID >= ? ORDER BY FlightID LIMIT 1;",
                               {SqlValue(lastFlight * 7 / 9)});
    const long long lastSession = FirstNumber(db, "SELECT MAX(SessionID) FROM Flights;");
    cases.session =
        FirstNumber(db, "SELECT SessionID FROM Flights WHERE SessionID >= ? ORDER BY SessionID LIMIT 1;",
                    {SqlValue(lastSession * 3 / 4)});
    return cases;
}

// The aircraft's address as the flight log holds it.
inline wxString HexOf(SQLiteDatabase& db, long long aircraftId)
{
    const SQLiteRows rows = db.Query("SELECT ModeS FROM Aircraft WHERE AircraftID = ?;", {SqlValue(aircraftId)});
    return rows.empty() || rows[0].empty() ? wxString() : rows[0][0];
}

// One generated log for the whole run, in a temporary folder removed at the end.
// SKYLOOM_BENCH_LOG=<file> keeps the log in that file and uses it again on later runs;
// a file that is there already may be any flight log.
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
        cases = FindCases(db);
        std::fprintf(stderr,
                     "Flight log %s: busiest aircraft %lld (%lld flights), ordinary aircraft %lld, aircraft %lld and "
                     "%lld for the viewer's 1,000 and 5,000, flight %lld, session %lld\n",
                     path.c_str(), cases.busiestAircraft, cases.busiestFlights, cases.ordinaryAircraft,
                     cases.thousandAircraft, cases.fiveThousandAircraft, cases.flight, cases.session);
    }
    ~GeneratedLog()
    {
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string path;
    SQLiteDatabase db;
    BenchCases cases;
};

inline GeneratedLog& Log()
{
    static GeneratedLog log;
    return log;
}

} // namespace browser_bench
