// DatabaseBackup: a consistent copy of an open SQLite database into a new file, through SQLite's backup interface.
#include "db/DatabaseBackup.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "db/SQLiteDatabase.h"
#include "db/SQLitePragma.h"

namespace
{

// Pages copied per step. Between steps the source is not locked, so a writer
// (the program's own recording, or another connection) gets in instead of
// waiting for the whole copy.
constexpr int kPagesPerStep = 256;
// A source locked by a writer is tried again this often...
constexpr int kBusyWaitMs = 10;
// ...until the copy has taken this long in all; then it fails with the lock's message.
constexpr int kGiveUpAfterMs = 30000;
// A write through another connection makes the copy start over at its next
// step. After this many restarts the rest is copied in one step, under one read
// lock, so a steady writer cannot starve the copy: it waits for that one step.
constexpr int kRestartsBeforeOneStep = 3;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the backup to its end: SQLITE_DONE, the error of a failed step, or
// SQLITE_BUSY when the source stayed locked until the time ran out.
int CopyInSteps(sqlite3_backup* backup)
{
    const int64_t giveUpAt = NowMs() + kGiveUpAfterMs;
    int pages = kPagesPerStep;
    int restarts = 0;
    int lastRemaining = -1;
    for (;;)
    {
        const int result = sqlite3_backup_step(backup, pages);
        if (result == SQLITE_DONE)
            return result;
        if (result != SQLITE_OK && result != SQLITE_BUSY && result != SQLITE_LOCKED)
            return result;
        if (NowMs() >= giveUpAt)
            return result == SQLITE_OK ? SQLITE_BUSY : result;
        if (result != SQLITE_OK)
        {
            sqlite3_sleep(kBusyWaitMs);
            continue;
        }
        const int remaining = sqlite3_backup_remaining(backup);
        if (lastRemaining >= 0 && remaining >= lastRemaining && ++restarts >= kRestartsBeforeOneStep)
            pages = -1;
        lastRemaining = remaining;
    }
}

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text ? text : "");
}

} // namespace

bool DatabaseBackup::Copy(SQLiteDatabase& source, const wxString& path, wxString& error)
{
    if (!source.IsOpen() || !source.GetHandle())
    {
        error = "The flight log is not open.";
        return false;
    }
    const std::string target(path.fn_str());
    const std::string partial = target + ".part";
    std::remove(partial.c_str());

    sqlite3* copy = nullptr;
    int result = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK)
    {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source.GetHandle(), "main");
        if (backup)
        {
            result = CopyInSteps(backup);
            // The error of a failed step is left on the copy's connection.
            sqlite3_backup_finish(backup);
        }
        else
        {
            result = sqlite3_errcode(copy);
        }
    }
    if (result != SQLITE_DONE)
        error = copy ? Utf8(sqlite3_errmsg(copy)) : Utf8(sqlite3_errstr(result));
    // A copy of a log in write-ahead mode is in that mode too, so opening it would
    // leave -wal and -shm files beside it: a backup is one plain file. Only the
    // pragma's answer tells that the mode changed; a copy left in the other mode is
    // no backup to hand over.
    if (result == SQLITE_DONE)
    {
        const wxString sql = "PRAGMA main.journal_mode=DELETE;";
        const wxString problem = RunPragma(copy, sql, "delete");
        if (!problem.empty())
        {
            error = sql + " " + problem;
            result = SQLITE_ERROR;
        }
    }
    const int closed = sqlite3_close_v2(copy);
    if (closed != SQLITE_OK && result == SQLITE_DONE)
    {
        error = Utf8(sqlite3_errstr(closed));
        result = closed;
    }
    if (result != SQLITE_DONE)
    {
        if (error.empty() || error == "not an error")
            error = Utf8(sqlite3_errstr(result));
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), target.c_str()) != 0)
    {
        error = Utf8(std::strerror(errno));
        std::remove(partial.c_str());
        return false;
    }
    return true;
}
