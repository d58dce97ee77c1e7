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

// An index that keeps the browser's filters, sorts and linked selections quick on a large log.
struct FlightLogIndex
{
    // One column of the index: the names it may have in a flight log (earlier versions
    // spelled some differently), the first one the table has is indexed; and its
    // collation, null for the column's own.
    struct Column
    {
        const char* m_names[2];
        const char* m_collation;
    };
    const char* m_name;
    const char* m_table;
    // A column with no names ends the list; a column the table lacks: no index.
    Column m_columns[2];
};

extern const FlightLogIndex kFlightLogIndexes[5];
