// Tests of the TCP feed server with real clients on 127.0.0.1.
#include <gtest/gtest.h>

#include "support/ConfigFixture.h"
#include "support/LoopbackTcp.h"
#include "support/TestFeedPort.h"
#include "net/FeedClientLogAllowance.h"
#include "net/FeedServerPort.h"
#include "net/zrDatabaseServer.h"
#include "support/TestLog.h"

#include <poll.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

namespace
{

// A realistic feed line: 22 fields, CR LF ended.
std::string FeedLine(int n)
{
    char text[160];
    snprintf(text, sizeof(text),
             "MSG,3,,,%06X,,2026/12/14,10:20:%02d.%03d,2026/12/14,10:20:%02d.%03d,,%d,,,51.%05d,-0.%05d,,,0,0,0,0\r\n",
             0x400000 + n % 4096, n % 60, n % 1000, n % 60, n % 1000, 30000 + n % 7000, n % 100000, (n * 7) % 100000);
    return text;
}

class FeedServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = std::make_unique<zrDatabaseServerBackEnd>(0);
        ASSERT_TRUE(m_server->IsListening());
        m_port = m_server->GetPort();
    }

    // A server whose clients' send buffers are fixed small, as the shared cap's tests
    // need: left to itself the system grows them to megabytes on loopback, and a
    // client that never reads then takes in all its lines at the cap's flush.
    void UseSmallSendBuffers()
    {
        m_server = std::make_unique<zrDatabaseServerBackEnd>(0, kSmallSendBuffer);
        ASSERT_TRUE(m_server->IsListening());
        m_port = m_server->GetPort();
    }

    static constexpr int kSmallSendBuffer = 4096;

    std::unique_ptr<LoopbackClient> Connect(int receiveBuffer = 0)
    {
        auto client = std::make_unique<LoopbackClient>(m_port, receiveBuffer);
        EXPECT_TRUE(client->Connected());
        const size_t before = m_server->GetClientCount();
        EXPECT_TRUE(
            RepeatUntil([&] { m_server->Service(); }, [&] { return m_server->GetClientCount() == before + 1; }));
        return client;
    }

    std::unique_ptr<zrDatabaseServerBackEnd> m_server;
    uint16_t m_port = 0;
};

TEST_F(FeedServerTest, LinesArriveUnchangedAndInOrderAtEveryClient)
{
    LogCapture log;
    auto first = Connect();
    auto second = Connect();
    auto third = Connect();
    EXPECT_TRUE(log.Contains("zrDatabaseServerBackEnd: New Connection"));
    EXPECT_TRUE(log.Contains("Starting Accept"));
    EXPECT_TRUE(log.Contains("Ending Accept"));
    EXPECT_TRUE(log.Contains("zrDatabaseServerBackEnd: New client"));

    // The reader makes one character of each receiver byte (Latin-1): here the
    // characters are written out by their numbers and the bytes by hand.
    wxString wide = "no terminator, bytes ";
    for (int c : {0x01, 0xE9, 0xC3, 0xA9, 0x80, 0xFF})
        wide += wxUniChar(c);
    wide += " as they are";
    const std::string wideBytes = "no terminator, bytes \x01\xE9\xC3\xA9\x80\xFF as they are";
    std::string expected;
    for (int i = 0; i < 3000; ++i)
    {
        if (i % 500 == 7)
        {
            m_server->SendToAll(wide); // nothing added, removed or translated
            expected += wideBytes;
        }
        else
        {
            m_server->SendToAll(wxString::FromAscii(FeedLine(i).c_str()));
            expected += FeedLine(i);
        }
        if (i % 300 == 0)
            m_server->Service();
    }
    std::vector<LoopbackClient*> clients{first.get(), second.get(), third.get()};
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            for (auto* c : clients)
                c->Drain();
        },
        [&] {
            for (auto* c : clients)
                if (c->Received().size() < expected.size())
                    return false;
            return true;
        }));
    for (auto* c : clients)
        EXPECT_EQ(c->Received(), expected);

    // A client that connects later gets only the lines sent after its accept.
    auto late = Connect();
    m_server->SendToAll(wxString::FromAscii(FeedLine(9999).c_str()));
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            late->Drain();
        },
        [&] { return late->Received().size() >= FeedLine(9999).size(); }));
    EXPECT_EQ(late->Received(), FeedLine(9999));
    EXPECT_EQ(m_server->GetClientCount(), 4u);
}

