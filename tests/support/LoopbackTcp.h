// Small loopback TCP helpers for the network and end-to-end tests: clients, free ports and draining reads.
#pragma once
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// A TCP client connected to 127.0.0.1:port; closed with the object.
class LoopbackClient
{
public:
    // receiveBuffer: a small kernel buffer makes a client that stops reading fill up soon.
    explicit LoopbackClient(uint16_t port, int receiveBuffer = 0)
    {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (receiveBuffer > 0)
            setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            close(m_socket);
            m_socket = -1;
        }
    }
    ~LoopbackClient() { Close(); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool Connected() const { return m_socket >= 0; }
    int Socket() const { return m_socket; }
    void Close()
    {
        if (m_socket >= 0)
            close(m_socket);
        m_socket = -1;
    }
    // Closes with a reset instead of an orderly end.
    void Reset()
    {
        linger hard{1, 0};
        setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        Close();
    }
    bool Send(const std::string& bytes)
    {
        return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Appends whatever has arrived, without waiting; false once the server closed.
    bool Drain()
    {
        char buffer[65536];
        // Bounded: a server that sends faster than this reads is drained on the next call.
        for (int i = 0; m_socket >= 0 && i < 1000; ++i)
        {
            ssize_t got = recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got > 0)
            {
                m_received.append(buffer, static_cast<size_t>(got));
                continue;
            }
            if (got == 0)
                return false;
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        return m_socket >= 0;
    }
    const std::string& Received() const { return m_received; }

    // The received lines, each with its "\r\n".
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = m_received.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(m_received.substr(start, end + 2 - start));
        return lines;
    }

private:
    int m_socket = -1;
    std::string m_received;
};

// A TCP socket bound to a port of the system's choosing on 127.0.0.1; port is 0
// when none could be had.
inline int BoundLoopbackSocket(uint16_t& port)
{
    port = 0;
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(bound, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    return bound;
}

// A listening socket that never accepts: the kernel completes the connection, and the
// server never says a word.
class SilentListener
{
public:
    SilentListener()
    {
        m_socket = BoundLoopbackSocket(m_port);
        if (listen(m_socket, 4) != 0)
            m_port = 0;
    }
    ~SilentListener() { close(m_socket); }
    uint16_t Port() const { return m_port; }
    // Whether a connection waits to be accepted: someone has asked.
    bool Asked() const
    {
        pollfd waiting{m_socket, POLLIN, 0};
        return poll(&waiting, 1, 0) == 1;
    }

private:
    int m_socket = -1;
    uint16_t m_port = 0;
};

// A port on 127.0.0.1 that refuses every connection: bound but never listening, and
// held for the object's life, so that no other test's server running beside this one
// can be given the port in between.
class ClosedLoopbackPort
{
public:
    ClosedLoopbackPort() { m_socket = BoundLoopbackSocket(m_port); }
    ~ClosedLoopbackPort() { close(m_socket); }
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;
    uint16_t Port() const { return m_port; }

private:
    int m_socket = -1;
    uint16_t m_port = 0;
};

// Repeats step() until done() holds or the time is up; true when done.
template <typename Step, typename Done>
bool RepeatUntil(Step step, Done done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end)
    {
        step();
        if (done())
            return true;
        usleep(1000);
    }
    return done();
}
