// The flight-log tables: their CREATE TABLE texts, in the order they are created.
#include "db/FlightLogSchema.h"

const FlightLogTable kFlightLogTables[6] = {
    {"Aircraft",
     "CREATE TABLE Aircraft (AircraftID integer PRIMARY KEY, FirstCreated datetime, LastModified datetime, "
     "ModeS varchar(6), Country varchar(24), Registration varchar(20), Manufacturer varchar(60), "
     "ICAOTypeCode varchar(10), Type varchar(40), Interested boolean);",
     nullptr},
    {"AircraftColumns",
     "CREATE TABLE AircraftColumns (ColumnID INTEGER PRIMARY KEY, Name TEXT, Position NUMERIC, Type NUMERIC);",
     "Aircraft"},
    {"Flights",
     "CREATE TABLE Flights (FlightID integer PRIMARY KEY, SessionID integer, AircraftID integer, "
     "Start datetime, End datetime, Callsign varchar(20), FirstIsOnGround boolean, LastIsOnGround boolean, "
     "FirstLat real, LastLat real, FirstLon real, LastLon real, FirstGroundSpeed real, LastGroundSpeed real, "
     "FirstAltitude integer, LastAltitude integer, FirstVerticalRate integer, LastVerticalRate integer, "
     "FirstTrack real, LastTrack real, FirstSquawk integer, LastSquawk integer, HadAlert boolean, "
     "HadEmergency boolean, HadSPI boolean, Notes varchar(500));",
     nullptr},
    {"FlightsColumns",
     "CREATE TABLE FlightsColumns (ColumnID INTEGER PRIMARY KEY, Name TEXT, Position NUMERIC, Type NUMERIC);",
     "Flights"},
    {"Sessions",
     "CREATE TABLE Sessions (Notes varchar(500), SessionId integer PRIMARY KEY, StartTime datetime, "
     "EndTime datetime);",
     nullptr},
    {"SessionsColumns",
     "CREATE TABLE SessionsColumns (ColumnID INTEGER PRIMARY KEY, Name TEXT, Position NUMERIC, Type NUMERIC);",
     "Sessions"},
};

// Flights of an aircraft and of a session are what a selection in the browser asks
// for; the sessions of an aircraft are read from the index alone. Callsigns are what
// its users filter and sort flights by: LIKE ignores letter case, so only an index
// without case serves it, while =, <, > and the order of a sort compare exactly. The
// recording finds an aircraft's row by its address, letter case aside, for every new
// and every closed flight: without its index each lookup reads the whole table, and
// closing 10,000 flights took seconds.
const FlightLogIndex kFlightLogIndexes[5] = {
    {"FlightsAircraftSession",
     "Flights",
     {{{"AircraftID", "AircraftIdx"}, nullptr}, {{"SessionID", nullptr}, nullptr}}},
    {"FlightsSessionID", "Flights", {{{"SessionID", nullptr}, nullptr}, {{nullptr, nullptr}, nullptr}}},
    {"FlightsCallsign", "Flights", {{{"Callsign", nullptr}, "NOCASE"}, {{nullptr, nullptr}, nullptr}}},
    {"FlightsCallsignExact", "Flights", {{{"Callsign", nullptr}, nullptr}, {{nullptr, nullptr}, nullptr}}},
    {"AircraftModeS", "Aircraft", {{{"ModeS", nullptr}, "NOCASE"}, {{nullptr, nullptr}, nullptr}}},
};

int FlightLogColumnType(const wxString& declaredType, bool isKey)
{
    if (isKey)
        return 1;
    if (declaredType.CmpNoCase("datetime") == 0)
        return 2;
    return 0;
}
