// Tests of zrDatabase: construction, the poll's transaction and order, reconnection, the fatal end and connecting to qelx-sim.
#include <gtest/gtest.h>

#include <arpa/inet.h>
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
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "receiver/ReceiverStatusHandler.h"
#include "support/SimProcess.h"
#include "receiver/zrConnectionReader.h"
#include "session/zrDatabase.h"
#include "receiver/zrUsbReader.h"
#include "support/FullDiskVfs.h"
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

TEST_F(zrDatabaseTest, AnUnusableFlightLogIsLoggedAndTheSessionGoesOn)
{
    struct Case
    {
        const char* name;
        std::function<void(const TempDir&)> prepare;
    } const cases[] = {
        {"a folder in its place", [](const TempDir& dir) { mkdir(dir.File("Qelx.sqb").c_str(), 0755); }},
        {"a file that is no database", [](const TempDir& dir) { dir.Write("Qelx.sqb", std::string(4096, 'x')); }},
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
        TearDown();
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
// the whole run, its repeats counted when the disk has room again, and the flight log
// then records as before. In the write-ahead log the commit fails; in the rollback
// journal (a file that cannot take the log) the first change fails, SQLite rolls the
// transaction back and the poll's end then finds none.
TEST_F(zrDatabaseTest, AFullDiskIsLoggedOnceForTheWholeRun)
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
            reader.m_lines.push_back(wxString::Format(
                "MSG,1,0,0,%06X,0,2026/12/14,10:00:00.000,2026/12/14,10:00:00.000,RYR%d,,,,,,,,,,,,7NM\r\n",
                0x400000 + next, next));
            ++next;
        };
        LogCapture log;
        disk.Fill(true);
        for (int poll = 0; poll < 60; ++poll)
        {
            newAircraft();
            m_session->PollReceiver();
        }
        EXPECT_GT(FullDiskVfs::Refused(), 0);
        std::map<std::string, int> counts;
        for (const std::string& line : log.Lines())
            ++counts[line];
        EXPECT_EQ(counts["database or disk is full"], 1) << ::testing::PrintToString(log.Lines());
        for (const auto& [line, count] : counts)
            EXPECT_EQ(count, 1) << line;
        EXPECT_LE(log.Lines().size(), 6u) << ::testing::PrintToString(log.Lines());
        EXPECT_NE(g_database->GetWriteProblem().Find("database or disk is full"), wxNOT_FOUND);

        disk.Fill(false);
        newAircraft();
        m_session->PollReceiver();
        EXPECT_TRUE(g_database->GetWriteProblem().empty()) << g_database->GetWriteProblem();
        EXPECT_TRUE(log.ContainsSubstring("database or disk is full (")) << ::testing::PrintToString(log.Lines());
        TearDown();
        // The aircraft heard after the disk had room again is recorded.
        EXPECT_EQ(ReadFileRows(DbFile(), "SELECT count(*) FROM Aircraft WHERE ModeS='40003C';"),
                  (std::vector<std::vector<std::string>>{{"1"}}));
    }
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
