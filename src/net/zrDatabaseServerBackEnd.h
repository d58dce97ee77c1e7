// zrDatabaseServerBackEnd: the TCP feed server's sockets; sends "MSG," lines to every connected client.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "log/RepeatedFailureLog.h"
#include "net/FeedClientLogAllowance.h"

// The port that feed clients (plotting and logging programs) expect.
constexpr uint16_t kFeedServerPort = 30003;

// Everything runs on the thread that owns the object (the GUI thread). The
// sockets are non-blocking: the heartbeat timer calls Service() to accept
// new clients, log what they send, push queued bytes and notice clients that
// have gone, so a slow or silent client can never hold the program up.
class zrDatabaseServerBackEnd
{
public:
    // Clients served at once. A station's feed has a handful of readers; every
    // client holds a descriptor, and the flight log, the receiver's port and the
    // program log need theirs, so the rest are refused (accepted and closed at
    // once, so they do not wait in the kernel's queue). Lower when the process may
    // open few descriptors: at most a quarter of them go to clients.
    static constexpr size_t kMaxClients = 100;
    // Bytes a client may have waiting for it before it is dropped.
    static constexpr size_t kMaxQueuedBytes = 256 * 1024;
    // Bytes waiting for all clients together. Clients that read keep about one
    // fast cycle's lines each (2,000 lines a second give some 150 kB); beyond
    // this the client that has taken nothing for the longest is dropped, so
    // clients that never read cannot hold the memory of a hundred full queues.
    // A client that takes everything it is sent keeps up and is never dropped
    // for it.
    static constexpr size_t kMaxQueuedBytesAllClients = 16 * 1024 * 1024;
    // A queue that has emptied keeps at most this much memory for the next lines.
    static constexpr size_t kKeptQueueCapacity = 64 * 1024;
    // Bytes read from one client per Service() call; more waits in the kernel.
    static constexpr size_t kMaxReadPerService = 4096;
    // Client bytes shown on one log line (escaped, at most four characters each).
    static constexpr size_t kLoggedBytesPerLine = 100;
    // Log text that all clients together may cause per minute (their input and
    // their coming and going): any host that reaches the port, reconnecting as
    // often as it likes, must not be able to grow the log file without end. What
    // goes beyond it is read and dropped, and one line says how much.
    static constexpr size_t kLoggedClientBytesPerMinute = 8192;
    // Log text per minute about refused clients, apart from the allowance above so
    // that the refusal still shows when the clients' own lines have used that up.
    static constexpr size_t kLoggedRefusalBytesPerMinute = 2048;

    // Listens on every IPv4 interface. Port 0 takes a free port (tests).
    // A port that cannot be opened is logged; the object then simply has no clients.
    // sendBufferBytes, when above 0, fixes the system's send buffer (SO_SNDBUF) of
    // every accepted client: tests set it small so that a client that does not read
    // fills up after a few kilobytes; 0 keeps the system's own sizing, which grows
    // the buffer to megabytes on a fast link.
    explicit zrDatabaseServerBackEnd(uint16_t port = kFeedServerPort, int sendBufferBytes = 0);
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
    // Clients served at once: kMaxClients, or fewer when descriptors are scarce.
    size_t GetClientLimit() const { return m_clientLimit; }
    // Bytes waiting for all clients together.
    size_t GetQueuedBytes() const { return m_queuedBytes; }
    // How often the queue memory of clients gone was handed back to the system.
    size_t GetHeapGiveBacks() const { return m_heapGiveBacks; }

    // Client bytes as log text: printable ASCII as it is, everything else escaped.
    static std::string EscapeForLog(const char* bytes, size_t count);

private:
    struct ClientEntry
    {
        int socket = -1;
        std::string queue;      // bytes not yet sent
        size_t queueOffset = 0; // bytes of queue already sent
        bool lost = false;
        int64_t lastTakenMs = 0; // when a send last moved bytes (the accept, before any)
        bool keptUp = false;     // its last flush sent everything queued
        size_t Pending() const { return queue.size() - queueOffset; }
    };

    void AcceptPending();
    // Logs a line that a client caused, within the clients' shared allowance.
    void LogClientLine(const char* text);
    void LogClientLine(const std::string& text) { LogClientLine(text.c_str()); }
    void ReportDroppedClientLines(bool force);
    // Closes a client beyond the limit; the first of a run of refusals is logged.
    void Refuse(int socket);
    // Logs how many more clients the run refused; the run ends.
    void EndRefusalRun(bool closing);
    // Makes room for a line of this length in all queues together: flushes every
    // client, then drops, of those still holding bytes, the one that has taken
    // nothing for the longest (of those whose last bytes left within a second of
    // its, the one with most waiting), until the line fits. A client that took
    // everything keeps up and stays.
    void KeepUnderSharedCap(size_t length);
    void Append(ClientEntry& client, const char* bytes, size_t length);
    void ReadInput(ClientEntry& client);
    // Sends what the client's socket takes; bytes taken count as taken at `now`.
    void Flush(ClientEntry& client, int64_t now);
    void DropClient(ClientEntry& client, const char* why);
    void RemoveLostClients();

    int m_listenSocket = -1;
    uint16_t m_port = 0;
    int m_sendBufferBytes = 0; // 0: the system's sizing
    size_t m_clientLimit = kMaxClients;
    std::vector<ClientEntry> m_clients; // in the order they connected
    size_t m_queuedBytes = 0;           // Pending() of every client together
    size_t m_freedQueueBytes = 0;       // queue memory of clients gone since it was last given back
    size_t m_heapGiveBacks = 0;
    FeedClientLogAllowance m_logAllowance{kLoggedClientBytesPerMinute};
    FeedClientLogAllowance m_refusalLogAllowance{kLoggedRefusalBytesPerMinute};
    // A run of refusals lasts while every Service() refuses someone; the first
    // Service() that refuses nobody (or an accept, or the end) ends it.
    size_t m_refusalsInRun = 0;
    bool m_refusedThisService = false;
    RepeatedFailureLog m_acceptFailures;
};
