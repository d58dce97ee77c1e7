// End-to-end tests of the receiver road: qelx-sim -> serial link -> session poll -> feed clients and Qelx.sqb.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "db/SQLiteDatabase.h"
#include "model/zrAircraftList.h"
#include "support/SimProcess.h"
#include "receiver/zrConnectionReader.h"
#include "receiver/zrUsbReader.h"
#include "session/zrDatabase.h"
#include "support/LoopbackTcp.h"
#include "support/TestFeedPort.h"
#include "support/SqliteFileRows.h"
#include "support/ConfigFixture.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestLog.h"

namespace
{
// A feed client on 127.0.0.1 at the test's feed port that reads when told to (or never).
class FeedClient : public LoopbackClient
{
public:
    explicit FeedClient(int receiveBuffer = 0) : LoopbackClient(TestFeedPort(), receiveBuffer) {}
};

std::vector<std::string> SplitCommas(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Whether a text has the shape of the pattern: '9' stands for any digit, other characters for themselves.
bool HasShape(const std::string& text, const std::string& pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

// A feed line with its date and time fields checked and then replaced by "*", so
// it can be compared with a line made without a clock. Empty when malformed.
std::string WithoutClock(const std::string& line)
{
    std::vector<std::string> f = SplitCommas(line);
    if (f.size() != 22 || !HasShape(f[6], "9999/99/99") || !HasShape(f[7], "99:99:99.999") || f[6] != f[8] ||
        f[7] != f[9])
        return std::string();
    f[6] = f[7] = f[8] = f[9] = "*";
    std::string out;
    for (size_t i = 0; i < f.size(); ++i)
        out += (i ? "," : "") + f[i];
    return out;
}

// The feed line a receiver message must become: 22 fields, clock fields as "*".
std::string FeedLine(int type, const std::string& address, std::map<int, std::string> fields)
{
    std::vector<std::string> f(22);
    f[0] = "MSG";
    f[1] = std::to_string(type);
    f[2] = f[3] = f[5] = "0";
    f[4] = address;
    f[6] = f[7] = f[8] = f[9] = "*";
    for (auto& [index, value] : fields)
        f[index] = value;
    f[21] += "\r\n";
    std::string out;
    for (size_t i = 0; i < f.size(); ++i)
        out += (i ? "," : "") + f[i];
    return out;
}

class ReceiverSessionEndToEnd : public ::testing::Test
{
protected:
    ReceiverSessionEndToEnd() : m_pattern("SKYLOOM_COM_PATTERN", m_config.Dir().File("com%d")) {}

    void TearDown() override
    {
        m_session.reset();
        delete g_database;
        g_database = nullptr;
    }

    std::string Dir(const std::string& name) const { return m_config.Dir().File(name); }
    std::string DbFile() const { return Dir("Qelx.sqb"); }

    // The session as the main window builds it, on the real feed port; false when
    // another program holds the port (clients would reach that program instead).
    bool StartSession()
    {
        m_session = std::make_unique<zrDatabase>(TestFeedPort());
        return m_session->m_serverBackEnd->IsListening();
    }

    FeedClient& AddClient(int receiveBuffer = 0)
    {
        m_clients.push_back(std::make_unique<FeedClient>(receiveBuffer));
        EXPECT_TRUE(m_clients.back()->Connected());
        return *m_clients.back();
    }

    // The session started with one feed client (the first of m_clients), connected
    // to a receiver of five aircraft on COM3 (100 messages a second) and run for ms.
    // The receiver goes with the returned process, as one unplugged. Null when the
    // session did not come up.
    std::unique_ptr<SimProcess> StreamFromSmallReceiver(int ms)
    {
        auto sim = std::make_unique<SimProcess>(Dir("com3"), Dir("sim.log"),
                                                std::vector<std::string>{"--aircraft", "5", "--rate", "100"});
        if (!StartSession())
        {
            ADD_FAILURE() << "the feed port is taken by another program";
            return nullptr;
        }
        AddClient();
        m_session->ConnectReceiver(nullptr);
        if (m_session->m_reader == nullptr)
        {
            ADD_FAILURE() << "no reader after the connection";
            return nullptr;
        }
        Pump(ms);
        return sim;
    }

    // Runs the main window's heartbeat for at most ms: a tick every 100 ms, and on
    // every sixth the reconnection, the feed lines, the poll. Clients read on every
    // tick except those marked as stalled. Ends early once done() holds.
    bool Pump(int ms, const std::function<bool()>& done = {}, const std::function<void(int)>& onTick = {})
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        zrDatabaseServerBackEnd& server = *m_session->m_serverBackEnd;
        for (int tick = 0; std::chrono::steady_clock::now() < end && tick < 100000; ++tick)
        {
            server.Service();
            if (tick % 6 == 0)
            {
                m_session->ReconnectReceiver();
                for (const wxString& line : g_globalConfig->m_feedLines)
                {
                    server.SendToAll(line);
                    m_sent += line.ToStdString(wxConvISO8859_1);
                }
                g_globalConfig->m_feedLines.Clear();
                m_session->PollReceiver();
            }
            server.Service();
            for (auto& client : m_clients)
                if (m_stalled.count(client.get()) == 0)
                    client->Drain();
            if (onTick)
                onTick(tick);
            if (done && done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return done ? done() : true;
    }

    // Every address of the feed has its Aircraft row and a flight of this session.
    void ExpectEveryFedAircraftRecorded(const FeedClient& client)
    {
        std::set<std::string> fed;
        for (const std::string& line : client.Lines())
        {
            auto f = SplitCommas(line);
            if (f.size() == 22)
                fed.insert(f[4]);
        }
        EXPECT_FALSE(fed.empty());
        std::set<std::string> recorded;
        for (auto& row : ReadFileRows(DbFile(), "SELECT ModeS FROM Aircraft JOIN Flights USING (AircraftID) "
                                                "JOIN Sessions USING (SessionID);"))
            recorded.insert(row[0]);
        for (const std::string& address : fed)
            EXPECT_TRUE(recorded.count(address)) << address << " fed but not recorded";
    }

    // Ends the session as the main window's shutdown does: session row, then lists.
    void EndSession()
    {
        if (m_session->m_aircraftList != nullptr)
            m_session->m_aircraftList->CloseSession();
        m_session->Shutdown();
    }

    void ExpectFlightLogClosed()
    {
        auto sessions = ReadFileRows(DbFile(), "SELECT EndTime FROM Sessions;");
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_FALSE(sessions[0][0].empty()) << "session row left open";
        auto open = ReadFileRows(DbFile(), "SELECT FlightID FROM Flights WHERE End IS NULL OR End='';");
        EXPECT_TRUE(open.empty()) << open.size() << " flights left open";
    }

    ScopedGlobalConfig m_config;
    ScopedEnvironmentVariable m_pattern;
    std::unique_ptr<zrDatabase> m_session;
    std::vector<std::unique_ptr<FeedClient>> m_clients;
    std::set<FeedClient*> m_stalled;
    std::string m_sent;
    ProgramEndRecorder m_end;
};
} // namespace

TEST_F(ReceiverSessionEndToEnd, ScriptedLinesReachEveryClientAndTheFlightLog)
{
    // Four aircraft, every tag type, three rounds; plus a debug, a damaged and a Mode-A/C line.
    const std::vector<std::string> addresses = {"4ca1f0", "40621d", "a0b1c2", "3c6dd4"};
    std::string script;
    std::vector<std::string> expected;
    for (int round = 0; round < 3; ++round)
    {
        for (size_t i = 0; i < addresses.size(); ++i)
        {
            const std::string a = addresses[i];
            std::string upper = a;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::string callsign = "KLM10" + std::to_string(i);
            const std::string alt = std::to_string(30000 + 100 * round);
            script += "$!KVZTIC,12NM,0,0," + a + ",0,0," + callsign + ",*00\n";
            expected.push_back(FeedLine(1, upper, {{10, callsign}, {21, ""}}));
            script += "$!KVZTPA,12NM,0,0," + a + "," + alt + ",51.4700,-0.4500,0,0,0,0,0,*00\n";
            expected.push_back(FeedLine(
                3, upper, {{11, alt}, {14, "51.4700"}, {15, "-0.4500"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}}));
            script += "$!KVZTVE,0,0,0," + a + ",450,270,-500,*00\n";
            expected.push_back(FeedLine(4, upper, {{12, "450"}, {13, "270"}, {16, "-500"}}));
            script += "$!KVZTSA,9NM,0,0," + a + "," + alt + ",x,x,1,x,0,0,0,*00\n";
            expected.push_back(FeedLine(5, upper, {{11, alt}, {18, "1"}, {20, "0"}, {21, "0"}}));
            script += "$!KVZTSI,9NM,0,0," + a + "," + alt + ",x,x,x,7421,0,0,0,0,*00\n";
            expected.push_back(
                FeedLine(6, upper, {{11, alt}, {17, "7421"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}}));
            script += "$!KVZTAL,9NM,0,0," + a + ",0,0,*00\n";
            expected.push_back(FeedLine(8, upper, {}));
            script += "$!KVZTPS,1NM,0,0," + a + ",12,90,51.47,-0.45,0,0,0,0,1,*00\n"; // never fed
        }
        script += "$!KVZTAC,0,0,0,7000,1,0,15NM,*00\n";
        script += "$!KVZTDE,round " + std::to_string(round) + "\n";
        script += "$!KVZTIC,1,0,0,bad001,0,0,XX,*01\n"; // damaged: not converted, not fed
    }
    // The script file holds one line a line; the simulator adds "\r\n" to each.
    std::string scriptFile = m_config.Dir().Write("script.txt", script);

    SimProcess sim(Dir("com3"), Dir("sim.log"), {"--script", scriptFile, "--script-rate", "400", "--duration", "120"});
    LogCapture log;
    ASSERT_TRUE(StartSession()) << "the feed port is taken by another program";
    // Three clients, connected before the receiver: each must see every line.
    for (int i = 0; i < 3; ++i)
        AddClient();
    m_session->ConnectReceiver(nullptr);
    ASSERT_NE(m_session->m_reader, nullptr);
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Connected on COM3 (Mobile)");

    const bool complete = Pump(30000, [&] {
        if (!sim.LogHas("SCRIPT DONE"))
            return false;
        for (auto& client : m_clients)
            if (client->Lines().size() < expected.size())
                return false;
        return true;
    });
    ASSERT_TRUE(complete) << "lines at the first client: " << m_clients[0]->Lines().size() << " of " << expected.size();
    Pump(1300); // lines that are still on their way

    for (auto& client : m_clients)
    {
        EXPECT_EQ(client->Received(), m_sent) << "a client missed or reordered bytes";
        std::vector<std::string> got;
        for (const std::string& line : client->Lines())
            got.push_back(WithoutClock(line));
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(m_sent.find("BAD001"), std::string::npos);
    EXPECT_TRUE(log.Contains("Corrupted: $!KVZTIC"));
    EXPECT_TRUE(log.ContainsSubstring("Receiver: round 2")); // the receiver's carriage return stays
    ASSERT_NE(m_session->m_modeACRows, nullptr);
    ASSERT_EQ(m_session->m_modeACRows->size(), 1u);
    EXPECT_EQ((*m_session->m_modeACRows)[0][0], "7000*");
    EXPECT_EQ((*m_session->m_modeACRows)[0][1], "15NM");

    // The flight log, read by another connection while the session runs.
    auto sessions = ReadFileRows(DbFile(), "SELECT SessionId FROM Sessions;");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0][0], std::to_string(m_session->m_aircraftList->m_sessionId));
    auto aircraft = ReadFileRows(DbFile(), "SELECT ModeS FROM Aircraft ORDER BY ModeS;");
    std::vector<std::string> modeS;
    for (auto& row : aircraft)
        modeS.push_back(row[0]);
    EXPECT_EQ(modeS, (std::vector<std::string>{"3C6DD4", "40621D", "4CA1F0", "A0B1C2"}));
    auto flights =
        ReadFileRows(DbFile(), "SELECT ModeS, Callsign, SessionID FROM Flights JOIN Aircraft USING (AircraftID) "
                               "ORDER BY ModeS;");
    ASSERT_EQ(flights.size(), 4u);
    const std::map<std::string, std::string> callsigns = {
        {"4CA1F0", "KLM100"}, {"40621D", "KLM101"}, {"A0B1C2", "KLM102"}, {"3C6DD4", "KLM103"}};
    for (auto& row : flights)
    {
        EXPECT_EQ(row[1], callsigns.at(row[0])) << row[0];
        EXPECT_EQ(row[2], sessions[0][0]);
    }

    EndSession();
    ExpectFlightLogClosed();
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(ReceiverSessionEndToEnd, FeedCarriesTheReceiversBytesUnchanged)
{
    // Callsigns with bytes above 0x7F, sent by the receiver as they are; the
    // simulator turns each "\xNN" of its script into that byte.
    const std::string script = "$!KVZTIC,12NM,0,0,4ca1f0,0,0,\\xC9T\\xE9\\xFF1,*00\n"
                               "$!KVZTIC,12NM,0,0,40621d,0,0,A\\xC3\\xA9B,*00\n"
                               "$!KVZTIC,12NM,0,0,a0b1c2,0,0,PLAIN1,*00\n";
    const std::string scriptFile = m_config.Dir().Write("script.txt", script);
    // What the clients must receive, byte for byte, written out here by hand.
    const std::vector<std::string> expected = {
        FeedLine(1, "4CA1F0",
                 {{10, "\xC9T\xE9\xFF"
                       "1"},
                  {21, ""}}),
        FeedLine(1, "40621D",
                 {{10, "A\xC3\xA9"
                       "B"},
                  {21, ""}}),
        FeedLine(1, "A0B1C2", {{10, "PLAIN1"}, {21, ""}}),
    };

    SimProcess sim(Dir("com3"), Dir("sim.log"), {"--script", scriptFile, "--duration", "60"});
    ASSERT_TRUE(StartSession()) << "the feed port is taken by another program";
    FeedClient& client = AddClient();
    m_session->ConnectReceiver(nullptr);
    ASSERT_NE(m_session->m_reader, nullptr);
    ASSERT_TRUE(Pump(15000, [&] { return client.Lines().size() >= expected.size(); }))
        << "lines received: " << client.Lines().size();
    std::vector<std::string> got;
    for (const std::string& line : client.Lines())
        got.push_back(WithoutClock(line));
    EXPECT_EQ(got, expected);
    EndSession();
}

TEST_F(ReceiverSessionEndToEnd, UnplugAndReplugUnderTrafficReconnect)
{
    const std::string fifo = Dir("control");
    SimProcess sim(Dir("com3"), Dir("sim.log"),
                   {"--control", fifo, "--aircraft", "6", "--rate", "150", "--duration", "120",
                    // The simulator sends the traffic it owes since the unplug as soon as it is
                    // plugged in again; a banner without delay still comes first.
                    "--banner-delay", "0"});
    ASSERT_TRUE(StartSession()) << "the feed port is taken by another program";
    FeedClient& client = AddClient();
    m_session->ConnectReceiver(nullptr);
    ASSERT_NE(m_session->m_reader, nullptr);
    Pump(2500);
    ASSERT_FALSE(client.Lines().empty()) << "no traffic before the unplug";

    LogCapture log;
    ASSERT_TRUE(SendSimControl(fifo, "unplug"));
    ASSERT_TRUE(Pump(5000, [&] { return m_session->m_restartReader || log.Contains("Database: Reconnecting."); }));
    EXPECT_TRUE(log.Contains("Database: Not recieving, setting flag to restart."));
    // Several reconnections while it stays away: each line of an attempt is said
    // once, and each port's failure once.
    int attempts = 0;
    Pump(6000, {}, [&](int tick) { attempts += tick % 6 == 0 && m_session->m_restartReader; });
    EXPECT_GE(attempts, 3);
    EXPECT_EQ(g_globalConfig->m_connectionStatus, "Reconnecting to receiver");
    const std::vector<std::string> repeated = {"Database: Not recieving, setting flag to restart.",
                                               "Database: Reconnecting.", "Find Qelx Port", "Port COM3 Failed to Open",
                                               "Changing reciever problem. Could not change modes."};
    const std::vector<std::string> away = log.Lines();
    for (const std::string& line : repeated)
        EXPECT_EQ(std::count(away.begin(), away.end(), line), 1) << line;
    EXPECT_LE(log.Lines().size(), repeated.size() + 2 * kHighestComPort) << ::testing::PrintToString(log.Lines());

    const size_t linesBeforeReplug = client.Lines().size();
    ASSERT_TRUE(SendSimControl(fifo, "replug"));
    const bool reconnected = Pump(45000, [&] {
        return g_globalConfig->m_connectionStatus == "Connected on COM3 (Mobile)" && m_session->m_reader->IsReceiving();
    });
    ASSERT_TRUE(reconnected) << "status: " << g_globalConfig->m_connectionStatus;
    EXPECT_TRUE(log.Contains("End Checking Firmware Version Number"));
    Pump(3000);
    // Back: how many more times each line came.
    for (const std::string& line : repeated)
    {
        bool counted = false;
        for (const std::string& logged : log.Lines())
        {
            const std::string start = line + " (";
            int times = 0;
            counted =
                counted || (logged.rfind(start, 0) == 0 &&
                            std::sscanf(logged.c_str() + start.size(), "%d more time", &times) == 1 && times >= 1);
        }
        EXPECT_TRUE(counted) << line;
    }
    EXPECT_GT(client.Lines().size(), linesBeforeReplug + 20) << "no traffic after the replug";
    EXPECT_EQ(client.Received(), m_sent);
    ExpectEveryFedAircraftRecorded(client);
    EndSession();
    ExpectFlightLogClosed();
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(ReceiverSessionEndToEnd, AReceiverUnpluggedInTheMiddleOfALineLeavesNoBrokenRecord)
{
    const std::string fifo = Dir("control");
    SimProcess sim(Dir("com3"), Dir("sim.log"), {"--control", fifo, "--duration", "120"});
    ASSERT_TRUE(StartSession()) << "the feed port is taken by another program";
    FeedClient& client = AddClient();
    m_session->ConnectReceiver(nullptr);
    ASSERT_NE(m_session->m_reader, nullptr);
    ASSERT_TRUE(SendSimControl(fifo, "send $!KVZTIC,1,0,0,aaa001,0,0,BEFORE1,*00\\r\\n"));
    ASSERT_TRUE(Pump(5000, [&] { return client.Lines().size() == 1; }));

    // Half a line reaches the reader, then the cable goes.
    ASSERT_TRUE(SendSimControl(fifo, "send $!KVZTIC,5,0,0,abcdef,0,0,BROKE"));
    Pump(1300);
    ASSERT_TRUE(SendSimControl(fifo, "unplug"));
    ASSERT_TRUE(Pump(5000, [&] { return m_session->m_restartReader || !m_session->m_reader->IsReceiving(); }));
    Pump(1300);
    ASSERT_TRUE(SendSimControl(fifo, "replug"));
    ASSERT_TRUE(Pump(45000,
                     [&] {
                         return g_globalConfig->m_connectionStatus == "Connected on COM3 (Mobile)" &&
                                m_session->m_reader->IsReceiving();
                     }))
        << "status: " << g_globalConfig->m_connectionStatus;

    ASSERT_TRUE(SendSimControl(fifo, "send $!KVZTIC,1,0,0,aaa002,0,0,AFTER1,*00\\r\\n"));
    ASSERT_TRUE(Pump(5000, [&] { return client.Lines().size() >= 2; }));
    Pump(1300);
    std::vector<std::string> got;
    for (const std::string& line : client.Lines())
        got.push_back(WithoutClock(line));
    EXPECT_EQ(got, (std::vector<std::string>{FeedLine(1, "AAA001", {{10, "BEFORE1"}}),
                                             FeedLine(1, "AAA002", {{10, "AFTER1"}})}));
    auto aircraft = ReadFileRows(DbFile(), "SELECT ModeS FROM Aircraft ORDER BY ModeS;");
    ASSERT_EQ(aircraft.size(), 2u);
    EXPECT_EQ(aircraft[0][0], "AAA001");
    EXPECT_EQ(aircraft[1][0], "AAA002");
    EndSession();
    ExpectFlightLogClosed();
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(ReceiverSessionEndToEnd, AStalledClientIsDroppedWhileOthersKeepReceiving)
{
    SimProcess sim(Dir("com3"), Dir("sim.log"), {"--aircraft", "30", "--rate", "1000", "--duration", "180"});
    ASSERT_TRUE(StartSession()) << "the feed port is taken by another program";
    FeedClient& steady = AddClient();
    FeedClient& stalled = AddClient(4096);
    m_stalled.insert(&stalled);
    m_session->ConnectReceiver(nullptr);
    ASSERT_NE(m_session->m_reader, nullptr);
    LogCapture log;

    // Meanwhile 50 clients come and go, some with an orderly close, some with a reset.
    std::vector<std::unique_ptr<FeedClient>> passing;
    int made = 0;
    const bool dropped = Pump(
        90000, [&] { return made >= 50 && passing.empty() && m_session->m_serverBackEnd->GetClientCount() == 1; },
        [&](int) {
            for (auto& client : passing)
                client->Drain();
            if (!passing.empty() && (passing.size() >= 3 || made >= 50))
            {
                if (made % 2)
                    passing.front()->Reset();
                passing.erase(passing.begin());
            }
            if (made < 50)
            {
                passing.push_back(std::make_unique<FeedClient>());
                EXPECT_TRUE(passing.back()->Connected());
                ++made;
            }
        });
    ASSERT_TRUE(dropped) << "the stalled client was not dropped; sent " << m_sent.size() << " bytes";
    std::printf("stalled client dropped after %zu bytes\n", m_sent.size());
    EXPECT_TRUE(log.Contains("zrDatabaseServerBackEnd: Client dropped, it is not reading (queue full)"));
    Pump(1300);
    EXPECT_EQ(m_session->m_serverBackEnd->GetClientCount(), 1u) << "only the steady client is left";
    EXPECT_GT(m_sent.size(), zrDatabaseServerBackEnd::kMaxQueuedBytes);
    EXPECT_EQ(steady.Received(), m_sent) << "the steady client lost bytes";
    ExpectEveryFedAircraftRecorded(steady);
    EndSession();
    ExpectFlightLogClosed();
}

TEST_F(ReceiverSessionEndToEnd, WrongFirmwareAfterAReconnectionClosesTheFlightLogBeforeTheEnd)
{
    auto sim = StreamFromSmallReceiver(3000);
    ASSERT_TRUE(sim);
    FeedClient& client = *m_clients.front();
    ASSERT_FALSE(ReadFileRows(DbFile(), "SELECT FlightID FROM Flights WHERE End IS NULL OR End='';").empty());

    // Another receiver, with the wrong firmware, takes the place of the first.
    sim.reset();
    SimProcess wrong(Dir("com3"), Dir("sim2.log"), {"--firmware", "1.2.3-1", "--aircraft", "5"});
    LogCapture log;
    ASSERT_TRUE(Pump(45000, [&] { return !m_end.Codes().empty(); }));
    EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
    EXPECT_TRUE(log.Contains("Receiver firmware version wrong"));
    EXPECT_EQ(m_session->m_aircraftList, nullptr);
    ExpectFlightLogClosed();
    ExpectEveryFedAircraftRecorded(client);
}

// A receiver streaming faster than the polls read: 2,000 messages a second are
// some 140 KB, where the receiver's buffer and the terminal hold about 30 KB, so
// between two polls 600 ms apart a port read only by the polls overflows many
// times over. The intake reads it as the bytes arrive: nothing is dropped, and
// every line of a tag with a feed copy reaches the feed.
TEST_F(ReceiverSessionEndToEnd, AStreamFasterThanThePollsReachesTheFeedWhole)
{
    const std::string fifo = Dir("control");
    SimProcess sim(Dir("com3"), Dir("sim.log"),
                   {"--control", fifo, "--aircraft", "50", "--rate", "2000", "--duration", "120"});
    ASSERT_TRUE(StartSession()) << "the feed port is taken by another program";
    FeedClient& client = AddClient();
    m_session->ConnectReceiver(nullptr);
    ASSERT_NE(m_session->m_reader, nullptr);
    Pump(4000);
    ASSERT_TRUE(SendSimControl(fifo, "stop"));
    ASSERT_TRUE(sim.WaitForLog("TRAFFIC STOPPED", 5000));
    Pump(1300); // what the terminal still holds
    ASSERT_TRUE(SendSimControl(fifo, "counts"));
    ASSERT_TRUE(SimProcess::WaitFor([&] { return sim.LastCounts().fed >= 0; }, 5000));
    const SimProcess::Counts counts = sim.LastCounts();
    Pump(5000, [&] { return client.Lines().size() >= static_cast<size_t>(counts.fed); });
    Pump(700); // nothing more may come
    EXPECT_EQ(counts.dropped, 0) << "the receiver dropped messages for want of a reader";
    EXPECT_GT(counts.fed, 4000);
    EXPECT_EQ(client.Lines().size(), static_cast<size_t>(counts.fed));
    EndSession();
    ExpectFlightLogClosed();
}

// The reconnection's waits (the probes, the receiver's six-second restart, the
// firmware question) run on a thread of their own: the ticks go on meanwhile, the
// feed takes a new client, and the receiver that never answers still ends the
// program afterwards, from a tick, with the reconnection's lines in their order.
TEST_F(ReceiverSessionEndToEnd, AReconnectionRunsBesideTheTicks)
{
    auto sim = StreamFromSmallReceiver(2500);
    ASSERT_TRUE(sim);
    ASSERT_FALSE(m_clients.front()->Lines().empty());

    // In its place a receiver that streams its traffic but answers no command.
    sim.reset();
    SimProcess silent(Dir("com3"), Dir("silent.log"),
                      {"--silent", "--start", "open", "--aircraft", "5", "--rate", "100"});
    LogCapture log;
    int ticksWhileReconnecting = 0;
    size_t clientsWhileReconnecting = 0;
    std::unique_ptr<FeedClient> newcomer;
    const bool ended = Pump(60000, [&] { return !m_end.Codes().empty(); }, [&](int) {
        if (!m_session->IsReconnecting())
            return;
        ++ticksWhileReconnecting;
        if (!newcomer)
        {
            newcomer = std::make_unique<FeedClient>();
            // The link is the reconnection's: the mode is refused, not sent beside it.
            EXPECT_FALSE(m_session->SendHomePosition());
        }
        clientsWhileReconnecting = std::max(clientsWhileReconnecting, m_session->m_serverBackEnd->GetClientCount());
    });
    ASSERT_TRUE(ended) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
    // The restart's wait alone is six seconds: some sixty ticks.
    EXPECT_GE(ticksWhileReconnecting, 20);
    EXPECT_EQ(clientsWhileReconnecting, 2u) << "the feed took no client during the reconnection";

    const std::vector<std::string> lines = log.Lines();
    auto at = [&](const std::string& text, long from = 0) {
        return std::find(lines.begin() + from, lines.end(), text) - lines.begin();
    };
    const long end = static_cast<long>(lines.size());
    const long found = at("Found Qelx Port : COM3 ");
    EXPECT_LT(at("Database: Reconnecting."), at("Find Qelx Port"));
    EXPECT_LT(at("Find Qelx Port"), found);
    EXPECT_LT(found, at("Port COM3 Open", found));
    EXPECT_LT(at("Port COM3 Open", found), at("Looking for a reviecer"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Looking for a reviecer"), 5);
    EXPECT_LT(at("Looking for a reviecer"), at("Ending the program, exit code 1"));
    EXPECT_LT(at("Ending the program, exit code 1"), end);
    EXPECT_TRUE(log.Contains("The reciever is running an incompatable version of the firmware."));
    for (const std::string& command : silent.Commands())
        EXPECT_EQ(command, "$!KVZTSTA,*00\\n");
    EXPECT_EQ(m_session->m_aircraftList, nullptr);
    ExpectFlightLogClosed();
}

// A reconnection under way when the session shuts down, or when the program ends,
// is told to stop and joined at once: it asks the receiver nothing more.
class ReconnectionEnd : public ReceiverSessionEndToEnd
{
protected:
    // Runs the session until its reconnection, with a receiver that answers nothing,
    // is in the receiver's restart; then ends it and checks that it stopped.
    void EndDuringTheRestart(const std::function<void()>& end)
    {
        auto sim = StreamFromSmallReceiver(1300);
        ASSERT_TRUE(sim);
        sim.reset();
        SimProcess silent(Dir("com3"), Dir("silent.log"), {"--silent", "--start", "open"});
        // The probe's open and the reopen: the reconnection waits for the restart.
        ASSERT_TRUE(Pump(20000, [&] { return m_session->IsReconnecting() && silent.LogCount("OPEN") >= 2; }));
        LogCapture log;
        end();
        EXPECT_FALSE(m_session->IsReconnecting());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(log.Contains("Looking for a reviecer")) << "the reconnection went on after the end";
        EXPECT_TRUE(silent.Commands().empty());
        ExpectFlightLogClosed();
    }
};

TEST_F(ReconnectionEnd, TheSessionsShutdown)
{
    EndDuringTheRestart([&] { EndSession(); });
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(ReconnectionEnd, TheProgramsEnd)
{
    EndDuringTheRestart([&] { EndProgram(0); });
    EXPECT_EQ(m_end.Codes(), std::vector<int>{0});
    const std::vector<std::string> steps = m_end.Steps();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "end the receiver's threads"), steps.end());
}
