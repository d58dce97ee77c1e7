// The live aircraft list: the aircraft heard by the receiver, their lookups, alerts and flight log.
#include "model/zrAircraftList.h"

#include "app/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "model/Trail.h"

namespace {

wxString AlertSoundPath()
{
    return g_globalConfig ? g_globalConfig->AlertsSoundFilePath : wxString();
}

wxString* ColumnOrderText()
{
    return g_globalConfig ? &g_globalConfig->AircraftListColumnOrder : nullptr;
}

// Aircraft rows are found by their address text, letter case aside.
const char* const kModeSMatches = "ModeS LIKE ? ESCAPE '\\'";

} // namespace

zrAircraftList::zrAircraftList(wxWindow* parent)
    : m_hexInfo("hex/"),
      m_airlinerInfo("airliners/"),
      m_status(),
      m_alerts(parent, "alerts/HexAlerts.txt", AlertSoundPath()),
      m_columns(ColumnOrderText())
{
    if (g_globalConfig)
    {
        g_globalConfig->m_aircraftColumns = &m_columns;
        g_globalConfig->m_sortColumn = m_columns.GetColumnPosition(colHex);
    }
}

zrAircraftList::~zrAircraftList()
{
    LogMessage("End Of acList");
    for (AircraftRecord* record : m_records)
    {
        CloseFlight(*record);
        FreeOwnedObjects(*record);
        record->DoEmpty();
    }
    DoEmpty();
    // The grids and the settings dialog must not reach a manager that is gone.
    if (g_globalConfig && g_globalConfig->m_aircraftColumns == &m_columns)
        g_globalConfig->m_aircraftColumns = nullptr;
}

void zrAircraftList::FreeOwnedObjects(AircraftRecord& record)
{
    if (zrAircraftAttribute* trail = record.Cell(GetColumnPosition(colTrail)))
    {
        delete trail->GetTrail();
        trail->SetTrail(nullptr);
    }
    for (AircraftColumnId id : {colTypeImage, colOperator})
    {
        if (zrAircraftAttribute* picture = record.Cell(GetColumnPosition(id)))
        {
            if (wxObject* object = picture->GetObject())
            {
                delete object;
                picture->SetObject(nullptr);
            }
        }
    }
}

AircraftRecord* zrAircraftList::NewRecord()
{
    return AppendEmpty();
}

AircraftRecord* zrAircraftList::GetSingleRecordByAttribute(int column, const zrAircraftAttribute& value)
{
    for (AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* cell = record->Cell(column);
        if (!cell)
            continue;
        bool match = false;
        switch (cell->GetType())
        {
        case tAcInt:
        case tAcLong:
            match = cell->GetAsLong() == value.GetAsLong();
            break;
        case tAcTime:
            match = cell->GetAsLongLong() == value.GetAsLongLong();
            break;
        case tAcDouble:
            match = cell->GetAsDouble() == value.GetAsDouble();
            break;
        case tAcString:
            match = cell->GetAsString() == value.GetAsString();
            break;
        default:
            break;
        }
        if (match)
            return record;
    }
    return nullptr;
}

bool zrAircraftList::SetRecordByAttribute(int column, const zrAircraftAttribute& value, const AircraftRecord& row)
{
    for (AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* cell = record->Cell(column);
        if (!cell || !(*cell == value))
            continue;
        if (record->GetCount() == row.GetCount())
            for (size_t i = 0; i < row.GetCount(); ++i)
                record->Item(i) = row.Item(i);
        return true;
    }
    return false;
}

AircraftRecord zrAircraftList::GetRecord(size_t index) const
{
    if (index >= m_records.size())
        return AircraftRecord();
    return *m_records[index];
}

void zrAircraftList::SetRecord(size_t index, const AircraftRecord& row)
{
    if (index >= m_records.size())
        return;
    AircraftRecord& record = *m_records[index];
    if (record.GetCount() != row.GetCount())
        return;
    for (size_t i = 0; i < row.GetCount(); ++i)
        record.Item(i) = row.Item(i);
}

zrAircraftAttribute zrAircraftList::GetAttributeByColumn(size_t row, int column) const
{
    if (row >= m_records.size())
        return zrAircraftAttribute();
    const zrAircraftAttribute* cell = m_records[row]->Cell(column);
    return cell ? *cell : zrAircraftAttribute();
}

bool zrAircraftList::SetAttributeById(size_t row, AircraftColumnId id, const zrAircraftAttribute& value)
{
    if (row >= m_records.size())
        return false;
    zrAircraftAttribute* cell = m_records[row]->Cell(GetColumnPosition(id));
    if (!cell)
        return false;
    *cell = value;
    return true;
}

int zrAircraftList::CountNonEmpty(int column) const
{
    int count = 0;
    for (const AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* cell = record->Cell(column);
        if (cell && !cell->GetAsString().empty())
            ++count;
    }
    return count;
}

wxString zrAircraftList::CellText(const AircraftRecord& record, AircraftColumnId id) const
{
    const zrAircraftAttribute* cell = record.Cell(GetColumnPosition(id));
    return cell ? cell->GetAsString() : wxString();
}

void zrAircraftList::InsertSession()
{
    if (!g_database)
    {
        m_sessionId = -1;
        return;
    }
    int64_t id = g_database->Insert(
        "INSERT INTO Sessions (SessionID, Notes, StartTime, EndTime) VALUES(NULL,'',?,'');",
        {Clock::FormatLocal(Clock::Now())});
    m_sessionId = id > 0 && id <= INT32_MAX ? static_cast<int32_t>(id) : -1;
}

