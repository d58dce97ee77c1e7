// The flight-log tables: their CREATE TABLE texts, in the order they are created.
#pragma once
#include <wx/string.h>

struct FlightLogTable
{
    const char* m_name;
    const char* m_createSql;
    // The display-name table filled with this table's columns when it is created
    // (null for the display-name tables themselves).
    const char* m_columnsOf;
};

// Aircraft, AircraftColumns, Flights, FlightsColumns, Sessions, SessionsColumns.
extern const FlightLogTable kFlightLogTables[6];

// Display-name Type of a column: 1 the key, 2 a date-time column, 0 any other.
int FlightLogColumnType(const wxString& declaredType, bool isKey);

// An index that keeps the browser's filters and linked selections quick on a large log.
struct FlightLogIndex
{
    const char* m_name;
    const char* m_table;
    // The names the column may have in a flight log (earlier versions spelled some
    // differently); the first one the table has is indexed, none found: no index.
    const char* m_columns[2];
    const char* m_collation; // null: the column's own
};

extern const FlightLogIndex kFlightLogIndexes[4];
