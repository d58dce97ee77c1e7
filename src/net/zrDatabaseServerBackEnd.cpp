// zrDatabaseServerBackEnd: the TCP feed server's sockets; sends "MSG," lines to every connected client.
#include "net/zrDatabaseServerBackEnd.h"

#include "log/ProgramLog.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Accepts per Service() call: a flood of connections cannot hold the timer up.
constexpr int kMaxAcceptsPerService = 64;

const char* const kSocketLostText = "zrDatabaseServerBackEnd: Socket Lost";

// Clients at the shared cap whose last bytes left within this long of each other
// count as equally idle. Lines leave once a fast cycle (0.6 s), so a client that
// reads takes some at least that often.
constexpr int64_t kEquallyIdleMs = 1000;

// Once this much queue memory of clients that went has been freed, it is handed back
// to the system: the allocator would otherwise keep what a crowd of stalled clients
// held.
constexpr size_t kGiveBackAfterFreedBytes = 1024 * 1024;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

size_t ClientLimitForDescriptors(size_t wanted)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return wanted;
    return std::min(wanted, static_cast<size_t>(limit.rlim_cur / 4));
}

void LogErrno(const char* what, int error)
{
    char text[256];
    snprintf(text, sizeof(text), "zrDatabaseServerBackEnd: %s: %s", what, strerror(error));
    LogMessage(text);
}

} // namespace

zrDatabaseServerBackEnd::zrDatabaseServerBackEnd(uint16_t port, int sendBufferBytes)
    : m_sendBufferBytes(sendBufferBytes), m_clientLimit(ClientLimitForDescriptors(kMaxClients))
{
    int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
    {
        LogErrno("Cannot create the listening socket", errno);
        return;
    }
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY); // every interface
    address.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(s, SOMAXCONN) != 0)
    {
        int error = errno;
        char what[64];
        snprintf(what, sizeof(what), "Cannot listen on port %u", static_cast<unsigned>(port));
        LogErrno(what, error);
        close(s);
        return;
    }
    socklen_t length = sizeof(address);
    if (getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    else
        m_port = port;
    m_listenSocket = s;
}

zrDatabaseServerBackEnd::~zrDatabaseServerBackEnd()
{
    EndRefusalRun(true);
    ReportDroppedClientLines(true);
    for (ClientEntry& client : m_clients)
        if (client.socket >= 0)
            close(client.socket);
    m_clients.clear();
    if (m_listenSocket >= 0)
        close(m_listenSocket);
}

std::string zrDatabaseServerBackEnd::EscapeForLog(const char* bytes, size_t count)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        switch (c)
        {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c >= 0x20 && c < 0x7F)
            {
                out += static_cast<char>(c);
            }
            else
            {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 0x0F];
            }
        }
    }
    return out;
}

void zrDatabaseServerBackEnd::SendToAll(const wxString& line)
{
    if (m_clients.empty())
        return;
    // The reader made one character of each receiver byte (Latin-1); the same
    // bytes go out, untranslated.
    const wxScopedCharBuffer bytes = line.mb_str(wxConvISO8859_1);
    const size_t length = bytes.length();
    if (length == 0)
        return;
    bool dropped = false;
    for (ClientEntry& client : m_clients)
    {
        if (client.lost)
            continue;
        if (client.Pending() + length > kMaxQueuedBytes)
        {
            // A big batch may simply have outrun the last flush: try once before giving up.
            Flush(client, NowMs());
            if (client.lost)
            {
                dropped = true;
                continue;
            }
            if (client.Pending() + length > kMaxQueuedBytes)
            {
                DropClient(client, "zrDatabaseServerBackEnd: Client dropped, it is not reading (queue full)");
                dropped = true;
                continue;
            }
        }
        // All queues together are bounded too: the client that has taken nothing
        // for the longest goes first (perhaps this one), never one that keeps up.
        if (m_queuedBytes + length > kMaxQueuedBytesAllClients)
        {
            KeepUnderSharedCap(length);
            dropped = true;
        }
        if (client.lost)
            continue;
        Append(client, bytes.data(), length);
    }
    if (dropped)
        RemoveLostClients();
}

void zrDatabaseServerBackEnd::Append(ClientEntry& client, const char* bytes, size_t length)
{
    if (client.queueOffset > 0 && client.queueOffset == client.queue.size())
    {
        client.queue.clear();
        client.queueOffset = 0;
    }
    client.queue.append(bytes, length);
    m_queuedBytes += length;
}

