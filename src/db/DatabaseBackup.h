// DatabaseBackup: a consistent copy of an open SQLite database into a new file, through SQLite's backup interface.
#pragma once
#include <wx/string.h>

class SQLiteDatabase;

class DatabaseBackup
{
public:
    // Copies the connection's main database to the path while the connection stays
    // open and in use: the pages are read under SQLite's lock, so the copy holds one
    // committed state of the file, never a half-written one. The copy is written
    // beside the path first and renamed onto it only when complete, so a failed copy
    // (disk full, folder not writable) leaves nothing that looks like a backup and an
    // earlier file under the same name untouched. False with the reason otherwise.
    static bool Copy(SQLiteDatabase& source, const wxString& path, wxString& error);
};
