// AircraftViewerData: what the aircraft viewer reads from and writes to the flight log.
#include "browser/AircraftViewerData.h"

#include "browser/ReporterQuery.h"

namespace
{

// Reads and writes the aircraft viewer's records through SQL statements with bound values. Reads
// go through Query for a few values or Table for the grids' many rows, and both give an empty
// result without a database, which callers see as a missing row. The two writes that change
// existing rows read the row back, so their success means that the stored texts match. Column
// order ties the statements to the labels, the header's column constants and the Corrections
// fields, so these must change together.
wxArrayString Labels(std::initializer_list<const char*> names)
{
    wxArrayString labels;
    for (const char* name : names)
        labels.Add(name);
    return labels;
}

} // namespace

const wxArrayString& AircraftViewerData::FlightColumnLabels()
{
    // Built on the first call and then shared. The labels stand in the order of the SELECT in
    // FlightRows: label 2, "Start Time", heads Start, and label 21, "Notes", heads Notes.
    static const wxArrayString labels = Labels({"FlightID",
                                                "SessionID",
                                                "Start Time",
                                                "End Time",
                                                "Callsign Used",
                                                "First Lat",
                                                "First Lon",
                                                "Last Lat",
                                                "Last Lon",
                                                "First Ground Speed",
                                                "Last Ground Speed",
                                                "First Altitude",
                                                "Last Altitude",
                                                "First Vertical Rate",
                                                "Last Vertical Rate",
                                                "First Track",
                                                "Last Track",
                                                "First on Ground",
                                                "Last on Ground",
                                                "Had Alert",
                                                "Had SPI",
                                                "Notes"});
    return labels;
}

const wxArrayString& AircraftViewerData::SessionColumnLabels()
{
    static const wxArrayString labels = Labels({"SessionID", "Start Time", "End Time", "Notes"});
    return labels;
}

SQLiteRows AircraftViewerData::Query(const wxString& sql, const SqlValues& values) const
{
    return m_db ? m_db->Query(sql, values) : SQLiteRows();
}

SQLiteTextTable AircraftViewerData::Table(const wxString& sql, const SqlValues& values, size_t rows, size_t columns,
                                          size_t bytesPerRow) const
{
    SQLiteTextTable table;
    // Room is made before the query fills the table. The sizes are only a hint: SessionRows leaves
    // them at zero and still gets its rows.
    table.Reserve(rows, columns, bytesPerRow);
    if (m_db)
        m_db->Query(sql, values, table);
    return table;
}

AircraftViewerData::AircraftRow AircraftViewerData::FindAircraft(const wxString& hex) const
{
    AircraftRow row;
    const SQLiteRows rows =
        Query("SELECT FirstCreated, LastModified, AircraftID FROM Aircraft WHERE ModeS = ?;", {hex});
    if (rows.empty() || rows[0].size() < 3)
        return row;
    row.m_firstCreated = rows[0][0];
    row.m_lastModified = rows[0][1];
    long id = -1;
    // On platforms where long has 64 bits, a key such as 2147483648 would not survive the cast. It
    // leaves the id at -1, as does a text that is no number, although the two times are already
    // filled in; callers should therefore test the id and not the times.
    if (rows[0][2].ToLong(&id) && id >= 0 && id <= INT32_MAX)
        row.m_aircraftId = static_cast<int32_t>(id);
    return row;
}

SQLiteTextTable AircraftViewerData::FlightRows(int32_t aircraftId) const
{
    // Counting a busy aircraft's flights reads only the index, and lets the table take
    // its tens of thousands of rows in one piece. A flight's texts (times, callsign,
    // numbers) and its eight reals come to about this size.
    constexpr size_t kFlightRowBytes = 160;
    size_t count = 0;
    // The count only sizes the table. If it cannot be read it stays 0 and the flights are read all
    // the same. With 20,000 flights, room is asked for 20,000 rows of 160 bytes, about 3.2 MB.
    const SQLiteRows counted = Query("SELECT COUNT(*) FROM Flights WHERE AircraftID = ?;", {SqlValue(aircraftId)});
    unsigned long value = 0;
    if (!counted.empty() && !counted[0].empty() && counted[0][0].ToULong(&value))
        count = value;
    // kFlightIdColumn, kFlightStartColumn and kFlightNotesColumn are positions in this list. Notes
    // must stay last, because the grid shows only the 21 values before it.
    return Table("SELECT FlightID, SessionID, Start, End, Callsign, FirstLat, FirstLon, LastLat, LastLon, "
                 "FirstGroundSpeed, LastGroundSpeed, FirstAltitude, LastAltitude, FirstVerticalRate, "
                 "LastVerticalRate, FirstTrack, LastTrack, FirstIsOnGround, LastIsOnGround, HadAlert, HadSPI, Notes "
                 "FROM Flights WHERE AircraftID = ?;",
                 {SqlValue(aircraftId)}, count, kFlightColumns, kFlightRowBytes);
}