void zrDatabaseServerBackEnd::KeepUnderSharedCap(size_t length)
{
    // Between two rounds of socket work every queue grows by the same lines, a
    // reader's too, so their sizes tell nothing: a flush now lets every client that
    // reads take its lines, and those left holding bytes are the ones that do not.
    const int64_t now = NowMs();
    for (ClientEntry& client : m_clients)
        if (!client.lost && client.Pending() > 0)
            Flush(client, now);
    auto holdsBack = [](const ClientEntry& client) { return !client.lost && !client.keptUp && client.Pending() > 0; };
    // Bounded: each turn drops a client.
    while (m_queuedBytes + length > kMaxQueuedBytesAllClients)
    {
        const ClientEntry* longestIdle = nullptr;
        for (const ClientEntry& client : m_clients)
            if (holdsBack(client) && (!longestIdle || client.lastTakenMs < longestIdle->lastTakenMs))
                longestIdle = &client;
        if (!longestIdle)
            return;
        // Of the clients that took their last bytes about as long ago, the one
        // holding the most goes: a reader whose thread is a moment late must not
        // lose to a stalled client whose socket still let a few bytes through.
        ClientEntry* idlest = nullptr;
        for (ClientEntry& client : m_clients)
            if (holdsBack(client) && client.lastTakenMs - longestIdle->lastTakenMs <= kEquallyIdleMs &&
                (!idlest || client.Pending() > idlest->Pending()))
                idlest = &client;
        DropClient(*idlest, "zrDatabaseServerBackEnd: Client dropped, it is furthest behind and the clients' queues "
                            "are full");
    }
}

void zrDatabaseServerBackEnd::Service()
{
    if (m_listenSocket < 0)
        return;

    // One poll over the listener and every client tells what needs doing.
    std::vector<pollfd> fds(m_clients.size() + 1);
    fds[0] = {m_listenSocket, POLLIN, 0};
    for (size_t i = 0; i < m_clients.size(); ++i)
        fds[i + 1] = {m_clients[i].socket, static_cast<short>(POLLIN | POLLRDHUP), 0};
    if (poll(fds.data(), fds.size(), 0) < 0 && errno != EINTR)
        LogErrno("poll failed", errno);

    const size_t known = m_clients.size(); // clients accepted below are handled next time
    const int64_t now = NowMs();
    for (size_t i = 0; i < known; ++i)
    {
        ClientEntry& client = m_clients[i];
        const short events = fds[i + 1].revents;
        // Reading also reports a client that has gone, after its last bytes.
        if (events & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))
            ReadInput(client);
        if (!client.lost && client.Pending() > 0)
            Flush(client, now);
    }
    RemoveLostClients();

    m_refusedThisService = false;
    if (fds[0].revents & POLLIN)
        AcceptPending();
    if (!m_refusedThisService)
        EndRefusalRun(false);
    ReportDroppedClientLines(false);
}

void zrDatabaseServerBackEnd::LogClientLine(const char* text)
{
    ReportDroppedClientLines(false);
    if (m_logAllowance.Take(strlen(text), NowMs()))
        LogMessage(text);
}

void zrDatabaseServerBackEnd::ReportDroppedClientLines(bool force)
{
    const int64_t now = NowMs();
    for (FeedClientLogAllowance* allowance : {&m_logAllowance, &m_refusalLogAllowance})
    {
        const std::string report = allowance->TakeDroppedReport(now, force);
        if (!report.empty())
            LogMessage(report.c_str());
    }
}

void zrDatabaseServerBackEnd::Refuse(int socket)
{
    close(socket);
    m_refusedThisService = true;
    if (m_refusalsInRun++ > 0)
        return;
    // A host that reconnects now and then starts a run each time: the lines of the
    // runs share an allowance of their own, so it cannot grow the log without end.
    const wxString text = wxString::Format("zrDatabaseServerBackEnd: Client refused, %zu clients are connected already",
                                           m_clientLimit);
    ReportDroppedClientLines(false);
    if (m_refusalLogAllowance.Take(text.length(), NowMs()))
        LogMessage(text);
}

void zrDatabaseServerBackEnd::EndRefusalRun(bool closing)
{
    const size_t more = m_refusalsInRun > 0 ? m_refusalsInRun - 1 : 0;
    m_refusalsInRun = 0;
    if (more == 0)
        return;
    const wxString text =
        wxString::Format("zrDatabaseServerBackEnd: Client refused, %zu clients are connected already (%zu more %s)",
                         m_clientLimit, more, more == 1 ? "time" : "times");
    // The end of the server says it whatever the allowance: it is said once.
    if (closing || m_refusalLogAllowance.Take(text.length(), NowMs()))
        LogMessage(text);
}

