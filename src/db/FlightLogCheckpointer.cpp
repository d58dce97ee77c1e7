// FlightLogCheckpointer: copies the flight log's write-ahead log into the file, on a thread of its own.
#include "db/FlightLogCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <string>

#include "log/ProgramLog.h"

namespace
{
// The log is copied this often: it holds about this much of the session's writes,
// which a power cut may take (a crash of the program takes none).
constexpr std::chrono::milliseconds kCheckpointPeriod(2000);
// How long the checkpoint connection waits for a lock another connection holds.
constexpr int kBusyTimeoutMs = 200;
} // namespace

FlightLogCheckpointer::FlightLogCheckpointer(const wxString& path)
{
    if (sqlite3_open_v2(path.utf8_str(), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
    {
        sqlite3_close_v2(m_connection);
        m_connection = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_connection, kBusyTimeoutMs);
    // The start of the log waits for the disk once, for its header, as the program's
    // own commits would; a commit that only appends does not.
    sqlite3_exec(m_connection, "PRAGMA main.synchronous=NORMAL;", nullptr, nullptr, nullptr);
    // A connection opens the write-ahead log only when it first reads the file; until
    // then a checkpoint on it finds no log and copies nothing, while reporting success.
    if (sqlite3_exec(m_connection, "SELECT count(*) FROM main.sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        LogMessage(wxString("Database: the checkpoint connection cannot read the flight log: ") +
                   wxString::FromUTF8(sqlite3_errmsg(m_connection)));
        sqlite3_close_v2(m_connection);
        m_connection = nullptr;
        return;
    }
    m_thread = std::thread([this] { Run(); });
}

FlightLogCheckpointer::~FlightLogCheckpointer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_connection)
        sqlite3_close_v2(m_connection);
}

long FlightLogCheckpointer::Completed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_completed;
}

void FlightLogCheckpointer::Run()
{
    bool failureLogged = false;
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_wake.wait_for(lock, kCheckpointPeriod, [this] { return m_stop; }))
                return;
        }
        int logFrames = 0;
        int copiedFrames = 0;
        const int rc =
            sqlite3_wal_checkpoint_v2(m_connection, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
        // A checkpoint that meets a lock tries again at the next turn.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED && !failureLogged)
        {
            failureLogged = true;
            LogMessage(wxString("Database: checkpoint failed: ") + wxString::FromUTF8(sqlite3_errmsg(m_connection)));
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // A connection without the log (-1 frames) has copied nothing.
        if (rc == SQLITE_OK && logFrames >= 0)
            ++m_completed;
        if (rc == SQLITE_OK && logFrames > 0 && copiedFrames == logFrames && !StartLogAgain())
            m_copiedWhole = true;
    }
}

bool FlightLogCheckpointer::StartLogAgain()
{
    // Not waiting for a commit of the program under way: the start then falls to the
    // program's next commit, which LogCopiedWhole tells beforehand.
    sqlite3_busy_timeout(m_connection, 0);
    const int begun = sqlite3_exec(m_connection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_connection, kBusyTimeoutMs);
    if (begun != SQLITE_OK)
        return false;
    sqlite3_stmt* read = nullptr;
    const bool known = sqlite3_prepare_v2(m_connection, "PRAGMA main.user_version;", -1, &read, nullptr) == SQLITE_OK &&
                       sqlite3_step(read) == SQLITE_ROW;
    const int version = known ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
    const std::string write = "PRAGMA main.user_version=" + std::to_string(version) + ";";
    if (!known || sqlite3_exec(m_connection, write.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_connection, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        sqlite3_exec(m_connection, "ROLLBACK;", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}
