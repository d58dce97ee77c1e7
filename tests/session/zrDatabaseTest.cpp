// Tests of zrDatabase: construction, the poll's transaction and order, reconnection, the fatal end and connecting to qelx-sim.
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "receiver/ReceiverStatusHandler.h"
#include "support/SimProcess.h"
#include "receiver/zrConnectionReader.h"
#include "session/zrDatabase.h"
#include "receiver/zrUsbReader.h"
#include "support/FullDiskVfs.h"
#include "support/OtherReader.h"
#include "support/SqliteFileRows.h"
#include "support/ConfigFixture.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestLog.h"

namespace
{
// A reader that hands out prepared lines and records what the session does around it.
class FakeReader : public zrConnectionReader
{
public:
    ReceiverMessage ReadMessage() override
    {
        ++m_reads;
        m_readsInTransaction.push_back(g_database != nullptr && g_database->IsOpen() &&
                                       sqlite3_get_autocommit(g_database->GetHandle()) == 0);
        if (m_onRead)
            m_onRead(m_reads);
        if (m_lines.empty())
        {
            m_returned = false;
            return ReceiverMessage();
        }
        m_returned = true;
        wxString line = m_lines.front();
        m_lines.pop_front();
        return SplitReceiverLine(line);
    }
    bool MoreMessages() override { return m_returned; }
    bool IsReceiving() override { return m_receiving; }
    bool Reconnect() override
    {
        ++m_reconnects;
        if (m_onReconnect)
            m_onReconnect();
        return false;
    }

    std::deque<wxString> m_lines;
    bool m_returned = true;
    bool m_receiving = true;
    int m_reads = 0;
    int m_reconnects = 0;
    std::vector<bool> m_readsInTransaction;
    std::function<void(int read)> m_onRead;
    std::function<void()> m_onReconnect;
};

const wxString kIdentification =
    "MSG,1,0,0,4CA123,0,2026/12/14,10:00:00.000,2026/12/14,10:00:00.000,RYR12,,,,,,,,,,,,7NM\r\n";

class zrDatabaseTest : public ConfigFixture
{
protected:
    void TearDown() override
    {
        m_session.reset();
        delete g_database;
        g_database = nullptr;
        // After the session's end, which reads it: a test that set the clock and ended
        // early leaves the real one to the next test.
        Clock::Reset();
    }

    // A session on a free feed port.
    zrDatabase& MakeSession()
    {
        m_session = std::make_unique<zrDatabase>(0);
        return *m_session;
    }

    // A session that polls the fake reader, with the lists as a connection leaves them.
    FakeReader& MakePollingSession()
    {
        zrDatabase& session = MakeSession();
        auto* reader = new FakeReader();
        session.m_reader = reader;
        session.m_aircraftList = new zrAircraftList(nullptr);
        session.m_networkList = new zrNetworkList(nullptr, session.m_aircraftList);
        session.m_modeACRows = new ModeACRowArray();
        session.m_statusHandler = new ReceiverStatusHandler(nullptr);
        session.m_aircraftList->InsertSession();
        return *reader;
    }

    std::string DbFile() const { return m_scopedConfig.Dir().File("Qelx.sqb"); }

    // "DataSQL.sqb" as the data tool makes it beside the flight log: the stored data's
    // table, and a file the program only reads.
    void WriteStoredData()
    {
        {
            SQLiteDatabase data;
            ASSERT_TRUE(data.ConnectToFile("DataSQL.sqb"));
            ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (AircraftDataID INTEGER PRIMARY KEY, Hex TEXT NOT NULL, "
                                     "Registration TEXT NOT NULL DEFAULT '', Manufacturer TEXT NOT NULL DEFAULT '', "
                                     "ICAOTypeCode TEXT NOT NULL DEFAULT '', Type TEXT NOT NULL DEFAULT '');"));
        }
        ASSERT_EQ(chmod("DataSQL.sqb", 0444), 0);
    }

    // The journal the file's header names (its bytes 18 and 19: 1 and 1 for the
    // rollback journal, 2 and 2 for the write-ahead log).
    static std::string JournalHeader(const std::string& file)
    {
        const std::string header = TempDir::Read(file).substr(0, 100);
        if (header.size() < 20)
            return "no header";
        if (header[18] == 1 && header[19] == 1)
            return "rollback";
        if (header[18] == 2 && header[19] == 2)
            return "wal";
        return "bytes " + std::to_string(header[18]) + " " + std::to_string(header[19]);
    }

