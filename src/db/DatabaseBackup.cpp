// DatabaseBackup: a consistent copy of an open SQLite database into a new file, through SQLite's backup interface.
#include "db/DatabaseBackup.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "db/SQLiteDatabase.h"

namespace
{

// Another connection writing to the source makes a step report busy; it is tried
// again for at most this many times, this far apart.
constexpr int kBusyAttempts = 50;
constexpr int kBusyWaitMs = 100;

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
            for (int attempt = 0; attempt < kBusyAttempts; ++attempt)
            {
                result = sqlite3_backup_step(backup, -1);
                if (result != SQLITE_BUSY && result != SQLITE_LOCKED)
                    break;
                sqlite3_sleep(kBusyWaitMs);
            }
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
