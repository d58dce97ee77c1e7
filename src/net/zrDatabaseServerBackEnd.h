// zrDatabaseServerBackEnd: the TCP feed server's sockets; sends "MSG," lines to every connected client.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The port that feed clients (plotting and logging programs) expect.
constexpr uint16_t kFeedServerPort = 30003;

// Everything runs on the thread that owns the object (the GUI thread). The
// sockets are non-blocking: the heartbeat timer calls Service() to accept
// new clients, log what they send, push queued bytes and notice clients that
// have gone, so a slow or silent client can never hold the program up.
class zrDatabaseServerBackEnd
{
public:
    // Bytes a client may have waiting for it before it is dropped.
    static constexpr size_t kMaxQueuedBytes = 256 * 1024;
    // Bytes read from one client per Service() call; more waits in the kernel.
    static constexpr size_t kMaxReadPerService = 4096;
    // Client bytes shown on one log line (escaped, at most four characters each).
    static constexpr size_t kLoggedBytesPerLine = 100;
    // Client bytes logged per client in all: any host that reaches the port must
    // not be able to grow the log file without end. What a client sends beyond
    // this is read and dropped, with one log line saying so.
    static constexpr size_t kMaxLoggedInputPerClient = 4096;

    // Listens on every IPv4 interface. Port 0 takes a free port (tests).
    // A port that cannot be opened is logged; the object then simply has no clients.
    explicit zrDatabaseServerBackEnd(uint16_t port = kFeedServerPort);
    ~zrDatabaseServerBackEnd();
    zrDatabaseServerBackEnd(const zrDatabaseServerBackEnd&) = delete;
    zrDatabaseServerBackEnd& operator=(const zrDatabaseServerBackEnd&) = delete;

    // Queues the line's bytes unchanged (no terminator added) for every client;
    // they leave on the next Service(). The line is the receiver's text as the
    // reader builds it, one character per byte (Latin-1), and each character
    // goes out as that byte. A client whose queue is full is dropped.
    void SendToAll(const wxString& line);
    // One round of socket work: accept, read and log, flush, remove lost clients.
    void Service();

    bool IsListening() const { return m_listenSocket >= 0; }
    // The port actually listened on (0 when not listening).
    uint16_t GetPort() const { return m_port; }
    size_t GetClientCount() const { return m_clients.size(); }

    // Client bytes as log text: printable ASCII as it is, everything else escaped.
    static std::string EscapeForLog(const char* bytes, size_t count);

private:
    struct ClientEntry
    {
        int socket = -1;
        std::string queue;      // bytes not yet sent
        size_t queueOffset = 0; // bytes of queue already sent
        size_t loggedInput = 0; // bytes of the client's input logged so far
        bool lost = false;
        size_t Pending() const { return queue.size() - queueOffset; }
    };

    void AcceptPending();
    void ReadInput(ClientEntry& client);
    void Flush(ClientEntry& client);
    void DropClient(ClientEntry& client, const char* why);
    void RemoveLostClients();

    int m_listenSocket = -1;
    uint16_t m_port = 0;
    std::vector<ClientEntry> m_clients; // in the order they connected
};