    // The log's lines about the flight log and its statements.
    static std::vector<std::string> FlightLogProblemLines(const LogCapture& log)
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line == "Cannot Open Database" || line.rfind("Database", 0) == 0 ||
                line.find("Uninitialised") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    // An "MSG," line of the address with a callsign, an altitude or both.
    static wxString Message(int address, const wxString& callsign, const wxString& altitude)
    {
        return wxString::Format("MSG,3,0,0,%06X,0,2026/12/14,10:00:00.000,2026/12/14,10:00:00.000,%s,%s,,,,,,,,,,,\r\n",
                                address, callsign, altitude);
    }

    // Polls until the reader has handed on every line (bounded).
    void PollAll(FakeReader& reader)
    {
        for (int poll = 0; poll < 100 && !reader.m_lines.empty(); ++poll)
            m_session->PollReceiver();
        m_session->PollReceiver();
    }

    std::unique_ptr<zrDatabase> m_session;
    ProgramEndRecorder m_end;
};
} // namespace

TEST_F(zrDatabaseTest, ConstructionStartsTheFeedThenOpensTheFlightLog)
{
    LogCapture log;
    zrDatabase& session = MakeSession();
    EXPECT_TRUE(session.m_serverBackEnd->IsListening());
    ASSERT_NE(g_database, nullptr);
    EXPECT_TRUE(g_database->IsOpen());
    for (const char* table : {"Aircraft", "Flights", "Sessions", "AircraftColumns"})
        EXPECT_TRUE(g_database->TableExists(table)) << table;
    EXPECT_FALSE(session.m_restartReader);
    EXPECT_EQ(session.m_reader, nullptr);
    EXPECT_EQ(session.m_aircraftList, nullptr);
    // The feed server comes first; DataSQL.sqb is missing here, which is only logged.
    const auto lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Server Started");
    EXPECT_GT(lines.size(), 1u);
    // Nothing to poll, reconnect or send before a receiver is connected.
    session.PollReceiver();
    session.ReconnectReceiver();
    EXPECT_FALSE(session.SendHomePosition());
    session.ExpireModeAC();
    session.Shutdown();
}

// A stored-data file that is there but cannot be used is named to the user once; a
// missing one is no fault. The flight log works either way.
TEST_F(zrDatabaseTest, AStoredDataFileThatCannotBeUsedIsReported)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        const char* problem; // empty: none
    } cases[] = {
        {"missing", [] {}, ""},
        {"no database", [this] { m_scopedConfig.Dir().Write("DataSQL.sqb", std::string(4096, 'j')); },
         "DataSQL.sqb: file is not a database"},
        {"no table",
         [] {
             SQLiteDatabase data;
             ASSERT_TRUE(data.ConnectToFile("DataSQL.sqb"));
             ASSERT_TRUE(data.Execute("CREATE TABLE Other (a);"));
         },
         "DataSQL.sqb: the table AircraftData cannot be read: no such table: AircraftData"},
        {"good",
         [] {
             SQLiteDatabase data;
             ASSERT_TRUE(data.ConnectToFile("DataSQL.sqb"));
             ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (Hex, Registration, A, B, C, D);"));
         },
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_session.reset();
        std::remove("DataSQL.sqb");
        Config().m_referenceDataProblems.Clear();
        c.prepare();
        MakeSession();
        ASSERT_TRUE(g_database->IsOpen());
        const wxArrayString& problems = Config().m_referenceDataProblems;
        if (*c.problem)
        {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0], c.problem);
        }
        else
            EXPECT_TRUE(problems.empty());
        EXPECT_TRUE(g_database->GetWriteProblem().empty());
        EXPECT_TRUE(g_database->Execute("CREATE TABLE IF NOT EXISTS Probe (a);"));
    }
}

