// zrDatabaseServer: the receiver session's feed-server part, which owns the TCP feed server.
#include "net/zrDatabaseServer.h"

#include "log/ProgramLog.h"

zrDatabaseServer::zrDatabaseServer(uint16_t port)
{
    LogMessage("Server Started");
    m_serverBackEnd = new zrDatabaseServerBackEnd(port);
}

zrDatabaseServer::~zrDatabaseServer()
{
    delete m_serverBackEnd;
    m_serverBackEnd = nullptr;
}
