// The three flight-log tables the Reporter browses and the names their columns go by.
#include "browser/ReporterTable.h"

#include "db/SQLiteDatabase.h"

namespace
{

// Flight logs written by earlier versions name the flight key and its aircraft
// FlightIdx and AircraftIdx; both spellings browse.
const ReporterTableInfo kTables[] = {
    {"Aircraft", "AircraftID", {"AircraftID", "AircraftIdx"}},
    {"Flights", "FlightID", {"FlightIdx", "FlightID"}},
    {"Sessions", "SessionID", {"SessionID"}},
};

// The order is a preference: a Flights table holding both spellings is tied to its aircraft by
// AircraftIdx.
const std::vector<wxString> kFlightAircraftNames = {"AircraftIdx", "AircraftID"};
const std::vector<wxString> kFlightSessionNames = {"SessionID"};

// Leaves the target as it was when no name matches, which is how a key in FlightLogKeys keeps its
// default. A match stores the column's own spelling from the file.
void TakeName(const wxArrayString& columns, const std::vector<wxString>& names, wxString& into)
{
    int i = FindColumnByName(columns, names);
    if (i >= 0)
        into = columns[i];
}

} // namespace

const ReporterTableInfo& GetReporterTableInfo(ReporterTable table)
{
    // The enum value is the index, so kTables must list its entries in the order of ReporterTable.
    return kTables[static_cast<int>(table)];
}

int FindColumnByName(const wxArrayString& columns, const std::vector<wxString>& names)
{
    // The names form the outer loop, so their order decides, not that of the columns: for the
    // names FlightIdx, FlightID and the columns FlightID, FlightIdx the answer is 1.
    for (const wxString& name : names)
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].CmpNoCase(name) == 0)
                return static_cast<int>(i);
    return -1;
}

FlightLogKeys FlightLogKeys::Find(SQLiteDatabase& db)
{
    FlightLogKeys keys;
    const wxArrayString aircraft = db.GetTableInfoNames("Aircraft");
    const wxArrayString flights = db.GetTableInfoNames("Flights");
    const wxArrayString sessions = db.GetTableInfoNames("Sessions");
    TakeName(aircraft, GetReporterTableInfo(ReporterTable::Aircraft).m_keyNames, keys.m_aircraftKey);
    TakeName(flights, GetReporterTableInfo(ReporterTable::Flights).m_keyNames, keys.m_flightKey);
    TakeName(sessions, GetReporterTableInfo(ReporterTable::Sessions).m_keyNames, keys.m_sessionKey);
    TakeName(flights, kFlightAircraftNames, keys.m_flightAircraft);
    TakeName(flights, kFlightSessionNames, keys.m_flightSession);
    return keys;
}
