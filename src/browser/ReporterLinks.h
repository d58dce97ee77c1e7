// The records linked to a selected one: an aircraft's flights and sessions, a flight's aircraft
// and session, a session's flights and their aircraft.
#pragma once
#include "browser/ReporterQuery.h"
#include "browser/ReporterTable.h"

class ReporterLinks
{
public:
    explicit ReporterLinks(const FlightLogKeys& keys) : m_keys(keys) {}

    ReporterQuery FlightsOfAircraft(long long aircraftId) const;
    ReporterQuery SessionsOfAircraft(long long aircraftId) const;
    ReporterQuery AircraftOfFlight(long long flightId) const;
    ReporterQuery SessionOfFlight(long long flightId) const;
    ReporterQuery FlightsOfSession(long long sessionId) const;
    ReporterQuery AircraftOfSession(long long sessionId) const;

private:
    FlightLogKeys m_keys;
};
