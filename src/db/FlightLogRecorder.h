// The flight log's recording statements: the Sessions row of a run, the Aircraft row of an address, the Flights rows.
#pragma once
#include <wx/string.h>
#include <cstdint>

class SQLiteDatabase;

// Takes plain values (texts as the grids show them, ids) and writes them as bound
// parameters; knows nothing of aircraft records. Times come from the caller in the
// flight log's "%Y-%m-%d %H:%M:%S" form. Every failure is logged by the database and
// otherwise ignored: the caller goes on with the ids below.
//
// Aircraft rows are found by their ModeS text, letter case aside; every lookup of a
// row by its address goes through one statement of this class.
class FlightLogRecorder
{
public:
    // The reference texts an Aircraft row carries besides its address.
    struct AircraftTexts
    {
        wxString m_country;
        wxString m_registration;
        wxString m_manufacturer;
        wxString m_icaoTypeCode;
        wxString m_type;
    };

    // The values a Flights row takes when it is opened (first values) or closed
    // (last values; the callsign is not written then).
    struct FlightValues
    {
        wxString m_callsign;
        wxString m_latitude;
        wxString m_longitude;
        wxString m_groundSpeed;
        wxString m_altitude;
        wxString m_verticalRate;
        wxString m_track;
        wxString m_squawk;
    };

    // The Flights columns written once each as their first value arrives.
    enum class FirstValue
    {
        Callsign,
        Altitude,
        GroundSpeed,
        Track,
        VerticalRate,
        Squawk,
        Latitude,
        Longitude
    };

    // What UpsertAircraft did, and the aircraft's row id as it knows it.
    struct UpsertResult
    {
        enum class Kind
        {
            Inserted, // a new row: m_insertedId, -1 when the insert failed
            Updated,  // existing rows refreshed: m_storedId, the first one's AircraftID text
            NotFound  // refreshed, but no row could be read back: no id
        };
        Kind m_kind = Kind::NotFound;
        int32_t m_insertedId = -1;
        wxString m_storedId;
    };

    explicit FlightLogRecorder(SQLiteDatabase& database) : m_db(database) {}

    // Inserts the run's Sessions row: its SessionID, -1 when none was inserted.
    int32_t InsertSession(const wxString& startTime);
    // Writes the session's end time; nothing for a session id below 0 (no row was made).
    void CloseSession(int32_t sessionId, const wxString& endTime);

    // Inserts the address's Aircraft row (FirstCreated and LastModified now, Interested
    // 0) when there is none; otherwise refreshes LastModified and the texts of every
    // row of the address and reads the first one's id back.
    UpsertResult UpsertAircraft(const wxString& modeS, const AircraftTexts& texts, const wxString& now);

    // Inserts a Flights row for the address's aircraft (no AircraftID when it has no
    // row) in the session, with the first values known now: the new FlightID, -1 when
    // none was inserted.
    int32_t InsertFlight(int32_t sessionId, const wxString& modeS, const FlightValues& first, const wxString& start);
    // Writes the end time and last values of the flight. Nothing is written for a flight
    // whose row was never inserted (id not above 0), nor for an address without its
    // Aircraft row.
    void CloseFlight(int64_t flightId, const wxString& modeS, const FlightValues& last, const wxString& end);

    // Writes one first value into its column of the flight's row.
    void WriteFirstValue(int64_t flightId, FirstValue column, const wxString& value);

    // The Flights column of a first value.
    static const char* ColumnName(FirstValue column);

private:
    SQLiteDatabase& m_db;
};
