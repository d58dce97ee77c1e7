// Benchmark: receiver lines to updated aircraft records and the recorded flight log, one
// SQLite transaction per poll of about 120 messages, with 500 aircraft in the live list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "ScratchFolder.h"
#include "WxBenchmarkMain.h"
#include "config/GlobalConfig.h"
#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "receiver/zrUsbReader.h"

namespace
{

constexpr int kAircraft = 500;
constexpr int kLinesPerPoll = 120;
constexpr int64_t kStartTime = 1700000000;
// A commit longer than one frame of the window at 60 frames a second.
constexpr double kFrameMs = 16.0;

std::string Hex(int aircraft)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06x", 0x400000 + aircraft * 37);
    return text;
}

// The receiver's tagged line of one message for one aircraft in a given round; the mix
// is the one a busy site sends: mostly positions, velocities and surveillance replies,
// some identifications, all-calls, Mode-A/C replies and surface positions.
std::string Line(int aircraft, int round, int kind)
{
    const std::string hex = Hex(aircraft);
    const double lat = 50.0 + (aircraft % 50) * 0.05 + round * 0.0001;
    const double lon = -3.0 + (aircraft / 50) * 0.2;
    const int altitude = 3000 + (aircraft * 97) % 35000;
    char text[200];
    switch (kind % 20)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        std::snprintf(text, sizeof text, "$!KVZTPA,18.2,0,0,%s,%d,%.5f,%.5f,0,0,0,0,0,*00\r", hex.c_str(), altitude,
                      lat, lon);
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        std::snprintf(text, sizeof text, "$!KVZTVE,18.2,0,0,%s,%d,%d,%d,*00\r", hex.c_str(), 300 + aircraft % 200,
                      aircraft % 360, (aircraft % 3 - 1) * 640);
        break;
    case 10:
    case 11:
    case 12:
        std::snprintf(text, sizeof text, "$!KVZTSA,7.1,0,0,%s,%d,0,0,0,0,0,0,0,*00\r", hex.c_str(), altitude);
        break;
    case 13:
    case 14:
        std::snprintf(text, sizeof text, "$!KVZTSI,2.0,0,0,%s,%d,0,0,0,%04d,0,0,0,0,*00\r", hex.c_str(), altitude,
                      1000 + aircraft % 6000);
        break;
    case 15:
    case 16: std::snprintf(text, sizeof text, "$!KVZTIC,44.0,0,0,%s,0,0,EIN%d,*00\r", hex.c_str(), aircraft); break;
    case 17: std::snprintf(text, sizeof text, "$!KVZTAL,44.0,0,0,%s,0,0,*00\r", hex.c_str()); break;
    case 18: std::snprintf(text, sizeof text, "$!KVZTAC,3.1,0,0,7000,0,0,3.1,*00\r"); break;
    default:
        std::snprintf(text, sizeof text, "$!KVZTPS,1.2,0,0,%s,12,274,%.5f,%.5f,0,0,0,0,1,*00\r", hex.c_str(), lat, lon);
        break;
    }
    return text;
}

// Polls of lines: every aircraft is heard every few polls, in rounds that move it on.
std::vector<std::vector<std::string>> Polls(int rounds)
{
    std::vector<std::string> all;
    for (int round = 0; round < rounds; ++round)
        for (int a = 0; a < kAircraft; ++a)
            all.push_back(Line(a, round, a * 7 + round * 3));
    std::vector<std::vector<std::string>> polls;
    for (size_t i = 0; i + kLinesPerPoll <= all.size(); i += kLinesPerPoll)
        polls.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i),
                           all.begin() + static_cast<std::ptrdiff_t>(i + kLinesPerPoll));
    return polls;
}

// Reference tables of a realistic size: about 250 country blocks and 6000 airlines,
// so the per-message airline lookup costs what it costs with the real files.
void WriteReferenceFiles()
{
    std::filesystem::create_directories("hex");
    std::filesystem::create_directories("airliners");
    if (FILE* f = std::fopen("hex/Countries.csv", "w"))
    {
        for (int i = 0; i < 250; ++i)
            std::fprintf(f, "%06X,%06X,Country %d,\n", i * 0x10000, i * 0x10000 + 0xFFFF, i);
        std::fclose(f);
    }
    if (FILE* f = std::fopen("airliners/Airliners.csv", "w"))
    {
        for (int i = 0; i < 6000; ++i)
            std::fprintf(f, "%c%c%c,Airline %d\n", 'A' + (i / 676) % 26, 'A' + (i / 26) % 26, 'A' + i % 26, i);
        std::fclose(f);
    }
}

