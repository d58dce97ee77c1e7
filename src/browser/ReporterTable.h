// The three flight-log tables the Reporter browses and the names their columns go by.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <vector>

class SQLiteDatabase;

enum class ReporterTable
{
    Aircraft,
    Flights,
    Sessions
};

struct ReporterTableInfo
{
    wxString m_name;    // the table, also the page's tab title
    wxString m_keyName; // the record id column as the browser's statements name it
    // Every name the key column may have in a flight log, matched without regard to case.
    std::vector<wxString> m_keyNames;
};

const ReporterTableInfo& GetReporterTableInfo(ReporterTable table);

// The position of the first of the names found in columns (letter case ignored), -1 when none.
int FindColumnByName(const wxArrayString& columns, const std::vector<wxString>& names);

// The columns that tie the three tables together, found by name in a flight log; a name
// not found keeps its usual spelling, so that a statement on it fails as SQLite decides.
struct FlightLogKeys
{
    wxString m_aircraftKey = "AircraftID";
    wxString m_flightKey = "FlightID";
    wxString m_sessionKey = "SessionID";
    wxString m_flightAircraft = "AircraftID"; // the Flights column naming the aircraft
    wxString m_flightSession = "SessionID";   // the Flights column naming the session

    static FlightLogKeys Find(SQLiteDatabase& db);
};
