// FlightLogCheckpointer: copies the flight log's write-ahead log into the file, on a thread of its own.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

// In write-ahead-log mode a commit only appends to the log, without waiting for the
// disk; the wait (fsync) comes when the log is copied into the file, a checkpoint.
// That copy runs here, on this thread's own connection to the file, so that no
// commit on the window's thread ever waits for a busy disk. A passive checkpoint
// never blocks the writer: commits go on appending while it copies.
//
// Once a copy has taken the whole log, the next commit starts the log again from its
// beginning, and SQLite waits for the disk to hold the log's new header before that
// commit returns. So this thread makes that commit itself, at once: a write that
// changes nothing (the file's user version, set to what it is). Only when a commit
// of the program holds the file just then does the start fall to the program's next
// commit, which LogCopiedWhole tells beforehand.
class FlightLogCheckpointer
{
public:
    // Opens a second connection to the file at path (as the program's connection
    // names it) and starts the thread. IsRunning() is false when it could not.
    explicit FlightLogCheckpointer(const wxString& path);
    // Stops the thread after the checkpoint under way, and closes its connection.
    ~FlightLogCheckpointer();
    FlightLogCheckpointer(const FlightLogCheckpointer&) = delete;
    FlightLogCheckpointer& operator=(const FlightLogCheckpointer&) = delete;

    bool IsRunning() const { return m_thread.joinable(); }
    // Whether the last checkpoint copied the whole log, this thread could not start
    // it again, and no commit has come since: the next commit then starts the log
    // again from its beginning.
    bool LogCopiedWhole() const { return m_copiedWhole.load(std::memory_order_relaxed); }
    // Told by the program's connection after each commit.
    void NoteCommit() { m_copiedWhole.store(false, std::memory_order_relaxed); }
    // How many checkpoints have completed on the log (tests).
    long Completed() const;

private:
    void Run();
    // Starts the copied log again with a write that changes nothing, without waiting
    // for the program's connection; false when that connection holds the file.
    bool StartLogAgain();

    sqlite3* m_connection = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    long m_completed = 0;
    std::atomic<bool> m_copiedWhole{false};
    std::thread m_thread;
};
