// SQLitePragma: runs one pragma on a connection and checks its answer.
#include "db/SQLitePragma.h"

#include <sqlite3.h>

#include "db/SQLiteTextTable.h"

// Prepares the text, steps it once and turns SQLite's code and the first column into a problem
// text, which stays empty on success. A NULL column, or no row at all, leaves the answer empty.
wxString RunPragma(sqlite3* handle, const wxString& sql, const wxString& expected, wxString* answer, int* result)
{
    wxScopedCharBuffer utf8 = sql.utf8_str();
    sqlite3_stmt* stmt = nullptr;
    // No tail pointer is passed, so only the first statement in the text runs.
    int rc = sqlite3_prepare_v2(handle, utf8.data(), static_cast<int>(utf8.length()), &stmt, nullptr);
    wxString value;
    // Text holding only blanks or a comment prepares as SQLITE_OK with no statement; it then
    // counts as run with an empty answer.
    if (rc == SQLITE_OK && stmt)
    {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
        {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            if (text)
                value = SQLiteTextTable::Decode(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 0));
        }
    }
    // The message belongs to the failed call: read it before the statement goes.
    wxString problem;
    const bool failed = rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE;
    if (result)
        *result = failed ? sqlite3_extended_errcode(handle) : 0;
    // A failure hides the comparison. Without a row, expecting "wal" gives: answered "", not
    // "wal".
    if (failed)
        problem = "failed: " + wxString::FromUTF8(sqlite3_errmsg(handle));
    else if (!expected.empty() && value.CmpNoCase(expected) != 0)
        problem = "answered \"" + value + "\", not \"" + expected + "\"";
    sqlite3_finalize(stmt);
    if (answer)
        *answer = value;
    return problem;
}