void zrAircraftList::CloseSession()
{
    // No session row was made: there is nothing to close, and no row to write through -1.
    if (!g_database || m_sessionId < 0)
        return;
    g_database->Execute("UPDATE Sessions SET EndTime=? WHERE SessionID=?;",
                        {Clock::FormatLocal(Clock::Now()), SqlValue(m_sessionId)});
}

void zrAircraftList::UpsertAircraft(AircraftRecord record)
{
    if (!g_database)
        return;
    const int hexPosition = GetColumnPosition(colHex);
    const zrAircraftAttribute* hexCell = record.Cell(hexPosition);
    if (!hexCell)
        return;
    const zrAircraftAttribute hexKey = *hexCell;
    const wxString hex = hexKey.GetAsString();
    const wxString match = SQLiteDatabase::EscapeLike(hex);
    const wxString now = Clock::FormatLocal(Clock::Now());
    zrAircraftAttribute* idCell = record.Cell(GetColumnPosition(colAircraftID));

    SQLiteRows rows = g_database->Query(wxString("SELECT * FROM Aircraft WHERE ") + kModeSMatches + ";", {match});
    if (rows.empty())
    {
        int64_t id = g_database->Insert(
            "INSERT INTO Aircraft (AircraftID, FirstCreated, LastModified, ModeS, Country, Registration, "
            "Manufacturer, ICAOTypeCode, Type, Interested) VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, '0');",
            {now, now, hex, CellText(record, colCountry), CellText(record, colRegistration),
             CellText(record, colManufacturer), CellText(record, colICAO), CellText(record, colType)});
        if (idCell)
            idCell->SetLong(id > 0 && id <= INT32_MAX ? static_cast<int32_t>(id) : -1);
    }
    else
    {
        g_database->Execute(
            wxString("UPDATE Aircraft SET LastModified=?, Country=?, Registration=?, Manufacturer=?, "
                     "ICAOTypeCode=?, Type=? WHERE ") + kModeSMatches + ";",
            {now, CellText(record, colCountry), CellText(record, colRegistration),
             CellText(record, colManufacturer), CellText(record, colICAO), CellText(record, colType), match});
        SQLiteRows again =
            g_database->Query(wxString("SELECT * FROM Aircraft WHERE ") + kModeSMatches + ";", {match});
        if (again.empty() || again[0].empty())
            return;
        if (idCell)
            idCell->SetString(again[0][0]);
    }
    SetRecordByAttribute(hexPosition, hexKey, record);
}

int32_t zrAircraftList::InsertFlight(AircraftRecord record)
{
    if (!g_database)
        return -1;
    const wxString hex = CellText(record, colHex);
    SQLiteRows rows = g_database->Query(wxString("SELECT AircraftID FROM Aircraft WHERE ") + kModeSMatches + ";",
                                        {SQLiteDatabase::EscapeLike(hex)});
    const wxString aircraftId = !rows.empty() && !rows[0].empty() ? rows[0][0] : wxString();
    const wxString empty;
    int64_t id = g_database->Insert(
        "INSERT INTO Flights VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {wxString::Format("%d", m_sessionId), aircraftId, Clock::FormatLocal(Clock::Now()), empty,
         CellText(record, colCallsign), empty, empty,
         CellText(record, colLatitude), empty,
         CellText(record, colLongitude), empty,
         CellText(record, colGroundSpeed), empty,
         CellText(record, colAltitude), empty,
         CellText(record, colVerticalRate), empty,
         CellText(record, colTrack), empty,
         CellText(record, colSquawk), empty,
         empty, empty, empty, empty});
    return id > 0 && id <= INT32_MAX ? static_cast<int32_t>(id) : -1;
}

void zrAircraftList::CloseFlight(AircraftRecord record)
{
    if (!g_database)
        return;
    const zrAircraftAttribute* flightCell = record.Cell(GetColumnPosition(colFlightID));
    // A flight whose row was never inserted (id -1 or none) has nothing to close.
    if (!flightCell || flightCell->GetAsLongLong() <= 0)
        return;
    SQLiteRows rows = g_database->Query(wxString("SELECT * FROM Aircraft WHERE ") + kModeSMatches + ";",
                                        {SQLiteDatabase::EscapeLike(CellText(record, colHex))});
    if (rows.empty())
        return;
    g_database->Execute(
        "UPDATE Flights SET End=?, LastLat=?, LastLon=?, LastGroundSpeed=?, LastAltitude=?, "
        "LastVerticalRate=?, LastTrack=?, LastSquawk=? WHERE FlightID=?;",
        {Clock::FormatLocal(Clock::Now()), CellText(record, colLatitude), CellText(record, colLongitude),
         CellText(record, colGroundSpeed), CellText(record, colAltitude), CellText(record, colVerticalRate),
         CellText(record, colTrack), CellText(record, colSquawk),
         SqlValue(static_cast<long long>(flightCell->GetAsLongLong()))});
}

void zrAircraftList::SaveAllAircraft()
{
    if (!g_database)
        return;
    // Only a transaction begun here is committed here: a failed BEGIN inside another
    // transaction must not commit that one.
    const bool begun = g_database->Begin();
    for (size_t i = 0; i < m_records.size(); ++i)
        UpsertAircraft(*m_records[i]);
    if (begun)
        g_database->Commit();
}
