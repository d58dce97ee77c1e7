// TestFeedPort: the feed port of one test process, a free one, which every session and program it starts serves on.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// The program serves its feed on 30003 unless SKYLOOM_FEED_PORT names another port.
// A test process takes a port the system hands out as free, once, and sets the
// variable, so that its sessions, and the programs it starts (which inherit it), never
// meet a decoder on 30003 or another test run. The tests' mains call it first.
inline uint16_t TestFeedPort()
{
    static const uint16_t port = [] {
        uint16_t free = 0;
        const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY); // as the feed listens
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            free = ntohs(address.sin_port);
        if (s >= 0)
            close(s);
        if (free != 0)
            setenv("SKYLOOM_FEED_PORT", std::to_string(free).c_str(), 1);
        return free;
    }();
    return port;
}
