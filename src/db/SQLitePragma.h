// SQLitePragma: runs one pragma on a connection and checks its answer.
#pragma once
#include <wx/string.h>

struct sqlite3;

// Runs the pragma text on the connection; the first column of its first row goes to
// answer. Returns what went wrong, empty when nothing did: "failed: " and SQLite's
// message, or, with expected given, "answered "x", not "y"" when the answer differs
// (letter case aside). A pragma that changes a setting answers the setting in force
// afterwards, so only the answer tells whether the change took. SQLite's result goes
// to result when given (0 when the pragma ran).
wxString RunPragma(sqlite3* handle, const wxString& sql, const wxString& expected = wxString(),
                   wxString* answer = nullptr, int* result = nullptr);
