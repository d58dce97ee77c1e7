// The records linked to a selected one: an aircraft's flights and sessions, a flight's aircraft
// and session, a session's flights and their aircraft.
#include "browser/ReporterLinks.h"

namespace
{

wxString Q(const wxString& name)
{
    return SQLiteDatabase::QuoteIdentifier(name);
}

// "<column> <relation> (SELECT <wanted> FROM Flights WHERE <by> = ?)"
ReporterQuery ThroughFlights(const wxString& column, const char* relation, const wxString& wanted, const wxString& by,
                             long long id)
{
    // Only quoted names and the caller's fixed relation enter the SQL text; the id is bound. With
    // "=" the subquery counts as a single value, and when it finds no flight or a NULL cell, the
    // condition holds for no row.
    return ReporterQuery::Where(Q(column) + " " + relation + " (SELECT " + Q(wanted) + " FROM " + Q("Flights") +
                                    " WHERE " + Q(by) + " = ?)",
                                {SqlValue(id)});
}

} // namespace

ReporterQuery ReporterLinks::FlightsOfAircraft(long long aircraftId) const
{
    // The flight row itself holds the aircraft's key, so no subquery is needed.
    return ReporterQuery::Where(Q(m_keys.m_flightAircraft) + " = ?", {SqlValue(aircraftId)});
}

ReporterQuery ReporterLinks::SessionsOfAircraft(long long aircraftId) const
{
    // IN, because an aircraft can have many flights. Each session row is tested once, so flights
    // in sessions 3, 3 and 5 give sessions 3 and 5 without a repeat.
    return ThroughFlights(m_keys.m_sessionKey, "IN", m_keys.m_flightSession, m_keys.m_flightAircraft, aircraftId);
}

ReporterQuery ReporterLinks::AircraftOfFlight(long long flightId) const
{
    // The flight's own key picks the flight, so "=" is enough here.
    return ThroughFlights(m_keys.m_aircraftKey, "=", m_keys.m_flightAircraft, m_keys.m_flightKey, flightId);
}

ReporterQuery ReporterLinks::SessionOfFlight(long long flightId) const
{
    return ThroughFlights(m_keys.m_sessionKey, "=", m_keys.m_flightSession, m_keys.m_flightKey, flightId);
}

ReporterQuery ReporterLinks::FlightsOfSession(long long sessionId) const
{
    return ReporterQuery::Where(Q(m_keys.m_flightSession) + " = ?", {SqlValue(sessionId)});
}

ReporterQuery ReporterLinks::AircraftOfSession(long long sessionId) const
{
    return ThroughFlights(m_keys.m_aircraftKey, "IN", m_keys.m_flightAircraft, m_keys.m_flightSession, sessionId);
}