// The flight log's fault is said once, in words that name the file and what is wrong
// with it, and nothing more comes of the statements that then fail.
TEST_F(zrDatabaseTest, AnUnusableFlightLogIsLoggedAndTheSessionGoesOn)
{
    struct Case
    {
        const char* name;
        std::function<void(const TempDir&)> prepare;
        const char* cause;
    } const cases[] = {
        {"a folder in its place", [](const TempDir& dir) { mkdir(dir.File("Qelx.sqb").c_str(), 0755); },
         "unable to open database file (it is a folder)"},
        {"a file that is no database", [](const TempDir& dir) { dir.Write("Qelx.sqb", std::string(4096, 'x')); },
         "file is not a database"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScopedWorkingDir cwd(dir.Path());
        c.prepare(dir);
        WriteStoredData();
        Config().m_referenceDataProblems.Clear();
        LogCapture log;
        FakeReader& reader = MakePollingSession();
        EXPECT_TRUE(log.Contains("Cannot Open Database"));
        EXPECT_FALSE(g_database->IsOpen());
        // Only the flight log is at fault: the stored data beside it is not named.
        EXPECT_TRUE(Config().m_referenceDataProblems.empty()) << Config().m_referenceDataProblems[0];
        EXPECT_FALSE(log.ContainsSubstring("DataSQL.sqb"));
        EXPECT_EQ(m_session->m_aircraftList->m_sessionId, -1);
        reader.m_lines = {kIdentification, "$!KVZTAC,1,2,3,1234,1,6,12NM,*00"};
        m_session->PollReceiver();
        EXPECT_EQ(m_session->m_aircraftList->GetCount(), 1u);
        EXPECT_EQ(m_session->m_modeACRows->size(), 1u);
        const std::string problem = dir.File("Qelx.sqb") + ": " + c.cause;
        EXPECT_EQ(FlightLogProblemLines(log),
                  (std::vector<std::string>{"Cannot Open Database", "Database: " + problem}));
        EXPECT_EQ(m_session->FlightLogWriteProblem(), problem);
        TearDown();
        EXPECT_FALSE(log.ContainsSubstring("Uninitialised")) << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(zrDatabaseTest, AFeedPortInUseIsLoggedAndTheSessionRunsWithoutFeed)
{
    int holder = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = 0;
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(holder, 4), 0);
    socklen_t length = sizeof address;
    getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const uint16_t port = ntohs(address.sin_port);

    LogCapture log;
    m_session = std::make_unique<zrDatabase>(port);
    EXPECT_FALSE(m_session->m_serverBackEnd->IsListening());
    EXPECT_TRUE(log.ContainsSubstring("Cannot listen on port " + std::to_string(port)));
    EXPECT_TRUE(g_database->IsOpen());
    m_session->m_serverBackEnd->SendToAll("MSG,1\r\n");
    m_session->m_serverBackEnd->Service();
    EXPECT_EQ(m_session->m_serverBackEnd->GetClientCount(), 0u);
    close(holder);
}

TEST_F(zrDatabaseTest, APollHandsEveryMessageOnInOrderInsideOneTransaction)
{
    FakeReader& reader = MakePollingSession();
    zrDatabase& session = *m_session;
    reader.m_lines = {
        "$!KVZTDE,hello",
        kIdentification,
        "$!KVZTAC,1,2,3,1234,1,6,12NM,*00\r",
        "$!KVZTSTA,0,5,1.2.2-17,1,0,0,*00\r", // mode 1 while the settings say 0
        "$!KVZTAC,1,2,3,7700,0,6,3NM,*00\r",
    };
    // Each message reaches every consumer before the next one is read.
    std::vector<size_t> aircraftAtRead, rowsAtRead;
    reader.m_onRead = [&](int) {
        aircraftAtRead.push_back(session.m_aircraftList->GetCount());
        rowsAtRead.push_back(session.m_modeACRows->size());
    };
    LogCapture log;
    session.PollReceiver();

    EXPECT_EQ(reader.m_reads, 6); // five messages, then the empty one that ends the poll
    EXPECT_EQ(aircraftAtRead, (std::vector<size_t>{0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(rowsAtRead, (std::vector<size_t>{0, 0, 0, 1, 1, 2}));
    EXPECT_EQ(reader.m_readsInTransaction, std::vector<bool>(6, true));
    EXPECT_NE(sqlite3_get_autocommit(g_database->GetHandle()), 0) << "transaction left open";

    const auto lines = log.Lines();
    auto position = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_LT(position("Receiver: hello"), position("Wrong mode, uploading correct mode."));
    EXPECT_TRUE(log.Contains("Error: Could not get receiver location."));
    ASSERT_EQ(session.m_modeACRows->size(), 2u);
    EXPECT_EQ((*session.m_modeACRows)[0][0], "1234*");
    EXPECT_EQ((*session.m_modeACRows)[1][0], "7700");

    // What the poll wrote is committed: another connection sees it.
    auto aircraft = ReadFileRows(DbFile(), "SELECT ModeS FROM Aircraft;");
    ASSERT_EQ(aircraft.size(), 1u);
    EXPECT_EQ(aircraft[0][0], "4CA123");
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT Callsign FROM Flights;").size(), 1u);
}

TEST_F(zrDatabaseTest, APollOfAnEmptyQueueStillRunsOneTransactionAndOneEmptyMessage)
{
    FakeReader& reader = MakePollingSession();
    reader.m_receiving = false;
    LogCapture log;
    m_session->PollReceiver();
    EXPECT_EQ(reader.m_reads, 1);
    EXPECT_EQ(reader.m_readsInTransaction, std::vector<bool>{true});
    EXPECT_NE(sqlite3_get_autocommit(g_database->GetHandle()), 0);
    EXPECT_TRUE(m_session->m_modeACRows->empty());
    EXPECT_TRUE(log.Contains("Database: Not recieving, setting flag to restart."));
    EXPECT_TRUE(m_session->m_restartReader);
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Reconnecting to receiver");
}

TEST_F(zrDatabaseTest, ReconnectionRunsOnceWhenFlaggedAndNestedTicksDoNotPoll)
{
    FakeReader& reader = MakePollingSession();
    zrDatabase& session = *m_session;
    session.ReconnectReceiver();
    EXPECT_EQ(reader.m_reconnects, 0) << "no reconnection without the flag";

    reader.m_receiving = false;
    session.PollReceiver();
    ASSERT_TRUE(session.m_restartReader);
    g_globalConfig->m_connectionStatus = "";

    // A timer tick during the reconnection's yields must neither poll nor reconnect again.
    bool busyInside = false;
    int readsInside = -1;
    reader.m_lines = {kIdentification};
    reader.m_onReconnect = [&] {
        busyInside = session.IsBusyConnecting();
        const int before = reader.m_reads;
        session.m_restartReader = true;
        session.PollReceiver();
        session.ReconnectReceiver();
        readsInside = reader.m_reads - before;
        session.m_restartReader = false;
    };
    LogCapture log;
    session.ReconnectReceiver();
    EXPECT_EQ(reader.m_reconnects, 1);
    EXPECT_TRUE(busyInside);
    EXPECT_EQ(readsInside, 0);
    EXPECT_FALSE(session.IsBusyConnecting());
    EXPECT_FALSE(session.m_restartReader);
    EXPECT_TRUE(log.Contains("Database: Reconnecting."));
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Reconnecting to receiver");

    // Afterwards polling goes on as before.
    reader.m_receiving = true;
    session.PollReceiver();
    EXPECT_EQ(session.m_aircraftList->GetCount(), 1u);
}

TEST_F(zrDatabaseTest, APollCalledFromInsideAPollDoesNothing)
{
    FakeReader& reader = MakePollingSession();
    reader.m_lines = {kIdentification, kIdentification};
    int nestedReads = -1;
    reader.m_onRead = [&](int read) {
        if (read != 1)
            return;
        const int before = reader.m_reads;
        m_session->PollReceiver();
        nestedReads = reader.m_reads - before;
    };
    m_session->PollReceiver();
    EXPECT_EQ(nestedReads, 0);
    EXPECT_EQ(reader.m_reads, 3);
    EXPECT_NE(sqlite3_get_autocommit(g_database->GetHandle()), 0);
}

TEST_F(zrDatabaseTest, AFatalEndClosesTheOpenFlightsAndTheSessionRowFirst)
{
    FakeReader& reader = MakePollingSession();
    reader.m_lines = {kIdentification};
    m_session->PollReceiver();
    ASSERT_EQ(ReadFileRows(DbFile(), "SELECT FlightID FROM Flights WHERE End IS NULL OR End='';").size(), 1u);

    // The receiver link ends the program, here in the middle of a poll.
    reader.m_lines = {kIdentification, "$!KVZTAC,1,2,3,1234,1,6,12NM,*00"};
    reader.m_onRead = [](int read) {
        if (read == 3)
            EndProgram(1);
    };
    m_session->PollReceiver();

    EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
    EXPECT_EQ(m_end.Steps(), (std::vector<std::string>{"close the flight log", "end the receiver's threads"}));
    EXPECT_EQ(m_session->m_aircraftList, nullptr);
    EXPECT_NE(sqlite3_get_autocommit(g_database->GetHandle()), 0);
    auto sessions = ReadFileRows(DbFile(), "SELECT EndTime FROM Sessions;");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_FALSE(sessions[0][0].empty());
    auto flights = ReadFileRows(DbFile(), "SELECT End FROM Flights;");
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_FALSE(flights[0][0].empty());
}

// The session records through the write-ahead log, so a commit never waits for the
// disk; others read every commit meanwhile, and at the end every flight is closed and
// the file alone is a plain flight log again. So also beside the stored data, which
// is attached read-only and takes no part in the flight log's settings.
TEST_F(zrDatabaseTest, TheSessionEndsWithEveryFlightClosedInAPlainFile)
{
    for (const bool storedData : {false, true})
    {
        SCOPED_TRACE(storedData ? "beside DataSQL.sqb" : "alone");
        std::remove(DbFile().c_str());
        std::remove("DataSQL.sqb");
        if (storedData)
            WriteStoredData();
        LogCapture log;
        FakeReader& reader = MakePollingSession();
        for (int i = 0; i < 300; ++i)
            reader.m_lines.push_back(wxString::Format(
                "MSG,1,0,0,%06X,0,2026/12/14,10:00:00.000,2026/12/14,10:00:00.000,RYR%d,,,,,,,,,,,,7NM\r\n",
                0x400000 + i, i));
        // A poll hands on what its time allows; a few polls take them all.
        for (int poll = 0; poll < 300 && !reader.m_lines.empty(); ++poll)
            m_session->PollReceiver();
        EXPECT_EQ(m_session->m_aircraftList->GetCount(), 300u);
        EXPECT_EQ(JournalHeader(DbFile()), "wal");
        EXPECT_EQ(ReadFileRows(DbFile(), "PRAGMA journal_mode;"), (std::vector<std::vector<std::string>>{{"wal"}}));
        EXPECT_EQ(ReadFileRows(DbFile(), "SELECT FlightID FROM Flights WHERE End IS NULL OR End='';").size(), 300u);

        m_session.reset();
        EXPECT_EQ(JournalHeader(DbFile()), "rollback");
        EXPECT_EQ(ReadFileRows(DbFile(), "PRAGMA journal_mode;"), (std::vector<std::vector<std::string>>{{"delete"}}));
        EXPECT_FALSE(std::filesystem::exists(DbFile() + "-wal"));
        EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Flights WHERE End <> '';"),
                  (std::vector<std::vector<std::string>>{{"300"}}));
        EXPECT_FALSE(log.ContainsSubstring("PRAGMA")) << "every setting of the flight log takes";
        TearDown();
    }
}

// With the disk full every poll fails the same way: each message is logged once for
// the whole spell, its repeats counted when it is over, and the flight log then
// records as before. A full disk still takes a write that fits in the room the file
// has, now and then: that is no end of the spell, whose failures go on in the same run.
// In the write-ahead log the commit fails; in the rollback journal (a file that cannot
// take the log) the first change fails, SQLite rolls the transaction back and the
// poll's end then finds none.
TEST_F(zrDatabaseTest, AFullDiskIsLoggedOnceForTheWholeSpell)
{
    WriteStoredData();
    for (const bool writeAheadLog : {true, false})
    {
        SCOPED_TRACE(writeAheadLog ? "write-ahead log" : "rollback journal");
        std::remove(DbFile().c_str());
        FullDiskVfs disk;
        FakeReader& reader = MakePollingSession();
        if (!writeAheadLog)
            g_database->EndWriteAheadLog();
        ASSERT_EQ(JournalHeader(DbFile()), writeAheadLog ? "wal" : "rollback");
        int next = 0;
        auto newAircraft = [&] {
            reader.m_lines.push_back(Message(0x400000 + next, wxString::Format("RYR%d", next), ""));
            ++next;
        };
        LogCapture log;
        for (const bool writeFits : {false, true, false})
        {
            disk.Fill(!writeFits);
            for (int poll = 0; poll < (writeFits ? 1 : 30); ++poll)
            {
                newAircraft();
                m_session->PollReceiver();
            }
            if (writeFits)
                EXPECT_TRUE(g_database->GetWriteProblem().empty()) << g_database->GetWriteProblem();
            else
                EXPECT_NE(g_database->GetWriteProblem().Find("database or disk is full"), wxNOT_FOUND);
        }
        EXPECT_GT(FullDiskVfs::Refused(), 0);
        std::map<std::string, int> counts;
        for (const std::string& line : log.Lines())
            ++counts[line];
        EXPECT_EQ(counts["database or disk is full"], 1) << ::testing::PrintToString(log.Lines());
        for (const auto& [line, count] : counts)
            EXPECT_EQ(count, 1) << line;
        EXPECT_LE(log.Lines().size(), 6u) << ::testing::PrintToString(log.Lines());

        disk.Fill(false);
        newAircraft();
        m_session->PollReceiver();
        EXPECT_TRUE(g_database->GetWriteProblem().empty()) << g_database->GetWriteProblem();
        // The count comes as the spell ends, here with the session, which may end within
        // the quiet time after it.
        m_session.reset();
        EXPECT_TRUE(log.ContainsSubstring("database or disk is full (")) << ::testing::PrintToString(log.Lines());
        TearDown();
        // The aircraft heard after the disk had room again is recorded.
        EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Aircraft WHERE ModeS='40003D';"),
                  (std::vector<std::vector<std::string>>{{"1"}}));
    }
}

// Flights that begin while the flight log cannot be written get their rows once it
// can: with the start and first values they were first seen with, each after its
// Aircraft row, each once, and closed as any other, whether the aircraft is still
// heard, leaves the list first or is there at the end. A row rolled back with its
// commit never lends its id: the flight that gets that id next is another's.
TEST_F(zrDatabaseTest, FlightsThatBeganWhileTheLogCouldNotBeWrittenAreRecordedOnceItCan)
{
    constexpr int64_t kFirstSeen = 1700000000;
    for (const bool writeAheadLog : {true, false})
    {
        SCOPED_TRACE(writeAheadLog ? "write-ahead log" : "rollback journal");
        std::remove(DbFile().c_str());
        Clock::Set(kFirstSeen);
        FullDiskVfs disk;
        FakeReader& reader = MakePollingSession();
        if (!writeAheadLog)
            g_database->EndWriteAheadLog();
        zrAircraftList& list = *m_session->m_aircraftList;
        const int32_t session = list.m_sessionId;
        ASSERT_GT(session, 0);
        // Heard again (0x500000 on) or leaving the list (0x600000 on) after the disk has room.
        constexpr int kEach = 20;
        LogCapture log;
        disk.Fill(true);
        for (int i = 0; i < kEach; ++i)
        {
            reader.m_lines.push_back(Message(0x500000 + i, wxString::Format("EIN%d", i), ""));
            reader.m_lines.push_back(Message(0x600000 + i, wxString::Format("RYR%d", i), ""));
        }
        PollAll(reader);
        Clock::Advance(5);
        for (int i = 0; i < kEach; ++i)
        {
            reader.m_lines.push_back(Message(0x500000 + i, "", "12000"));
            reader.m_lines.push_back(Message(0x600000 + i, "", "12000"));
        }
        PollAll(reader);
        Clock::Advance(100);
        for (int i = 0; i < kEach; ++i)
            reader.m_lines.push_back(Message(0x500000 + i, "", "13000"));
        PollAll(reader);
        ASSERT_EQ(list.GetCount(), 2u * kEach);
        EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Flights;"),
                  (std::vector<std::vector<std::string>>{{"0"}}));

        disk.Fill(false);
        // One aircraft comes as the disk has room again: its flight may get the id a
        // rolled-back row had.
        Clock::Advance(30);
        reader.m_lines.push_back(Message(0x700000, "DLH1", "9000"));
        m_session->PollReceiver();
        // Those last heard 135 s ago leave the list: their rows are written and closed.
        m_session->MaintainLiveList();
        EXPECT_EQ(list.GetCount(), kEach + 1u);
        // The others get theirs in the polls; the next altitude of each is its first.
        PollAll(reader);
        for (int i = 0; i < kEach; ++i)
            reader.m_lines.push_back(Message(0x500000 + i, "", "14000"));
        PollAll(reader);
        EXPECT_EQ(list.CountUnloggedFlights(), 0u);

        const std::string firstSeen = Clock::FormatLocal(kFirstSeen).ToStdString();
        const std::string removed = Clock::FormatLocal(kFirstSeen + 135).ToStdString();
        const char* const perAircraft =
            "SELECT a.ModeS, f.SessionID, f.Start, f.End, f.Callsign, f.FirstAltitude, f.LastAltitude "
            "FROM Flights f JOIN Aircraft a ON a.AircraftID = f.AircraftID ORDER BY a.ModeS;";
        auto expectRows = [&](bool closed) {
            const auto rows = ReadFileRows(DbFile(), perAircraft);
            ASSERT_EQ(rows.size(), 2u * kEach + 1) << "one row per flight, each with its Aircraft row";
            for (int i = 0; i < kEach; ++i)
            {
                const auto& heard = rows[i];
                EXPECT_EQ(heard[0], wxString::Format("%06X", 0x500000 + i).ToStdString());
                EXPECT_EQ(heard[1], std::to_string(session));
                EXPECT_EQ(heard[2], firstSeen);
                EXPECT_EQ(heard[3].empty(), !closed) << heard[0];
                EXPECT_EQ(heard[4], "EIN" + std::to_string(i));
                EXPECT_EQ(heard[5], "14000");
                const auto& left = rows[kEach + i];
                EXPECT_EQ(left[0], wxString::Format("%06X", 0x600000 + i).ToStdString());
                EXPECT_EQ(left[2], firstSeen);
                EXPECT_EQ(left[3], removed);
                EXPECT_EQ(left[4], "RYR" + std::to_string(i));
                EXPECT_EQ(left[6], "12000");
            }
            const auto& later = rows[2 * kEach];
            EXPECT_EQ(later[0], "700000");
            EXPECT_EQ(later[2], Clock::FormatLocal(kFirstSeen + 135).ToStdString());
            EXPECT_EQ(later[3].empty(), !closed) << "another aircraft's end went into its row";
            EXPECT_EQ(later[4], "DLH1");
        };
        expectRows(false);
        TearDown();
        expectRows(true);
        EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Aircraft;"),
                  (std::vector<std::vector<std::string>>{{std::to_string(2 * kEach + 1)}}));
        const auto lines = log.Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "database or disk is full"), 1)
            << ::testing::PrintToString(lines);
    }
}