SQLiteTextTable AircraftViewerData::SessionRows(int32_t aircraftId) const
{
    // The join gives one row per flight, so an aircraft with three flights in one session would
    // list that session three times without DISTINCT. A flight whose session has no row adds
    // nothing.
    return Table("SELECT DISTINCT Sessions.SessionID, Sessions.StartTime, Sessions.EndTime, Sessions.Notes "
                 "FROM Sessions INNER JOIN Flights ON Flights.SessionID = Sessions.SessionID "
                 "WHERE Flights.AircraftID = ?;",
                 {SqlValue(aircraftId)});
}

std::optional<wxString> AircraftViewerData::ReadNote(const wxString& flightId) const
{
    const SQLiteRows rows = Query("SELECT Notes FROM Flights WHERE FlightID = ?;", {KeyValue(flightId)});
    // No value means that the flight has no row; a flight with an empty note gives an empty text
    // instead. WriteNote relies on this difference.
    if (rows.empty() || rows[0].empty())
        return std::nullopt;
    return rows[0][0];
}

bool AircraftViewerData::WriteNote(const wxString& flightId, const wxString& note) const
{
    if (!m_db || !m_db->Execute("UPDATE Flights SET Notes = ? WHERE FlightID = ?;", {note, KeyValue(flightId)}))
        return false;
    // An UPDATE that matches no row still succeeds. ReadNote then gives no value, which equals no
    // text, not even an empty note, so a missing flight is reported as false.
    return ReadNote(flightId) == note;
}

std::optional<AircraftViewerData::Corrections> AircraftViewerData::ReadCorrections(int32_t aircraftId) const
{
    const SQLiteRows rows =
        Query("SELECT Registration, Country, Manufacturer, ICAOTypeCode FROM Aircraft WHERE AircraftID = ?;",
              {SqlValue(aircraftId)});
    if (rows.empty() || rows[0].size() < 4)
        return std::nullopt;
    // The fields are filled by position and are all of one type, so a changed column order in the
    // SELECT would still compile and silently swap the texts.
    return Corrections{rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
}

bool AircraftViewerData::WriteCorrections(int32_t aircraftId, const Corrections& c) const
{
    // All four columns are overwritten together. To correct just one text, pass the row's current
    // values for the other three.
    if (!m_db ||
        !m_db->Execute("UPDATE Aircraft SET Registration = ?, Country = ?, Manufacturer = ?, "
                       "ICAOTypeCode = ? WHERE AircraftID = ?;",
                       {c.m_registration, c.m_country, c.m_manufacturer, c.m_icaoTypeCode, SqlValue(aircraftId)}))
        return false;
    // A statement can succeed and change nothing (the row is gone): read it back.
    return ReadCorrections(aircraftId) == c;
}

bool AircraftViewerData::HasAircraftLike(const wxString& hex) const
{
    // The pattern has no wildcard of its own, so LIKE compares the whole text and serves only to
    // ignore ASCII letter case: "4ca1b2" finds "4CA1B2", which the exact comparison in
    // FindAircraft would miss. The ESCAPE clause makes the backslash, doubled here for C++, turn a
    // following % or _ into a plain character. One row is enough to answer.
    return !Query("SELECT AircraftID FROM Aircraft WHERE ModeS LIKE ? ESCAPE '\\' LIMIT 1;",
                  {SQLiteDatabase::EscapeLike(hex)})
                .empty();
}

int64_t AircraftViewerData::InsertAircraft(const wxString& hex, const Corrections& texts, const wxString& type,
                                           const wxString& now) const
{
    if (!m_db)
        return -1;
    // The values follow the column list, where Country comes before Registration, unlike in
    // Corrections. "now" is bound twice, for FirstCreated and LastModified. Nothing here looks for
    // an existing row with the same ModeS; HasAircraftLike answers that beforehand.
    return m_db->Insert(
        "INSERT INTO Aircraft (AircraftID, FirstCreated, LastModified, ModeS, Country, "
        "Registration, Manufacturer, ICAOTypeCode, Type, Interested) "
        "VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, '0');",
        {now, now, hex, texts.m_country, texts.m_registration, texts.m_manufacturer, texts.m_icaoTypeCode, type});
}