TEST_F(FeedServerTest, NothingConnectedDropsLinesQuietly)
{
    m_server->SendToAll("MSG,1\r\n");
    m_server->Service();
    auto client = Connect();
    m_server->SendToAll("MSG,2\r\n");
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            client->Drain();
        },
        [&] { return client->Received().size() >= 7; }));
    EXPECT_EQ(client->Received(), "MSG,2\r\n");
}

TEST_F(FeedServerTest, DisconnectedClientsAreLoggedAndRemoved)
{
    auto leaving = Connect();
    auto resetting = Connect();
    auto staying = Connect();
    LogCapture log;
    leaving->Close();   // orderly end
    resetting->Reset(); // connection reset
    ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); }, [&] { return m_server->GetClientCount() == 1; }));
    int lost = 0;
    for (const auto& line : log.Lines())
        lost += line == "zrDatabaseServerBackEnd: Socket Lost";
    EXPECT_EQ(lost, 2);

    m_server->SendToAll("MSG,after\r\n");
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            staying->Drain();
        },
        [&] { return !staying->Received().empty(); }));
    EXPECT_EQ(staying->Received(), "MSG,after\r\n");
}

TEST_F(FeedServerTest, StalledClientIsDroppedWhileOthersKeepReceiving)
{
    auto reader = Connect();
    auto stalled = Connect(); // never reads
    LogCapture log;
    std::string expected;
    int sent = 0;
    // Bounded: the stalled client's kernel buffers plus its 256 KiB queue fill
    // long before this many lines.
    while (m_server->GetClientCount() == 2 && sent < 400000)
    {
        for (int i = 0; i < 200; ++i, ++sent)
        {
            std::string line = FeedLine(sent);
            m_server->SendToAll(line);
            expected += line;
        }
        m_server->Service();
        reader->Drain();
    }
    ASSERT_EQ(m_server->GetClientCount(), 1u);
    EXPECT_TRUE(log.Contains("zrDatabaseServerBackEnd: Client dropped, it is not reading (queue full)"));

    for (int i = 0; i < 100; ++i, ++sent)
    {
        m_server->SendToAll(FeedLine(sent));
        expected += FeedLine(sent);
    }
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            reader->Drain();
        },
        [&] { return reader->Received().size() >= expected.size(); }, std::chrono::seconds(30)));
    EXPECT_TRUE(reader->Received() == expected) << "the reading client lost or reordered bytes";

    // The dropped client sees the end of the connection after what it was sent.
    bool open = true;
    RepeatUntil([&] { open = stalled->Drain(); }, [&] { return !open; });
    EXPECT_FALSE(open);
}

TEST_F(FeedServerTest, ClientInputIsLoggedEscapedAndNeverAnswered)
{
    struct Case
    {
        std::string sent;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {"AB", {"AB"}},
        {std::string("x\r\n\t\x01\x7F\xFF\\y\0z", 11), {"x\\r\\n\\t\\x01\\x7F\\xFF\\\\y\\x00z"}},
        {std::string(250, 'q'), {std::string(100, 'q'), std::string(100, 'q'), std::string(50, 'q')}},
    };
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(zrDatabaseServerBackEnd::EscapeForLog(c.sent.data(), c.sent.size()));
        clients.push_back(Connect());
        LoopbackClient* client = clients.back().get();
        LogCapture log;
        ASSERT_TRUE(client->Send(c.sent));
        std::vector<std::string> logged;
        ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); },
                                [&] {
                                    logged.clear();
                                    for (const auto& line : log.Lines())
                                        if (line != "zrDatabaseServerBackEnd: Socket Input")
                                            logged.push_back(line);
                                    return logged.size() >= c.logged.size();
                                }));
        EXPECT_EQ(logged, c.logged);
        EXPECT_TRUE(log.Contains("zrDatabaseServerBackEnd: Socket Input"));
        client->Drain();
        EXPECT_TRUE(client->Received().empty());
    }
}

