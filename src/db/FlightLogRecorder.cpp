// The flight log's recording statements: the Sessions row of a run, the Aircraft row of an address, the Flights rows.
#include "db/FlightLogRecorder.h"

#include <array>
#include <climits>

#include "db/SQLiteDatabase.h"

namespace
{

using Preparation = SQLiteDatabase::Preparation;

// Every recording statement runs many times a session: each is prepared once and kept.
constexpr Preparation kKept = Preparation::Kept;

constexpr size_t kFirstValueCount = 8;

// In the order of FlightLogRecorder::FirstValue.
const char* const kFirstValueColumns[kFirstValueCount] = {"Callsign",   "FirstAltitude",     "FirstGroundSpeed",
                                                          "FirstTrack", "FirstVerticalRate", "FirstSquawk",
                                                          "FirstLat",   "FirstLon"};

// Aircraft rows are found by their address text, letter case aside, as a LIKE of the
// text with its wildcards escaped would find them. The comparison is an equality under
// NOCASE, which the ModeS index is ordered by: a LIKE on a bound value makes SQLite
// prepare the statement again for every new value (whether the index serves depends on
// the value), and at 10,000 aircraft that preparing cost more than the minute's save
// of them all.
const wxString& SelectAircraftRows()
{
    static const wxString sql("SELECT * FROM Aircraft WHERE ModeS = ? COLLATE NOCASE;");
    return sql;
}

const wxString& SelectAircraftId()
{
    static const wxString sql("SELECT AircraftID FROM Aircraft WHERE ModeS = ? COLLATE NOCASE;");
    return sql;
}

// A row id as the records keep it: -1 for none and for one beyond 32 bits.
int32_t RowId(int64_t id)
{
    return id > 0 && id <= INT32_MAX ? static_cast<int32_t>(id) : -1;
}

// The rows of a query (none when it failed: the database logged why).
SQLiteRows Rows(SQLiteDatabase& db, const wxString& sql, const SqlValues& values)
{
    SQLiteRows rows;
    db.Query(sql, values, rows, kKept);
    return rows;
}

} // namespace

const char* FlightLogRecorder::ColumnName(FirstValue column)
{
    const size_t index = static_cast<size_t>(column);
    return index < kFirstValueCount ? kFirstValueColumns[index] : "";
}

int32_t FlightLogRecorder::InsertSession(const wxString& startTime)
{
    return RowId(m_db.Insert("INSERT INTO Sessions (SessionID, Notes, StartTime, EndTime) VALUES(NULL,'',?,'');",
                             {startTime}, kKept));
}

void FlightLogRecorder::CloseSession(int32_t sessionId, const wxString& endTime)
{
    // No session row was made: there is nothing to close, and no row to write through -1.
    if (sessionId < 0)
        return;
    m_db.Execute("UPDATE Sessions SET EndTime=? WHERE SessionID=?;", {endTime, SqlValue(sessionId)}, kKept);
}

FlightLogRecorder::UpsertResult FlightLogRecorder::UpsertAircraft(const wxString& modeS, const AircraftTexts& texts,
                                                                  const wxString& now)
{
    static const wxString insert("INSERT INTO Aircraft (AircraftID, FirstCreated, LastModified, ModeS, Country, "
                                 "Registration, Manufacturer, ICAOTypeCode, Type, Interested) VALUES(NULL, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, '0');");
    static const wxString update("UPDATE Aircraft SET LastModified=?, Country=?, Registration=?, Manufacturer=?, "
                                 "ICAOTypeCode=?, Type=? WHERE ModeS = ? COLLATE NOCASE;");
    UpsertResult result;
    const SqlValue address(modeS);
    if (Rows(m_db, SelectAircraftRows(), {address}).empty())
    {
        result.m_kind = UpsertResult::Kind::Inserted;
        result.m_insertedId = RowId(m_db.Insert(insert,
                                                {now, now, modeS, texts.m_country, texts.m_registration,
                                                 texts.m_manufacturer, texts.m_icaoTypeCode, texts.m_type},
                                                kKept));
        return result;
    }
    m_db.Execute(
        update,
        {now, texts.m_country, texts.m_registration, texts.m_manufacturer, texts.m_icaoTypeCode, texts.m_type, address},
        kKept);
    const SQLiteRows again = Rows(m_db, SelectAircraftRows(), {address});
    if (again.empty() || again[0].empty())
        return result;
    result.m_kind = UpsertResult::Kind::Updated;
    result.m_storedId = again[0][0];
    return result;
}

int32_t FlightLogRecorder::InsertFlight(int32_t sessionId, const wxString& modeS, const FlightValues& first,
                                        const wxString& start)
{
    static const wxString insert(
        "INSERT INTO Flights VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    const SQLiteRows rows = Rows(m_db, SelectAircraftId(), {SqlValue(modeS)});
    const wxString aircraftId = !rows.empty() && !rows[0].empty() ? rows[0][0] : wxString();
    const wxString empty;
    // Every column by position; the flags and notes start empty.
    return RowId(m_db.Insert(insert,
                             {wxString::Format("%d", sessionId),
                              aircraftId,
                              start,
                              empty,
                              first.m_callsign,
                              empty,
                              empty,
                              first.m_latitude,
                              empty,
                              first.m_longitude,
                              empty,
                              first.m_groundSpeed,
                              empty,
                              first.m_altitude,
                              empty,
                              first.m_verticalRate,
                              empty,
                              first.m_track,
                              empty,
                              first.m_squawk,
                              empty,
                              empty,
                              empty,
                              empty,
                              empty},
                             kKept));
}

void FlightLogRecorder::CloseFlight(int64_t flightId, const wxString& modeS, const FlightValues& last,
                                    const wxString& end)
{
    // A flight whose row was never inserted (id -1 or none) has nothing to close.
    static const wxString update("UPDATE Flights SET End=?, LastLat=?, LastLon=?, LastGroundSpeed=?, LastAltitude=?, "
                                 "LastVerticalRate=?, LastTrack=?, LastSquawk=? WHERE FlightID=?;");
    if (flightId <= 0)
        return;
    if (!m_db.HasRow(SelectAircraftRows(), {SqlValue(modeS)}, kKept))
        return;
    m_db.Execute(update,
                 {end, last.m_latitude, last.m_longitude, last.m_groundSpeed, last.m_altitude, last.m_verticalRate,
                  last.m_track, last.m_squawk, SqlValue(static_cast<long long>(flightId))},
                 kKept);
}

void FlightLogRecorder::WriteFirstValue(int64_t flightId, FirstValue column, const wxString& value)
{
    // One statement text per column, made once: a busy receiver writes many first values.
    static const std::array<wxString, kFirstValueCount> statements = [] {
        std::array<wxString, kFirstValueCount> texts;
        for (size_t i = 0; i < kFirstValueCount; ++i)
            texts[i] = wxString("UPDATE Flights SET ") + kFirstValueColumns[i] + "=? WHERE FlightID=?;";
        return texts;
    }();
    const size_t index = static_cast<size_t>(column);
    if (index >= kFirstValueCount)
        return;
    m_db.Execute(statements[index], {value, SqlValue(static_cast<long long>(flightId))}, kKept);
}