// The receiver session's state: configuration, flight log, live list and reader.
struct Session
{
    Session()
    {
        WriteReferenceFiles();
        config = std::make_unique<GlobalConfig>();
        g_globalConfig = config.get();
        // Churning aircraft leave after 20 simulated seconds; the 500 regular ones
        // are heard every few seconds and stay.
        g_globalConfig->RemovalTimeout = 20;
        g_globalConfig->HideTimeout = 10;
        database = std::make_unique<SQLiteDatabase>();
        database->ConnectToFile("Qelx.sqb");
        database->CreateTables();
        g_database = database.get();
        list = std::make_unique<zrAircraftList>(nullptr);
        list->InsertSession();
        Clock::Set(kStartTime);
    }
    ~Session()
    {
        list.reset();
        g_database = nullptr;
        database.reset();
        g_globalConfig = nullptr;
        config.reset();
        Clock::Reset();
    }

    // One poll as the session runs it: the reader's lines, then every queued message
    // into the list inside one transaction.
    void Poll(const std::vector<std::string>& lines, const std::string* extra)
    {
        for (const std::string& line : lines)
            reader.ConvertLine(line.c_str());
        if (extra)
            reader.ConvertLine(extra->c_str());
        database->Begin();
        while (!reader.m_queue.IsEmpty())
            list->UpdateFromMessage(reader.ReadMessage());
        // Flights whose rows could not be written before (none here) go in the same commit.
        list->LogLateFlights(std::chrono::steady_clock::now());
        const auto commitStart = std::chrono::steady_clock::now();
        database->Commit();
        const double commitMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - commitStart).count();
        longestCommitMs = std::max(longestCommitMs, commitMs);
        ++commits;
        if (commitMs > kFrameMs)
            ++commitsOverAFrame;
        // The feed takes its copies on the same cycle.
        g_globalConfig->m_feedLines.Clear();
    }

    std::unique_ptr<GlobalConfig> config;
    std::unique_ptr<SQLiteDatabase> database;
    std::unique_ptr<zrAircraftList> list;
    zrUsbReader reader;
    // The longest commit of a poll, on the thread that polls, and how many took
    // longer than a frame (16 ms).
    double longestCommitMs = 0.0;
    int64_t commitsOverAFrame = 0;
    int64_t commits = 0;
};

// state.range(0): polls per maintenance run (the timer's fast cycle runs it once per poll);
// state.range(1): polls per newly heard aircraft (1 is a heavy churn, about 8 times
// what a busy site sees).
void BM_MessagePath(benchmark::State& state)
{
    ScratchFolder folder;
    Session session;
    const auto polls = Polls(40);
    // Fill the list: every aircraft heard with a position, then its remaining first values.
    for (int round = 0; round < 20; ++round)
    {
        std::vector<std::string> lines;
        for (int a = 0; a < kAircraft; ++a)
            lines.push_back(Line(a, 0, round));
        session.Poll(lines, nullptr);
    }
    const int pollsPerMaintenance = static_cast<int>(state.range(0));
    const int pollsPerNewcomer = static_cast<int>(state.range(1));
    // The program commits through the write-ahead log; 0 measures the rollback journal,
    // whose every commit waits for the disk.
#if __has_include("db/FlightLogCheckpointer.h")
    if (state.range(2) != 0)
        session.database->UseWriteAheadLog();
#endif
    session.longestCommitMs = 0.0;
    session.commitsOverAFrame = 0;
    session.commits = 0;

    int64_t messages = 0;
    int poll = 0;
    int newcomer = 0;
    for (auto _ : state)
    {
        // One new aircraft per poll: its lookups, Aircraft and Flights rows; the
        // maintenance removes it again with its flight closed.
        const bool withNewcomer = poll % pollsPerNewcomer == 0;
        const std::string extra = withNewcomer ? Line(100000 + newcomer++, 0, 15) : std::string();
        session.Poll(polls[static_cast<size_t>(poll) % polls.size()], withNewcomer ? &extra : nullptr);
        messages += kLinesPerPoll + (withNewcomer ? 1 : 0);
        if (++poll % pollsPerMaintenance == 0)
            session.list->DoMaintainance();
        // Each poll stands for one second of traffic.
        Clock::Advance(1);
    }
    state.SetItemsProcessed(messages);
    FedCounters::Set(state, "longest_commit_ms", session.longestCommitMs, session.commits);
    FedCounters::Set(state, "commits_over_16ms_pct",
                     session.commits ? 100.0 * static_cast<double>(session.commitsOverAFrame) /
                                           static_cast<double>(session.commits)
                                     : 0.0,
                     session.commits);
    FedCounters::Set(state, "aircraft", static_cast<double>(session.list->GetCount()), messages);
    FedCounters::Set(state, "positioned",
                     static_cast<double>(session.list->CountNonEmpty(session.list->GetColumnPosition(colLongitude))),
                     messages);
}
BENCHMARK(BM_MessagePath)
    ->ArgNames({"pollsPerMaintenance", "pollsPerNewcomer", "writeAheadLog"})
    ->Args({1, 1, 1})
    ->Args({1, 5, 1})
    ->Args({10, 5, 1})
    ->Args({10, 5, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

WX_BENCHMARK_MAIN()