TEST_F(FeedServerTest, WhatClientsMayHaveLoggedIsCappedAcrossReconnects)
{
    LogCapture log;
    // A host that reconnects for every burst, as a flooding script would.
    size_t sentBytes = 0;
    for (int connection = 0; connection < 30; ++connection)
    {
        auto flooding = Connect();
        ASSERT_TRUE(flooding->Send(std::string(4096, 'q')));
        sentBytes += 4096;
        for (int i = 0; i < 20; ++i)
            m_server->Service();
        flooding->Close();
        ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); }, [&] { return m_server->GetClientCount() == 0; }));
    }
    size_t loggedBytes = 0;
    for (const std::string& line : log.Lines())
        loggedBytes += line.size() + 1;
    EXPECT_LE(loggedBytes, zrDatabaseServerBackEnd::kLoggedClientBytesPerMinute + 30 * 18)
        << "the allowance (plus the time stamps) is shared by every connection";
    EXPECT_GT(loggedBytes, 4096u) << "input within the allowance is still logged";

    // The end of the server (or of the minute) says once what was left out.
    m_server.reset();
    std::vector<std::string> reports;
    for (const std::string& line : log.Lines())
        if (line.find("about feed clients were not logged") != std::string::npos)
            reports.push_back(line);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("zrDatabaseServerBackEnd: ", 0), 0u) << reports[0];
}

TEST(FeedClientLogAllowanceTest, SharedByAllLinesAndRenewedEachMinute)
{
    FeedClientLogAllowance allowance(100);
    const int64_t t0 = 1000;
    EXPECT_TRUE(allowance.Take(60, t0));
    EXPECT_TRUE(allowance.Take(40, t0 + 10));
    EXPECT_EQ(allowance.TakeDroppedReport(t0 + 20), "");
    EXPECT_FALSE(allowance.Take(1, t0 + 20));
    EXPECT_FALSE(allowance.Take(9, t0 + 59999));
    // Within the minute nothing is reported unless forced; after it, once.
    EXPECT_EQ(allowance.TakeDroppedReport(t0 + 59999), "");
    EXPECT_EQ(allowance.TakeDroppedReport(t0 + 60000),
              "zrDatabaseServerBackEnd: 2 lines (10 bytes) about feed clients were not logged: their log allowance "
              "was used up");
    EXPECT_EQ(allowance.TakeDroppedReport(t0 + 60001), "");
    EXPECT_TRUE(allowance.Take(100, t0 + 60001));
    EXPECT_FALSE(allowance.Take(1, t0 + 60002));
    EXPECT_NE(allowance.TakeDroppedReport(t0 + 60003, true), "");
}

