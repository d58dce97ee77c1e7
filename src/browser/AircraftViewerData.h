// AircraftViewerData: what the aircraft viewer reads from and writes to the flight log.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <cstddef>
#include <optional>

#include "db/SQLiteDatabase.h"

// Every value goes into its statement as a bound parameter. A null database (none
// open) reads nothing and writes nothing.
class AircraftViewerData
{
public:
    // The four texts of an aircraft that the viewer lets the user correct.
    struct Corrections
    {
        wxString m_registration;
        wxString m_country;
        wxString m_manufacturer;
        wxString m_icaoTypeCode;

        bool operator==(const Corrections& other) const = default;
    };
    // The aircraft's row: when it was first and last written, and its key.
    struct AircraftRow
    {
        wxString m_firstCreated;
        wxString m_lastModified;
        int32_t m_aircraftId = -1; // -1 when no row was found
    };
    // Columns of FlightRows.
    static constexpr size_t kFlightIdColumn = 0;
    static constexpr size_t kFlightStartColumn = 2;
    static constexpr size_t kFlightShownColumns = 21;
    static constexpr size_t kFlightNotesColumn = 21;
    static constexpr size_t kFlightColumns = 22;

    // The columns the flights and sessions grids show, in order.
    static const wxArrayString& FlightColumnLabels();
    static const wxArrayString& SessionColumnLabels();

    explicit AircraftViewerData(SQLiteDatabase* db) : m_db(db) {}

    // The first Aircraft row whose ModeS is exactly the hex text (letter case counts).
    AircraftRow FindAircraft(const wxString& hex) const;
    // The aircraft's flights in the order SQLite gives them, read once for both the
    // flights grid and the flight choice: FlightID, SessionID, Start, End, Callsign, then
    // the first and last values, HadAlert and HadSPI (the 21 values the grid shows; its
    // Notes column stays empty), then Notes, which marks the flight's choice item.
    SQLiteTextTable FlightRows(int32_t aircraftId) const;
    // The sessions grid's rows, one per session with a flight of the aircraft:
    // SessionID, StartTime, EndTime, Notes.
    SQLiteTextTable SessionRows(int32_t aircraftId) const;

    // The stored note of a flight; none when the flight has no row.
    std::optional<wxString> ReadNote(const wxString& flightId) const;
    // True when the flight's row now holds the note.
    bool WriteNote(const wxString& flightId, const wxString& note) const;

    // What the row holds; none when it has no row.
    std::optional<Corrections> ReadCorrections(int32_t aircraftId) const;
    // True when the row now holds the four texts (LastModified is left alone).
    bool WriteCorrections(int32_t aircraftId, const Corrections& corrections) const;

    // True when an Aircraft row's ModeS is the hex text, letter case aside.
    bool HasAircraftLike(const wxString& hex) const;
    // A new Aircraft row (Interested '0', both times "now"); its id, or -1.
    int64_t InsertAircraft(const wxString& hex, const Corrections& texts, const wxString& type,
                           const wxString& now) const;

private:
    SQLiteRows Query(const wxString& sql, const SqlValues& values) const;
    // The grids' rows: tens of thousands for a busy aircraft, kept as texts in one buffer,
    // with room made for the rows expected.
    SQLiteTextTable Table(const wxString& sql, const SqlValues& values, size_t rows = 0, size_t columns = 0,
                          size_t bytesPerRow = 0) const;

    SQLiteDatabase* m_db;
};