// A session that starts on a full disk gets its own row once the disk has room, with
// the time it started, before the flights that name it; the switch to the
// write-ahead log, which the full disk refused too, then holds at a later commit.
TEST_F(zrDatabaseTest, ASessionThatStartsOnAFullDiskGetsItsRowOnceTheDiskHasRoom)
{
    constexpr int64_t kStart = 1700000000;
    {
        SQLiteDatabase earlier; // the flight log of an earlier run
        ASSERT_TRUE(earlier.ConnectToFile(wxString::FromUTF8(DbFile())));
        earlier.CreateTables();
    }
    Clock::Set(kStart);
    FullDiskVfs disk;
    disk.Fill(true);
    LogCapture log;
    FakeReader& reader = MakePollingSession();
    EXPECT_EQ(m_session->m_aircraftList->m_sessionId, -1);
    EXPECT_FALSE(g_database->UsesWriteAheadLog());
    for (int i = 0; i < 5; ++i)
        reader.m_lines.push_back(Message(0x400000 + i, wxString::Format("RYR%d", i), ""));
    PollAll(reader);
    Clock::Advance(10);
    disk.Fill(false);
    // The first poll tries the session's row, the next writes the flights.
    m_session->PollReceiver();
    m_session->PollReceiver();
    EXPECT_TRUE(g_database->UsesWriteAheadLog());
    const std::string start = Clock::FormatLocal(kStart).ToStdString();
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT SessionID, StartTime FROM Sessions;"),
              (std::vector<std::vector<std::string>>{{"1", start}}));
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT DISTINCT SessionID, Start FROM Flights;"),
              (std::vector<std::vector<std::string>>{{"1", start}}));
    m_session->CloseFlightLog();
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Flights WHERE End <> '';"),
              (std::vector<std::vector<std::string>>{{"5"}}));
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT EndTime FROM Sessions;"),
              (std::vector<std::vector<std::string>>{{Clock::FormatLocal(kStart + 10).ToStdString()}}));
    EXPECT_TRUE(
        log.Contains("Database: the flight log uses its write-ahead log from now on (PRAGMA main.journal_mode=WAL; "
                     "took)"))
        << ::testing::PrintToString(log.Lines());
}

