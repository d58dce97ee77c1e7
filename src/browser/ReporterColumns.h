// One browsed table's columns as the flight log holds them: SQL names, display names, kinds, key.
#pragma once
#include <wx/arrstr.h>
#include <vector>

#include "browser/ReporterTable.h"

class SQLiteDatabase;

// What a column of the display-name table's Type field asks of the grid's cursor.
enum class ReporterColumnKind
{
    Ordinary,
    NoCursor, // Type 1: the cursor does not enter the column
    DateTime  // Type 2: selecting a cell opens the date-time popup
};

class ReporterColumns
{
public:
    // Reads the table's column names, its display names and their kinds.
    static ReporterColumns Load(SQLiteDatabase& db, ReporterTable table);

    ReporterTable GetTable() const { return m_table; }
    // The SQL names in the table's column order (its table_info).
    const wxArrayString& GetSqlNames() const { return m_sqlNames; }
    // One label per grid column: the display-name table's names, or the SQL names
    // when that table has none (a flight log whose display names were never filled).
    const wxArrayString& GetDisplayNames() const { return m_displayNames; }
    // The SQL name of grid column col; empty when the table has no such column.
    wxString GetSqlName(int col) const;
    ReporterColumnKind GetKind(int col) const;
    // The position of the record id column, found by name; -1 when the table has none.
    int GetKeyIndex() const { return m_keyIndex; }
    // The key's SQL name, or "rowid" when the table has no key column of a known name.
    wxString GetKeySqlName() const;

private:
    ReporterTable m_table = ReporterTable::Aircraft;
    wxArrayString m_sqlNames;
    wxArrayString m_displayNames;
    std::vector<ReporterColumnKind> m_kinds;
    int m_keyIndex = -1;
};
