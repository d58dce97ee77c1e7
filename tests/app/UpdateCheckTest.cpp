// Tests of the update check: its address, the reading of replies, and real requests to a loopback server.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/UpdateCheck.h"
#include "net/HttpClient.h"
#include "support/ConfigFixture.h"

namespace
{

using Lines = wxString[kSplashInfoLineCount];

// Stands for a request that went through: status 200 and a body, with the error left at its
// default. It lets the reply handling be tested without a network.
HttpResult Reply(const std::string& body)
{
    HttpResult r;
    r.status = 200;
    r.body = body;
    return r;
}

// The opposite of Reply(): an error text is set, and status and body keep their defaults.
HttpResult Failure()
{
    HttpResult r;
    r.error = "could not connect";
    return r;
}

// A one-connection HTTP server on 127.0.0.1 that answers with a fixed text, or
// keeps the connection open without answering. Bounded: it waits at most 10 s.
class LoopbackServer
{
public:
    // The socket is already listening when the constructor returns, so a client may connect at
    // once, even before the thread reaches accept(). The thread starts last because Serve() uses
    // the socket and the members set before it.
    explicit LoopbackServer(std::string response, bool answer = true)
        : m_response(std::move(response)), m_answer(answer)
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // getsockname() then reads back the number that Url() needs.
        address.sin_port = 0;
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(m_socket, 1);
        socklen_t length = sizeof(address);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The flag ends the silent wait in Serve() early. The join must come before close(), since the
    // thread still uses the listening socket. If no client ever connected, the join can last until
    // the 10 second poll runs out.
    ~LoopbackServer()
    {
        m_stop = true;
        m_thread.join();
        close(m_socket);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // Serve() stores the request before it sends the answer, so read this only once the client has
    // its reply.
    std::string Request() const { return m_request; }

private:
    void Serve()
    {
        pollfd listening{m_socket, POLLIN, 0};
        // Zero means the wait ran out and a negative value an error; either way the thread ends
        // without a client, so the destructor's join can return.
        if (poll(&listening, 1, 10000) <= 0)
            return;
        int client = accept(m_socket, nullptr, nullptr);
        if (client < 0)
            return;
        char buffer[4096];
        pollfd readable{client, POLLIN, 0};
        if (poll(&readable, 1, 5000) > 0)
        {
            ssize_t n = recv(client, buffer, sizeof(buffer), 0);
            if (n > 0)
                m_request.assign(buffer, static_cast<size_t>(n));
        }
        if (m_answer)
        {
            // The client may hang up before it has taken the whole answer, for example when a
            // reply is too long. Without MSG_NOSIGNAL, writing to the closed connection could
            // raise SIGPIPE and end the whole test program.
            send(client, m_response.data(), m_response.size(), MSG_NOSIGNAL);
        }
        else
        {
            // Holds the connection for at most 100 x 50 ms = 5 s, and looks at the stop flag
            // between naps so the destructor need not wait that long.
            for (int i = 0; i < 100 && !m_stop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        close(client);
    }

    int m_socket = -1;
    int m_port = 0;
    std::string m_response;
    bool m_answer;
    std::string m_request;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The length is computed from the body, so the reply is well formed whatever the test puts in it.
// "Connection: close" matches a server that serves one connection and then closes it.
std::string HttpReply(const std::string& status, const std::string& body)
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

TEST(UpdateCheck, AddressHasTheProductAndVersion)
{
    EXPECT_EQ(UpdateCheckPathAndQuery(), "/VersionCheck/VersionCheck.php?product=100001&version=1.1.4.10&splash=1");
    {
        // The base ends with a slash and the path begins with one; the address must have just one
        // between them.
        ScopedEnvironmentVariable url("SKYLOOM_UPDATE_URL", "http://127.0.0.1:8080/base/");
        EXPECT_EQ(UpdateCheckUrl(),
                  "http://127.0.0.1:8080/base/VersionCheck/VersionCheck.php?product=100001&version=1.1.4.10&splash=1");
    }
    {
        ScopedEnvironmentVariable url("SKYLOOM_UPDATE_URL", "");
        const std::string address = UpdateCheckUrl();
        // rfind() with position 0 can match only at the start, so this is a "begins with" test.
        EXPECT_EQ(address.rfind("http://", 0), 0u);
        EXPECT_NE(address.find(".invalid/VersionCheck/"), std::string::npos) << address;
    }
}

TEST(UpdateCheck, RepliesSplitIntoInformationLines)
{
    struct Case
    {
        std::string body;
        std::vector<std::string> lines; // lines 0.. expected; the rest stay empty
    };
    std::string fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += "line " + std::to_string(i) + "\n";
    const Case cases[] = {
        {"New version\r\nDownload now", {"New version", "", "Download now"}},
        {fifteen,
         {"line 0", "line 1", "line 2", "line 3", "line 4", "line 5", "line 6", "line 7", "line 8", "line 9",
          "line 10"}},
        {"", {}},
        {"one line", {"one line"}},
        {"\n\nthird", {"", "", "third"}},
        {"ends with lf\n", {"ends with lf"}},
        {"caf\xc3\xa9", {"caf\xc3\xa9"}},
        {"caf\xe9 latin", {"caf\xc3\xa9 latin"}}, // not UTF-8: taken byte for byte
        {std::string("before\0after", 12), {"before"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        Lines lines;
        // Old text in every line shows which ones a reply overwrites or clears, and which it
        // leaves alone.
        for (auto& l : lines)
            l = "old";
        ApplyUpdateReply(Reply(c.body), lines);
        for (int i = 0; i < 10; ++i)
        {
            const std::string expected = i < static_cast<int>(c.lines.size()) ? c.lines[i] : "";
            EXPECT_EQ(lines[i].utf8_string(), expected) << "line " << i;
        }
        EXPECT_EQ(lines[10].utf8_string(), c.lines.size() > 10 ? c.lines[10] : "old");
        EXPECT_EQ(lines[11], "old");
    }
}

TEST(UpdateCheck, LongReplyIsCutAt999Characters)
{
    Lines lines;
    std::string body(1500, 'x');
    body.append("\nsecond");
    ApplyUpdateReply(Reply(body), lines);
    EXPECT_EQ(lines[0].length(), 999u);
    EXPECT_TRUE(lines[1].empty());
}

TEST(UpdateCheck, FailedRequestSaysNotAvailable)
{
    Lines lines;
    // A failure must also clear what an earlier reply left behind, not just write its two lines.
    lines[5] = "stale";
    ApplyUpdateReply(Failure(), lines);
    EXPECT_EQ(lines[0], "Update information");
    EXPECT_EQ(lines[1], "not available.");
    EXPECT_TRUE(lines[5].empty());
}

TEST(UpdateCheck, RealRequestsToALoopbackServer)
{
    {
        LoopbackServer server(HttpReply("200 OK", "Skyloom 1.1.4.10\r\nis current"));
        Lines lines;
        RunUpdateCheck(server.Url(UpdateCheckPathAndQuery()), kUpdateCheckTimeoutMs, lines);
        EXPECT_EQ(lines[0], "Skyloom 1.1.4.10");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "is current");
        // The match stops after "HTTP/1.", so either minor version of the protocol will do.
        EXPECT_NE(server.Request().find("GET " + UpdateCheckPathAndQuery() + " HTTP/1."), std::string::npos);
    }
    {
        LoopbackServer server(HttpReply("404 Not Found", "no such page"));
        Lines lines;
        RunUpdateCheck(server.Url("/"), kUpdateCheckTimeoutMs, lines);
        EXPECT_EQ(lines[1], "not available.");
    }
    {
        // One byte over the limit makes the whole request fail. That differs from the
        // 999-character cut, which shortens a reply that was accepted.
        LoopbackServer server(HttpReply("200 OK", std::string(kUpdateReplyMaxBytes + 1, 'a')));
        Lines lines;
        RunUpdateCheck(server.Url("/"), kUpdateCheckTimeoutMs, lines);
        EXPECT_EQ(lines[1], "not available.");
    }
    {
        LoopbackServer server("this is not HTTP at all\r\n\r\n");
        Lines lines;
        RunUpdateCheck(server.Url("/"), kUpdateCheckTimeoutMs, lines);
        EXPECT_EQ(lines[1], "not available.");
    }
}

TEST(UpdateCheck, UnreachableOrSilentServerEndsWithinTheTimeOut)
{
    Lines lines;
    // Port 9 (discard) on loopback: nothing listens there in the test environment.
    RunUpdateCheck("http://127.0.0.1:9/", kUpdateCheckTimeoutMs, lines);
    EXPECT_EQ(lines[1], "not available.");

    // This server accepts and then says nothing for up to 5 s, so the 300 ms time-out is what has
    // to end the request.
    LoopbackServer silent("", false);
    Lines silentLines;
    RunUpdateCheck(silent.Url("/"), 300, silentLines);
    EXPECT_EQ(silentLines[0], "Update information");
    EXPECT_EQ(silentLines[1], "not available.");
}