// A program that reads the flight log for longer than the start waits for it leaves
// the session in the rollback journal at first; the switch to the write-ahead log is
// tried again at the later commits, without waiting, and holds once the read is over.
TEST_F(zrDatabaseTest, AStartThatMetALongReadTakesUpTheWriteAheadLogAtALaterCommit)
{
    {
        SQLiteDatabase earlier; // the flight log of an earlier run
        ASSERT_TRUE(earlier.ConnectToFile(wxString::FromUTF8(DbFile())));
        earlier.CreateTables();
    }
    LogCapture log;
    auto reading = std::make_unique<OtherReader>(DbFile());
    FakeReader& reader = MakePollingSession();
    EXPECT_FALSE(g_database->UsesWriteAheadLog());
    EXPECT_TRUE(log.Contains("Database: PRAGMA main.journal_mode=WAL; failed: database is locked"))
        << ::testing::PrintToString(log.Lines());
    // While the read goes on, each commit tries again at once, and the polls go on.
    for (int poll = 0; poll < 5; ++poll)
    {
        const auto begun = std::chrono::steady_clock::now();
        reader.m_lines.push_back(Message(0x400000 + poll, "RYR1", ""));
        m_session->PollReceiver();
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(SQLiteDatabase::kWriteLockWaitMs))
            << "the poll waited for the reader";
    }
    EXPECT_FALSE(g_database->UsesWriteAheadLog());
    EXPECT_EQ(JournalHeader(DbFile()), "rollback");
    reading.reset();
    reader.m_lines.push_back(Message(0x400010, "RYR2", ""));
    m_session->PollReceiver();
    EXPECT_TRUE(g_database->UsesWriteAheadLog());
    EXPECT_EQ(JournalHeader(DbFile()), "wal");
    EXPECT_EQ(g_database->Query("PRAGMA main.synchronous;")[0][0], "1"); // NORMAL: commits do not wait for the disk
    m_session->PollReceiver();
    const auto lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Database: the flight log uses its write-ahead log from now on (PRAGMA main.journal_mode=WAL; "
                         "took)"),
              1)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "Database: PRAGMA main.journal_mode=WAL; failed: database is locked"),
        1);
    m_session.reset();
    EXPECT_EQ(JournalHeader(DbFile()), "rollback");
    // The aircraft heard during the read too: their commit waited for its end.
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Flights WHERE End <> '';"),
              (std::vector<std::vector<std::string>>{{"6"}}));
}

