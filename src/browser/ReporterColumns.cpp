// One browsed table's columns as the flight log holds them: SQL names, display names, kinds, key.
#include "browser/ReporterColumns.h"

#include "config/ConfigValues.h"
#include "db/SQLiteDatabase.h"

namespace
{

// Gathers what a grid needs to know of one table's columns from the table itself and from its
// companion table, named with "Columns" at the end. Load fills all the lists once, and the getters
// then answer by column position without the database. SQL names, display names and kinds come
// from separate reads and may differ in length, so a position good for one list need not be good
// for another.
wxArrayString DisplayNames(SQLiteDatabase& db, ReporterTable table)
{
    switch (table)
    {
    case ReporterTable::Aircraft: return db.GetAircraftColumns();
    case ReporterTable::Flights: return db.GetFlightsColumns();
    case ReporterTable::Sessions: return db.GetSessionsColumns();
    }
    return {};
}

ReporterColumnKind KindOfType(long type)
{
    if (type == 1)
        return ReporterColumnKind::NoCursor;
    if (type == 2)
        return ReporterColumnKind::DateTime;
    // Any other number counts as an ordinary column.
    return ReporterColumnKind::Ordinary;
}

} // namespace

ReporterColumns ReporterColumns::Load(SQLiteDatabase& db, ReporterTable table)
{
    ReporterColumns columns;
    columns.m_table = table;
    const ReporterTableInfo& info = GetReporterTableInfo(table);
    columns.m_sqlNames = db.GetTableInfoNames(info.m_name);
    columns.m_displayNames = DisplayNames(db, table);
    if (columns.m_displayNames.empty())
        columns.m_displayNames = columns.m_sqlNames;
    columns.m_keyIndex = FindColumnByName(columns.m_sqlNames, info.m_keyNames);
    // ColumnID, Name, Position, Type: row i gives the kind of column i.
    for (const wxArrayString& row :
         db.Query("select * from " + SQLiteDatabase::QuoteIdentifier(info.m_name + "Columns") + ";"))
        columns.m_kinds.push_back(row.size() >= 4 ? KindOfType(ConfigValues::LeadingInteger(row[3]))
                                                  : ReporterColumnKind::Ordinary);
    return columns;
}

wxString ReporterColumns::GetSqlName(int col) const
{
    if (col < 0 || col >= static_cast<int>(m_sqlNames.size()))
        return wxString();
    return m_sqlNames[col];
}

ReporterColumnKind ReporterColumns::GetKind(int col) const
{
    // A column without a row in the companion table has no entry here and counts as ordinary.
    if (col < 0 || col >= static_cast<int>(m_kinds.size()))
        return ReporterColumnKind::Ordinary;
    return m_kinds[col];
}

wxString ReporterColumns::GetKeySqlName() const
{
    // SQLite's ordinary tables answer to rowid even when no column declares it.
    return m_keyIndex >= 0 ? m_sqlNames[m_keyIndex] : wxString("rowid");
}
