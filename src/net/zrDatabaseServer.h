// zrDatabaseServer: the receiver session's feed-server part, which owns the TCP feed server.
#pragma once
#include "net/zrDatabaseServerBackEnd.h"

// The first base of the receiver session: it starts the feed server before
// anything else of the session exists. It reports no failure: without the
// port the session simply runs without a feed.
class zrDatabaseServer
{
public:
    explicit zrDatabaseServer(uint16_t port = kFeedServerPort);
    virtual ~zrDatabaseServer();
    zrDatabaseServer(const zrDatabaseServer&) = delete;
    zrDatabaseServer& operator=(const zrDatabaseServer&) = delete;

    // Owned; never null. The heartbeat timer calls SendToAll and Service on it.
    zrDatabaseServerBackEnd* m_serverBackEnd;
};