TEST_F(zrDatabaseTest, AGoneSessionLeavesNoEndStepAndRestoresTheHooksItReplaced)
{
    int yields = 0;
    GetReceiverHooks().m_yield = [&] { ++yields; };
    MakeSession();
    m_session.reset();
    EndProgram(3);
    EXPECT_EQ(m_end.Codes(), std::vector<int>{3});
    EXPECT_TRUE(m_end.Steps().empty());
    GetReceiverHooks().m_yield();
    EXPECT_EQ(yields, 1);
    ResetReceiverHooks();
}

// Connecting to the simulated receiver on a pseudo-terminal.
class zrDatabaseConnectTest : public zrDatabaseTest
{
protected:
    zrDatabaseConnectTest() : m_pattern("SKYLOOM_COM_PATTERN", m_scopedConfig.Dir().File("com%d")) {}
    std::string Link(int n) const { return m_scopedConfig.Dir().File("com" + std::to_string(n)); }
    std::string SimLog() const { return m_scopedConfig.Dir().File("sim.log"); }

    ScopedEnvironmentVariable m_pattern;
};

TEST_F(zrDatabaseConnectTest, FindsTheReceiverOnCom7AndStartsTheSession)
{
    SimProcess sim(Link(7), SimLog());
    LogCapture log;
    zrDatabase& session = MakeSession();
    bool asked = false;
    session.m_askForPort = [&](wxWindow*, zrUsbReader&) {
        asked = true;
        return 1;
    };
    session.ConnectReceiver(nullptr);
    EXPECT_FALSE(asked);
    ASSERT_NE(session.m_reader, nullptr);
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Connected on COM7 (Mobile)");
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(log.Contains("Port COM" + std::to_string(n) + " Failed to Open")) << n;
    EXPECT_TRUE(log.Contains("Found Qelx Port : COM7 "));
    EXPECT_TRUE(log.Contains("Connected to receiver"));
    EXPECT_NE(session.m_aircraftList, nullptr);
    EXPECT_NE(session.m_networkList, nullptr);
    EXPECT_NE(session.m_modeACRows, nullptr);
    EXPECT_NE(session.m_statusHandler, nullptr);
    EXPECT_TRUE(session.m_reader->IsReceiving());
    EXPECT_EQ(ReadFileRows(DbFile(), "SELECT SessionId FROM Sessions;").size(), 1u);
    EXPECT_TRUE(m_end.Codes().empty());
    // Global mode was sent after the firmware check.
    EXPECT_TRUE(sim.WaitForLog("CMD $!KVZTLOC,0, 000000, 000000,0,*00", 2000));
}