void zrDatabaseServerBackEnd::AcceptPending()
{
    for (int n = 0; n < kMaxAcceptsPerService; ++n)
    {
        int s = accept4(m_listenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (s < 0)
        {
            int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
                return;
            // Out of descriptors, the connection stays pending and fails again on
            // every call: said once for the run, with a count at its end.
            m_acceptFailures.Failure(
                wxString::Format("zrDatabaseServerBackEnd: Error: New Client (accept failed: %s)", strerror(error)));
            // A peer that reset before the accept leaves others waiting; anything
            // else (out of descriptors) is retried on the next call.
            if (error == ECONNABORTED)
                continue;
            return;
        }
        m_acceptFailures.EndRun();
        if (m_clients.size() >= m_clientLimit)
        {
            Refuse(s);
            continue;
        }
        EndRefusalRun(false);
        LogClientLine("zrDatabaseServerBackEnd: New Connection");
        LogClientLine("Starting Accept");
        LogClientLine("Ending Accept");
        if (m_sendBufferBytes > 0 &&
            setsockopt(s, SOL_SOCKET, SO_SNDBUF, &m_sendBufferBytes, sizeof(m_sendBufferBytes)) != 0)
            LogErrno("Cannot set the send buffer", errno);
        ClientEntry client;
        client.socket = s;
        client.lastTakenMs = NowMs();
        m_clients.push_back(std::move(client));
        LogClientLine("zrDatabaseServerBackEnd: New client");
    }
}

void zrDatabaseServerBackEnd::ReadInput(ClientEntry& client)
{
    char buffer[kMaxReadPerService];
    ssize_t got = recv(client.socket, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (got < 0)
    {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return;
        DropClient(client, kSocketLostText);
        return;
    }
    if (got == 0)
    {
        DropClient(client, kSocketLostText);
        return;
    }
    // Clients are never answered; what they send is only logged, escaped so
    // that control bytes cannot forge or break log lines, and only within the
    // clients' shared allowance.
    LogClientLine("zrDatabaseServerBackEnd: Socket Input");
    for (size_t start = 0; start < static_cast<size_t>(got); start += kLoggedBytesPerLine)
    {
        size_t count = std::min(kLoggedBytesPerLine, static_cast<size_t>(got) - start);
        LogClientLine(EscapeForLog(buffer + start, count));
    }
}

void zrDatabaseServerBackEnd::Flush(ClientEntry& client, int64_t now)
{
    bool took = false;
    while (client.Pending() > 0)
    {
        ssize_t sent = send(client.socket, client.queue.data() + client.queueOffset, client.Pending(),
                            MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0)
        {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            DropClient(client, kSocketLostText);
            return;
        }
        client.queueOffset += static_cast<size_t>(sent);
        m_queuedBytes -= static_cast<size_t>(sent);
        took = took || sent > 0;
    }
    if (took)
        client.lastTakenMs = now;
    client.keptUp = client.Pending() == 0;
    if (client.queueOffset == client.queue.size())
    {
        client.queue.clear();
        client.queueOffset = 0;
        // Not counted for the give-back below: the next batch of a client that keeps
        // up takes the same memory again, and giving memory back walks the whole heap
        // (tens of milliseconds on the window's thread at thousands of aircraft).
        if (client.queue.capacity() > kKeptQueueCapacity)
            std::string().swap(client.queue);
    }
    else if (client.queueOffset > kMaxQueuedBytes / 2)
    {
        client.queue.erase(0, client.queueOffset);
        client.queueOffset = 0;
    }
}

void zrDatabaseServerBackEnd::DropClient(ClientEntry& client, const char* why)
{
    if (client.lost)
        return;
    // A client's leaving is its own doing and shares the clients' allowance; a
    // drop is the server's, and takes a full queue, which no client can make fast.
    if (strcmp(why, kSocketLostText) == 0)
        LogClientLine(why);
    else
        LogMessage(why);
    close(client.socket);
    client.socket = -1;
    client.lost = true;
    m_queuedBytes -= client.Pending();
    m_freedQueueBytes += client.queue.capacity();
    std::string().swap(client.queue);
    client.queueOffset = 0;
}

void zrDatabaseServerBackEnd::RemoveLostClients()
{
    std::erase_if(m_clients, [](const ClientEntry& c) { return c.lost; });
    if (m_clients.empty())
        m_clients.shrink_to_fit();
    if (m_freedQueueBytes >= kGiveBackAfterFreedBytes)
    {
        malloc_trim(0);
        m_freedQueueBytes = 0;
        ++m_heapGiveBacks;
    }
}