TEST_F(FeedServerTest, ClientsBeyondTheLimitAreRefusedAndEachRunOfRefusalsIsCounted)
{
    const size_t limit = m_server->GetClientLimit();
    ASSERT_GT(limit, 10u);
    ASSERT_LE(limit, zrDatabaseServerBackEnd::kMaxClients);
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (size_t i = 0; i < limit; ++i)
        clients.push_back(Connect());
    const std::string refusal =
        "zrDatabaseServerBackEnd: Client refused, " + std::to_string(limit) + " clients are connected already";
    // A run of refused clients, all waiting for one round of socket work.
    auto refuseRun = [&](int count) {
        std::vector<std::unique_ptr<LoopbackClient>> refused;
        for (int i = 0; i < count; ++i)
            refused.push_back(std::make_unique<LoopbackClient>(m_port));
        m_server->Service();
        return refused;
    };

    // The run ends at the first round that refuses nobody, and its count follows.
    LogCapture log;
    auto refused = refuseRun(5);
    // Each refused client sees its connection closed at once.
    for (auto& client : refused)
    {
        bool open = true;
        ASSERT_TRUE(RepeatUntil(
            [&] {
                m_server->Service();
                open = client->Drain();
            },
            [&] { return !open; }));
    }
    EXPECT_EQ(m_server->GetClientCount(), limit);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{refusal, refusal + " (4 more times)"}));

    // A lone refusal is a run of one: no count.
    LogCapture lone;
    refused = refuseRun(1);
    m_server->Service();
    EXPECT_EQ(lone.Lines(), std::vector<std::string>{refusal});

    // Once one leaves, the next is served.
    clients.front()->Close();
    ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); }, [&] { return m_server->GetClientCount() == limit - 1; }));
    auto next = Connect();
    m_server->SendToAll("MSG,after\r\n");
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            next->Drain();
        },
        [&] { return !next->Received().empty(); }));
    EXPECT_EQ(next->Received(), "MSG,after\r\n");

    // A run still going when the server closes gets its count then.
    LogCapture closing;
    refused = refuseRun(200);
    for (int i = 0; i < 10; ++i)
        m_server->Service(); // the kernel may hand the last of them over a round later
    LogCapture atClose;
    refused = refuseRun(3);
    m_server.reset();
    // The end also reports the accepts' lines beyond their allowance; only the refusals count here.
    auto refusals = [&](const LogCapture& capture) {
        std::vector<std::string> lines;
        for (const std::string& line : capture.Lines())
            if (line.rfind("zrDatabaseServerBackEnd: Client refused", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> lines = refusals(closing);
    size_t counted = 0;
    for (const std::string& line : lines)
    {
        // A run's first line, or its count.
        ASSERT_EQ(line.rfind(refusal, 0), 0u) << line;
        const size_t more = line.find(" (");
        counted += more == std::string::npos ? 1 : std::stoul(line.substr(more + 2));
    }
    EXPECT_EQ(counted, 203u) << "every refused client is in a line or a count";
    EXPECT_EQ(refusals(atClose), (std::vector<std::string>{refusal, refusal + " (2 more times)"}));
}

// One client reads, the rest never do; the program's fast cycle sends a batch of lines
// and then does a round of socket work. Between two rounds every queue grows by the
// same lines, so when all of them together pass the cap they are equally full, and
// the reader, first in the list, is where a choice by queue size alone would land.
TEST_F(FeedServerTest, AtTheSharedCapClientsThatDoNotReadGoAndTheReaderStays)
{
    UseSmallSendBuffers();
    const size_t clientCount = std::min<size_t>(100, m_server->GetClientLimit());
    const size_t lineLength = FeedLine(0).size();
    // The queues together must reach the shared cap in one batch, before any one reaches its own.
    const size_t batchLines = zrDatabaseServerBackEnd::kMaxQueuedBytesAllClients / clientCount * 5 / 4 / lineLength;
    if (batchLines * lineLength >= zrDatabaseServerBackEnd::kMaxQueuedBytes)
        GTEST_SKIP() << "too few clients allowed (" << clientCount << ") to reach the shared cap first";

    auto reader = Connect(); // first in the list
    const int readerSocket = reader->Socket();
    std::vector<std::unique_ptr<LoopbackClient>> idle;
    for (size_t i = 1; i < clientCount; ++i)
        idle.push_back(Connect(4096));

    // The reader reads all along, as a program at the other end would.
    std::string received;
    std::atomic<bool> readerOpen{true};
    std::atomic<bool> stop{false};
    std::atomic<size_t> receivedBytes{0};
    std::thread reading([&] {
        char buffer[65536];
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!stop && std::chrono::steady_clock::now() < end)
        {
            pollfd fd{readerSocket, POLLIN, 0};
            if (poll(&fd, 1, 20) <= 0)
                continue;
            const ssize_t got = recv(readerSocket, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            {
                readerOpen = false;
                return;
            }
            if (got > 0)
            {
                received.append(buffer, static_cast<size_t>(got));
                receivedBytes = received.size();
            }
        }
    });
    struct JoinAtEnd
    {
        std::atomic<bool>& stop;
        std::thread& thread;
        ~JoinAtEnd()
        {
            stop = true;
            if (thread.joinable())
                thread.join();
        }
    } joinAtEnd{stop, reading};

    LogCapture log;
    std::string expected;
    int sent = 0;
    size_t most = 0;
    // Bounded: the idle clients' queues pass their own cap within a few batches anyway.
    for (int round = 0; round < 40 && m_server->GetClientCount() > 1 && readerOpen; ++round)
    {
        for (size_t i = 0; i < batchLines; ++i, ++sent)
        {
            const std::string line = FeedLine(sent);
            m_server->SendToAll(line);
            expected += line;
            most = std::max(most, m_server->GetQueuedBytes());
        }
        // The reader keeps up: it has taken the whole batch before the next one.
        ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); },
                                [&] { return receivedBytes >= expected.size() || !readerOpen; },
                                std::chrono::seconds(30)));
    }
    EXPECT_TRUE(readerOpen) << "the reading client was dropped";
    EXPECT_LE(most, zrDatabaseServerBackEnd::kMaxQueuedBytesAllClients);
    EXPECT_GT(most, zrDatabaseServerBackEnd::kMaxQueuedBytesAllClients * 9 / 10);
    EXPECT_TRUE(log.ContainsSubstring("Client dropped, it is furthest behind and the clients' queues are full"))
        << "the idle clients must have gone at the shared cap";
    ASSERT_EQ(m_server->GetClientCount(), 1u);
    // Every idle client sees the end of its connection after what it was sent.
    for (auto& client : idle)
    {
        bool open = true;
        RepeatUntil([&] { open = client->Drain(); }, [&] { return !open; });
        ASSERT_FALSE(open) << "an idle client was not dropped";
    }

    stop = true;
    reading.join();
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected) << "the reading client lost or reordered bytes";
}

