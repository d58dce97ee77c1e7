// FeedServerPort: the TCP port of the "MSG," feed: 30003, or the one SKYLOOM_FEED_PORT names.
#include "net/FeedServerPort.h"

#include <cstdlib>
#include <string>

#include "log/ProgramLog.h"
#include "net/zrDatabaseServerBackEnd.h"

// The environment is read again on each call. An unset or empty variable gives the default without
// a log line; a bad one is logged first.
uint16_t FeedServerPort()
{
    const char* value = std::getenv("SKYLOOM_FEED_PORT");
    if (value == nullptr || *value == '\0')
        return kFeedServerPort;
    const std::string text(value);
    unsigned long port = 0;
    // Five digits reach 99999 at most. A longer text may wrap port in the loop, but digits is
    // already false and refuses it.
    bool digits = text.size() <= 5;
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            digits = false;
            break;
        }
        port = port * 10 + static_cast<unsigned long>(c - '0');
    }
    if (!digits || port == 0 || port > 65535)
    {
        LogMessage(("SKYLOOM_FEED_PORT=" + text.substr(0, 32) + " is not a port number, using 30003").c_str());
        return kFeedServerPort;
    }
    return static_cast<uint16_t>(port);
}