TEST_F(zrDatabaseConnectTest, AsksForThePortWhenNoReceiverAnswers)
{
    // No banner: discovery finds nothing, and the port question names the receiver.
    SimProcess sim(Link(3), SimLog(), {"--no-banner"});
    zrDatabase& session = MakeSession();
    int asked = 0;
    session.m_askForPort = [&](wxWindow*, zrUsbReader& reader) {
        ++asked;
        EXPECT_EQ(reader.m_comNumber, kHighestComPort);
        return 3;
    };
    session.ConnectReceiver(nullptr);
    EXPECT_EQ(asked, 1);
    ASSERT_NE(session.m_reader, nullptr);
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Connected on COM3 (Mobile)");
    EXPECT_STREQ(dynamic_cast<zrUsbReader*>(session.m_reader)->m_portName, "COM3");
}

TEST_F(zrDatabaseConnectTest, WrongFirmwareEndsTheProgramBeforeAnythingIsRecorded)
{
    SimProcess sim(Link(2), SimLog(), {"--firmware", "1.2.3-1"});
    Config().ReceiverMode = 1;
    LogCapture log;
    zrDatabase& session = MakeSession();
    session.ConnectReceiver(nullptr);
    EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
    EXPECT_TRUE(log.Contains("Receiver firmware version wrong"));
    EXPECT_EQ(session.m_reader, nullptr);
    EXPECT_EQ(session.m_aircraftList, nullptr);
    EXPECT_TRUE(ReadFileRows(DbFile(), "SELECT SessionId FROM Sessions;").empty());
}
