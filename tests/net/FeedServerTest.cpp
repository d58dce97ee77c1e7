// Tests of the TCP feed server with real clients on 127.0.0.1.
#include <gtest/gtest.h>

#include "support/LoopbackTcp.h"
#include "net/zrDatabaseServer.h"
#include "support/TestLog.h"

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

    std::unique_ptr<LoopbackClient> Connect()
    {
        auto client = std::make_unique<LoopbackClient>(m_port);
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

TEST_F(FeedServerTest, WhatOneClientMayHaveLoggedIsCapped)
{
    auto flooding = Connect();
    auto other = Connect();
    LogCapture log;
    const std::string notice = "zrDatabaseServerBackEnd: Further input from this client is not logged";
    // 40 KiB in bursts, as a host that keeps sending would.
    for (int burst = 0; burst < 10; ++burst)
    {
        ASSERT_TRUE(flooding->Send(std::string(4096, 'q')));
        for (int i = 0; i < 20; ++i)
            m_server->Service();
    }
    ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); }, [&] { return log.Contains(notice); }));
    // Whatever still arrives from it is read and dropped, and logs nothing more.
    ASSERT_TRUE(flooding->Send(std::string(4096, 'q')));
    for (int i = 0; i < 50; ++i)
    {
        m_server->Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    size_t loggedBytes = 0, notices = 0, inputs = 0;
    for (const std::string& line : log.Lines())
    {
        if (line == notice)
            ++notices;
        else if (line == "zrDatabaseServerBackEnd: Socket Input")
            ++inputs;
        else if (line.find_first_not_of('q') == std::string::npos)
            loggedBytes += line.size();
        else
            ADD_FAILURE() << "unexpected log line: " << line;
    }
    EXPECT_EQ(loggedBytes, 4096u) << "4 KiB of one client's input in all";
    EXPECT_EQ(notices, 1u);
    EXPECT_GE(inputs, 1u);
    EXPECT_LE(inputs, 4096u / zrDatabaseServerBackEnd::kLoggedBytesPerLine + 1);
    EXPECT_EQ(m_server->GetClientCount(), 2u) << "the client stays connected";

    // The cap is per client: another client's input is still logged.
    LogCapture later;
    ASSERT_TRUE(other->Send("AB"));
    ASSERT_TRUE(RepeatUntil([&] { m_server->Service(); }, [&] { return later.Contains("AB"); }));
    EXPECT_TRUE(later.Contains("zrDatabaseServerBackEnd: Socket Input"));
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