TEST_F(FeedServerTest, QueuesOfAllClientsTogetherAreBoundedAndFreedWhenClientsGo)
{
    UseSmallSendBuffers();
    // Clients that never read; no Service() after the accepts, so nothing leaves
    // the queues and only the caps keep them in check. Together they reach the
    // shared cap well before any one of them reaches its own.
    constexpr size_t kStalled = 90;
    ASSERT_LT(zrDatabaseServerBackEnd::kMaxQueuedBytesAllClients / kStalled,
              zrDatabaseServerBackEnd::kMaxQueuedBytes * 3 / 4);
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (size_t i = 0; i < kStalled && i < m_server->GetClientLimit(); ++i)
        clients.push_back(Connect(4096));
    if (clients.size() < kStalled)
        GTEST_SKIP() << "too few clients allowed (" << clients.size() << ")";
    LogCapture log;
    size_t most = 0;
    for (int n = 0; n < 200000 && m_server->GetClientCount() == kStalled; ++n)
    {
        m_server->SendToAll(FeedLine(n));
        most = std::max(most, m_server->GetQueuedBytes());
    }
    EXPECT_LT(m_server->GetClientCount(), kStalled);
    EXPECT_LE(most, zrDatabaseServerBackEnd::kMaxQueuedBytesAllClients);
    EXPECT_GT(most, zrDatabaseServerBackEnd::kMaxQueuedBytesAllClients * 9 / 10);
    // The first client to go went for the shared cap, not its own.
    EXPECT_TRUE(log.ContainsSubstring("Client dropped, it is furthest behind and the clients' queues are full"));
    EXPECT_FALSE(log.ContainsSubstring("Client dropped, it is not reading (queue full)"));

    clients.clear();
    ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); }, [&] { return m_server->GetClientCount() == 0; }));
    EXPECT_EQ(m_server->GetQueuedBytes(), 0u);
    // Their queues' memory went back to the system.
    EXPECT_GE(m_server->GetHeapGiveBacks(), 1u);
}

TEST_F(FeedServerTest, AClientThatKeepsUpWithLargeBatchesLeavesTheHeapAlone)
{
    // A busy receiver's fast cycle queues some hundred kilobytes at a time; a client
    // that reads them all frees and takes that memory again every cycle. Giving it
    // back to the system each time would walk the whole heap on the window's thread.
    auto reader = Connect();
    size_t queued = 0;
    int n = 0;
    for (int cycle = 0; cycle < 40; ++cycle)
    {
        for (int line = 0; line < 1000; ++line)
            m_server->SendToAll(FeedLine(n++));
        queued += m_server->GetQueuedBytes();
        ASSERT_TRUE(RepeatUntil(
            [&] {
                m_server->Service();
                reader->Drain();
            },
            [&] { return m_server->GetQueuedBytes() == 0; }));
    }
    ASSERT_GT(queued, 40 * zrDatabaseServerBackEnd::kKeptQueueCapacity); // each batch beyond what is kept
    EXPECT_EQ(m_server->GetClientCount(), 1u);
    EXPECT_EQ(m_server->GetHeapGiveBacks(), 0u);
}

TEST(FeedServerPortTest, PortInUseIsLoggedAndTheSessionGoesOn)
{
    // Something else already listens on the port.
    int other = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(other, 4), 0);
    getsockname(other, reinterpret_cast<sockaddr*>(&address), &length);
    const uint16_t port = ntohs(address.sin_port);

    LogCapture log;
    {
        zrDatabaseServer server(port);
        ASSERT_NE(server.m_serverBackEnd, nullptr);
        EXPECT_FALSE(server.m_serverBackEnd->IsListening());
        server.m_serverBackEnd->SendToAll("MSG,1\r\n");
        server.m_serverBackEnd->Service();
        EXPECT_EQ(server.m_serverBackEnd->GetClientCount(), 0u);
    }
    EXPECT_TRUE(log.Contains("Server Started"));
    EXPECT_TRUE(log.ContainsSubstring("zrDatabaseServerBackEnd: Cannot listen on port " + std::to_string(port)));
    close(other);
}

TEST(FeedServerPortTest, SessionPartStartsTheServer)
{
    LogCapture log;
    zrDatabaseServer server(0);
    EXPECT_TRUE(log.Contains("Server Started"));
    EXPECT_TRUE(server.m_serverBackEnd->IsListening());
    EXPECT_NE(server.m_serverBackEnd->GetPort(), 0);
}

// The feed's port: 30003 unless SKYLOOM_FEED_PORT names another (the tests' main sets
// it to a free one); a value that names no port is logged and 30003 used.
TEST(FeedServerPortTest, TheVariableNamesThePortAndAnythingElseGives30003)
{
    EXPECT_EQ(FeedServerPort(), TestFeedPort());
    EXPECT_NE(TestFeedPort(), kFeedServerPort);
    const std::pair<const char*, uint16_t> cases[] = {
        {"31000", 31000}, {"1", 1},     {"65535", 65535}, {"", 30003},    {"0", 30003},
        {"65536", 30003}, {"abc", 30003}, {"123x", 30003}, {"-5", 30003}, {"0000000031000", 30003},
    };
    for (const auto& [value, port] : cases)
    {
        SCOPED_TRACE(value);
        ScopedEnvironmentVariable variable("SKYLOOM_FEED_PORT", value);
        LogCapture log;
        EXPECT_EQ(FeedServerPort(), port);
        const bool logged = log.Contains(std::string("SKYLOOM_FEED_PORT=") + value + " is not a port number, using 30003");
        EXPECT_EQ(logged, port == 30003 && *value != '\0');
    }
}

// Fifty clients coming and going at random, one of them pouring megabytes of
// junk at the server, while one steady client must receive every line intact.
TEST_F(FeedServerTest, ChurnAndJunkNeitherStallNorCorrupt)
{
    auto steady = Connect();

    LoopbackClient junk(m_port);
    ASSERT_TRUE(junk.Connected());
    const int junkSocket = junk.Socket();
    std::atomic<bool> junkDone{false};
    std::thread pourer([&] {
        std::mt19937 random(7);
        std::string block(64 * 1024, '\0');
        for (int i = 0; i < 32; ++i)
        { // 2 MiB
            for (auto& c : block)
                c = static_cast<char>(random());
            if (send(junkSocket, block.data(), block.size(), MSG_NOSIGNAL) < 0)
                break;
        }
        shutdown(junkSocket, SHUT_WR);
        junkDone = true;
    });

    std::mt19937 random(11);
    std::vector<std::unique_ptr<LoopbackClient>> churn;
    std::string expected;
    int sent = 0;
    int connections = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((connections < 50 || !junkDone || !churn.empty()) && std::chrono::steady_clock::now() < end)
    {
        if (connections < 50 && random() % 2 == 0)
        {
            churn.push_back(std::make_unique<LoopbackClient>(m_port));
            ++connections;
        }
        if (!churn.empty() && random() % 3 == 0)
        {
            size_t victim = random() % churn.size();
            if (random() % 2)
                churn[victim]->Reset();
            churn.erase(churn.begin() + static_cast<long>(victim));
        }
        if (connections >= 50 && random() % 5 == 0 && !churn.empty())
            churn.pop_back();
        for (int i = 0; i < 20; ++i, ++sent)
        {
            m_server->SendToAll(FeedLine(sent));
            expected += FeedLine(sent);
        }
        m_server->Service();
        steady->Drain();
    }
    pourer.join();
    ASSERT_TRUE(junkDone);
    EXPECT_EQ(connections, 50);
    // Everything gone but the steady client (the junk client once its bytes are read).
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            steady->Drain();
            junk.Drain();
        },
        [&] { return m_server->GetClientCount() == 1; }, std::chrono::seconds(60)));
    ASSERT_TRUE(RepeatUntil(
        [&] {
            m_server->Service();
            steady->Drain();
        },
        [&] { return steady->Received().size() >= expected.size(); }));
    EXPECT_TRUE(steady->Received() == expected) << "the steady client lost or reordered bytes";
}

} // namespace
