// The live aircraft list: the aircraft heard by the receiver, their lookups, alerts and flight log.
#include "model/zrAircraftList.h"

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "db/FlightLogTransaction.h"
#include "db/SQLiteDatabase.h"
#include "model/AircraftStatus.h"
#include "model/Clock.h"
#include "model/CompareAircraftRecords.h"
#include "model/FieldText.h"
#include "model/PictureLoader.h"
#include "model/Trail.h"
#include "model/TrailPlausibility.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>

namespace
{

wxString* ColumnOrderText()
{
    return g_globalConfig ? &g_globalConfig->AircraftListColumnOrder : nullptr;
}

// The letters of the first values of a flight still to be logged: altitude, ground
// speed, track, longitude, latitude, vertical rate, callsign, squawk.
const char* const kAllFirstValues = "agtxyvcs";
// Messages of this address log how their positions were judged.
constexpr int32_t kTestAddress = 0x123456;
// Aircraft heard within this many seconds go into the sharing upload.
constexpr int64_t kUploadAgeSeconds = 30;

// Writes the characters as the cell's text.
void SetText(zrAircraftAttribute& cell, const FieldText& text)
{
    cell.SetString(text.Chars(), text.Length());
}

// Whether the cell shows exactly the characters as its text.
bool HoldsText(const zrAircraftAttribute& cell, const FieldText& text)
{
    return cell.GetType() == tAcString && !cell.GetShowHex() && text.Equals(cell.m_string);
}

// A message number as the C library reads it. Texts such as "nan", "inf" or "1e999"
// read as no number: a non-finite position would poison every distance and display.
double ReadDouble(const wxString& text)
{
    const double v = zrAircraftAttribute::ParseDouble(text);
    return std::isfinite(v) ? v : 0.0;
}

using FirstValue = FlightLogRecorder::FirstValue;

// How a taken field is written into its cell: as the text received, or read as a
// whole number.
enum class FieldCell
{
    Text,
    Integer
};

// Whether a field's value (stripped, not empty) is taken, given the message's
// transmission type.
using AcceptRule = bool (*)(const FieldText& value, const wxString& transmissionType);

bool AnyValue(const FieldText&, const wxString&)
{
    return true;
}

// An altitude of 0 means none was decoded, except in a surface report (type 2).
bool KnownAltitude(const FieldText& value, const wxString& transmissionType)
{
    return value.ReadLong() != 0 || IsTag(transmissionType, "2");
}

// A ground speed of (nearly) 0 is not shown.
bool Moving(const FieldText& value, const wxString&)
{
    // The characters after the stripped ones end the number as a copy's end would.
    const double v = zrAircraftAttribute::ParseDouble(value.Chars());
    return std::fabs(std::isfinite(v) ? v : 0.0) > 0.01;
}

int32_t HideTimeout()
{
    return g_globalConfig ? g_globalConfig->HideTimeout : 60;
}

int32_t RemovalTimeout()
{
    return g_globalConfig ? g_globalConfig->RemovalTimeout : 120;
}

int32_t TrailTimeout()
{
    return g_globalConfig ? g_globalConfig->TrailTimeout : 0;
}

// "%Y-%m-%d" or "%H:%M:%S" of the instant in UTC, whatever the local zone.
wxString FormatUtc(int64_t seconds, const char* format)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm parts{};
    if (!gmtime_r(&t, &parts))
        return wxString();
    char text[64];
    const size_t length = std::strftime(text, sizeof text, format, &parts);
    return wxString::FromAscii(text, length);
}

} // namespace

zrAircraftList::zrAircraftList(wxWindow* parent) : zrAircraftRecordList(parent, ColumnOrderText())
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
    // A minute's save still under way is finished: every row it took is written.
    if (std::optional<FlightLogRecorder> log = FlightLog(); log && AircraftLeftToSave())
    {
        FlightLogTransaction saving(g_database);
        SaveAircraftUntil(*log, std::chrono::steady_clock::time_point::max());
    }
    RemoveAllClosingFlights();
    StopWatching();
    // The grids and the settings dialog must not reach a manager that is gone.
    if (g_globalConfig && g_globalConfig->m_aircraftColumns == &m_columns)
        g_globalConfig->m_aircraftColumns = nullptr;
}

void zrAircraftList::RemoveAllClosingFlights()
{
    // One commit for all the flights, not one per aircraft.
    FlightLogTransaction closing(g_database);
    // A flight whose row is still to be written gets it before its end.
    if (std::optional<FlightLogRecorder> log = FlightLog(); log && !m_unloggedFlights.empty())
        for (auto& [record, flight] : m_unloggedFlights)
            if (flight.m_state == UnloggedFlight::State::Waiting)
                LogLateFlight(*log, flight);
    m_unloggedFlights.clear();
    m_insertedFlights.clear();
    for (AircraftRecord* record : m_records)
    {
        // Its cells are emptied before it goes: a row due to be saved is kept first.
        Removing(*record);
        CloseFlight(*record);
        FreeOwnedObjects(*record);
        record->DoEmpty();
    }
    DoEmpty();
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

std::optional<FlightLogRecorder> zrAircraftList::FlightLog()
{
    if (!g_database)
        return std::nullopt;
    return FlightLogRecorder(*g_database);
}

FlightLogRecorder::FlightValues zrAircraftList::FlightValuesOf(const AircraftRecord& record) const
{
    return {CellText(record, colCallsign),    CellText(record, colLatitude), CellText(record, colLongitude),
            CellText(record, colGroundSpeed), CellText(record, colAltitude), CellText(record, colVerticalRate),
            CellText(record, colTrack),       CellText(record, colSquawk)};
}

void zrAircraftList::InsertSession()
{
    std::optional<FlightLogRecorder> log = FlightLog();
    m_sessionStart = Clock::FormatLocal(Clock::Now());
    m_sessionInserted = false;
    m_sessionId = log ? log->InsertSession(m_sessionStart) : -1;
}

void zrAircraftList::CloseSession()
{
    if (std::optional<FlightLogRecorder> log = FlightLog())
    {
        if (SessionRowToCome())
            LogLateSession(*log);
        log->CloseSession(m_sessionId, Clock::FormatLocal(Clock::Now()));
    }
}

bool zrAircraftList::LogLateSession(FlightLogRecorder& log)
{
    if (!g_database->IsOpen())
        return false;
    m_sessionId = log.InsertSession(m_sessionStart);
    if (m_sessionId <= 0)
        return false;
    // Inside a transaction the row is in the file only once that commits.
    m_sessionInserted = g_database->InTransaction();
    if (m_sessionInserted)
        WatchTransactions(*g_database);
    return true;
}

FlightLogRecorder::AircraftTexts zrAircraftList::AircraftTextsOf(const AircraftRecord& record) const
{
    return {CellText(record, colCountry), CellText(record, colRegistration), CellText(record, colManufacturer),
            CellText(record, colICAO), CellText(record, colType)};
}

bool zrAircraftList::TakeAircraftId(AircraftRecord& record, const FlightLogRecorder::UpsertResult& row) const
{
    zrAircraftAttribute* idCell = record.Cell(GetColumnPosition(colAircraftID));
    switch (row.m_kind)
    {
    case FlightLogRecorder::UpsertResult::Kind::Inserted:
        if (idCell)
            idCell->SetLong(row.m_insertedId);
        return true;
    case FlightLogRecorder::UpsertResult::Kind::Updated:
        // The id of a row found again is kept as the text it was read as.
        if (idCell)
            idCell->SetString(row.m_storedId);
        return true;
    case FlightLogRecorder::UpsertResult::Kind::NotFound: break;
    }
    return false;
}

void zrAircraftList::UpsertAircraft(AircraftRecord record)
{
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log)
        return;
    const int hexPosition = GetColumnPosition(colHex);
    const zrAircraftAttribute* hexCell = record.Cell(hexPosition);
    if (!hexCell)
        return;
    const zrAircraftAttribute hexKey = *hexCell;
    const FlightLogRecorder::UpsertResult row =
        log->UpsertAircraft(hexKey.GetAsString(), AircraftTextsOf(record), Clock::FormatLocal(Clock::Now()));
    if (TakeAircraftId(record, row))
        SetRecordByAttribute(hexPosition, hexKey, record);
}

int32_t zrAircraftList::InsertFlight(AircraftRecord record)
{
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log)
        return -1;
    return log->InsertFlight(m_sessionId, CellText(record, colHex), FlightValuesOf(record),
                             Clock::FormatLocal(Clock::Now()));
}

void zrAircraftList::CloseFlight(AircraftRecord record)
{
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log)
        return;
    const zrAircraftAttribute* flightCell = record.Cell(GetColumnPosition(colFlightID));
    // A flight whose row was never inserted has nothing to close: no values are gathered.
    if (!flightCell || flightCell->GetAsLongLong() <= 0)
        return;
    log->CloseFlight(flightCell->GetAsLongLong(), CellText(record, colHex), FlightValuesOf(record),
                     Clock::FormatLocal(Clock::Now()));
}

void zrAircraftList::SaveAllAircraft()
{
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log)
        return;
    StartSavingAllAircraft();
    // Only a transaction begun here is committed here: a failed BEGIN inside another
    // transaction must not commit that one.
    const bool begun = g_database->Begin();
    SaveAircraftUntil(*log, std::chrono::steady_clock::time_point::max());
    if (begun)
        g_database->Commit();
}

bool zrAircraftList::ByRecord(const SavePlace& a, const SavePlace& b)
{
    // Records of one list are not parts of one array: std::less orders them all.
    return std::less<const AircraftRecord*>()(a.first, b.first);
}

void zrAircraftList::StartSavingAllAircraft()
{
    // The records themselves, so that rows re-sorted before their turn are written
    // all the same, each once; rows that left before it were kept as they left.
    m_saveRecords.assign(m_records.begin(), m_records.end());
    m_saveNext = 0;
    m_saveTime = Clock::FormatLocal(Clock::Now());
    m_savePlaces.resize(m_saveRecords.size());
    for (size_t i = 0; i < m_saveRecords.size(); ++i)
        m_savePlaces[i] = {m_saveRecords[i], i};
    std::sort(m_savePlaces.begin(), m_savePlaces.end(), ByRecord);
}

void zrAircraftList::Removing(AircraftRecord& record)
{
    if (m_saveNext < m_saveRecords.size())
        KeepRowToSave(record);
    if (!m_unloggedFlights.empty())
    {
        const auto found = m_unloggedFlights.find(&record);
        if (found != m_unloggedFlights.end())
        {
            if (found->second.m_state == UnloggedFlight::State::Inserted)
                std::erase(m_insertedFlights, &record);
            m_unloggedFlights.erase(found);
        }
    }
}

void zrAircraftList::OpenFlight(AircraftRecord& record)
{
    UpsertAircraft(record);
    std::optional<FlightLogRecorder> log = FlightLog();
    // The flight's row names its session's: one that could not be written comes first.
    if (log && SessionRowToCome())
        LogLateSession(*log);
    FlightLogRecorder::FlightValues first = FlightValuesOf(record);
    const wxString start = Clock::FormatLocal(Clock::Now());
    const int32_t flightId = log ? log->InsertFlight(m_sessionId, CellText(record, colHex), first, start) : -1;
    if (zrAircraftAttribute* cell = CellOf(record, colFlightID))
        cell->SetLong(flightId);
    KeepUnloggedFlight(record, flightId, std::move(first), start);
}

void zrAircraftList::KeepUnloggedFlight(AircraftRecord& record, int32_t flightId, FlightLogRecorder::FlightValues first,
                                        const wxString& start)
{
    // Without a flight log there is nothing to write later; a row inserted outside a
    // transaction was committed with its statement.
    if (!g_database || !g_database->IsOpen() || (flightId > 0 && !g_database->InTransaction()))
        return;
    WatchTransactions(*g_database);
    // A new record: it has no entry yet.
    m_unloggedFlights[&record] = {&record, std::move(first), start,
                                  flightId > 0 ? UnloggedFlight::State::Inserted : UnloggedFlight::State::Waiting};
    if (flightId > 0)
        m_insertedFlights.push_back(&record);
}

void zrAircraftList::ChangesCommitted()
{
    m_sessionInserted = false;
    for (const AircraftRecord* record : m_insertedFlights)
    {
        const auto found = m_unloggedFlights.find(record);
        if (found != m_unloggedFlights.end() && found->second.m_state == UnloggedFlight::State::Inserted)
            m_unloggedFlights.erase(found);
    }
    m_insertedFlights.clear();
}

void zrAircraftList::ChangesRolledBack()
{
    if (m_sessionInserted)
    {
        m_sessionInserted = false;
        m_sessionId = -1;
    }
    for (const AircraftRecord* record : m_insertedFlights)
    {
        const auto found = m_unloggedFlights.find(record);
        if (found == m_unloggedFlights.end() || found->second.m_state != UnloggedFlight::State::Inserted)
            continue;
        // The row and the first values written into it are gone, and its id goes to
        // the next row inserted: the flight waits again, with all its letters.
        UnloggedFlight& flight = found->second;
        flight.m_state = UnloggedFlight::State::Waiting;
        if (zrAircraftAttribute* cell = CellOf(*flight.m_record, colFlightID))
            cell->SetLong(-1);
        if (zrAircraftAttribute* cell = CellOf(*flight.m_record, colSQLFlightInitilised))
            cell->SetString(kAllFirstValues);
    }
    m_insertedFlights.clear();
}

bool zrAircraftList::LogLateFlight(FlightLogRecorder& log, UnloggedFlight& flight)
{
    AircraftRecord& record = *flight.m_record;
    // The Aircraft row first, as when the aircraft came: the insert that failed or was
    // rolled back with the flight's left none, and the flight's row refers to it. Its
    // id goes straight into the record: this runs also while maintenance removes
    // records, when the list must not be searched.
    TakeAircraftId(record, log.UpsertAircraft(CellText(record, colHex), AircraftTextsOf(record),
                                              Clock::FormatLocal(Clock::Now())));
    const int32_t flightId = log.InsertFlight(m_sessionId, CellText(record, colHex), flight.m_first, flight.m_start);
    if (flightId <= 0)
        return false;
    if (zrAircraftAttribute* cell = CellOf(record, colFlightID))
        cell->SetLong(flightId);
    if (g_database->InTransaction())
    {
        flight.m_state = UnloggedFlight::State::Inserted;
        m_insertedFlights.push_back(&record);
    }
    else
        flight.m_state = UnloggedFlight::State::Logged;
    return true;
}

void zrAircraftList::LogLateFlightOf(AircraftRecord& record)
{
    if (m_unloggedFlights.empty())
        return;
    const auto found = m_unloggedFlights.find(&record);
    if (found == m_unloggedFlights.end() || found->second.m_state != UnloggedFlight::State::Waiting)
        return;
    if (std::optional<FlightLogRecorder> log = FlightLog())
        LogLateFlight(*log, found->second);
}

void zrAircraftList::LogLateFlights(std::chrono::steady_clock::time_point deadline)
{
    if (m_unloggedFlights.empty() && !SessionRowToCome())
        return;
    std::erase_if(m_unloggedFlights,
                  [](const auto& entry) { return entry.second.m_state == UnloggedFlight::State::Logged; });
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log || !g_database->IsOpen())
        return;
    // While the flight log still cannot be written, one row tries whether it can again.
    const bool trying = !g_database->GetWriteProblem().empty();
    size_t tried = 0;
    if (SessionRowToCome())
    {
        ++tried;
        if (!LogLateSession(*log) || trying)
            return;
    }
    for (auto& [record, flight] : m_unloggedFlights)
    {
        if (flight.m_state != UnloggedFlight::State::Waiting)
            continue;
        if (tried > 0 && (trying || std::chrono::steady_clock::now() >= deadline))
            break;
        ++tried;
        if (!LogLateFlight(*log, flight))
            break;
    }
}

void zrAircraftList::KeepRowToSave(const AircraftRecord& record)
{
    const auto place = std::lower_bound(m_savePlaces.begin(), m_savePlaces.end(),
                                        SavePlace(&record, 0), ByRecord);
    if (place == m_savePlaces.end() || place->first != &record || place->second < m_saveNext ||
        m_saveRecords[place->second] == nullptr)
        return;
    m_saveRecords[place->second] = nullptr;
    if (const zrAircraftAttribute* hexCell = record.Cell(GetColumnPosition(colHex)))
        m_saveLeft.push_back({*hexCell, hexCell->GetAsString(), AircraftTextsOf(record)});
}

bool zrAircraftList::SaveAircraftWithin(std::chrono::milliseconds budget)
{
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log)
    {
        m_saveRecords.clear();
        m_savePlaces.clear();
        m_saveLeft.clear();
        m_saveNext = 0;
        return false;
    }
    if (AircraftLeftToSave())
    {
        FlightLogTransaction saving(g_database);
        SaveAircraftUntil(*log, std::chrono::steady_clock::now() + budget);
    }
    return AircraftLeftToSave();
}

void zrAircraftList::SaveAircraftUntil(FlightLogRecorder& log, std::chrono::steady_clock::time_point deadline)
{
    // A few rows whatever the time, so that the save always moves on.
    constexpr size_t kRowsBeforeTimeBound = 16;
    const int hexPosition = GetColumnPosition(colHex);
    size_t written = 0;
    auto goOn = [&] { return written < kRowsBeforeTimeBound || std::chrono::steady_clock::now() < deadline; };
    while (!m_saveLeft.empty() && goOn())
    {
        const SavedAircraft saved = std::move(m_saveLeft.back());
        m_saveLeft.pop_back();
        ++written;
        const FlightLogRecorder::UpsertResult row = log.UpsertAircraft(saved.m_hex, saved.m_texts, m_saveTime);
        // The aircraft may be back in the list by now.
        if (AircraftRecord* record = FindEqual(hexPosition, saved.m_hexKey))
            TakeAircraftId(*record, row);
    }
    while (m_saveNext < m_saveRecords.size() && goOn())
    {
        AircraftRecord* record = m_saveRecords[m_saveNext++];
        const zrAircraftAttribute* hexCell = record ? record->Cell(hexPosition) : nullptr;
        if (!hexCell)
            continue;
        ++written;
        TakeAircraftId(*record, log.UpsertAircraft(hexCell->GetAsString(), AircraftTextsOf(*record), m_saveTime));
    }
    if (m_saveNext >= m_saveRecords.size())
    {
        m_saveRecords.clear();
        m_savePlaces.clear();
        m_saveNext = 0;
    }
}

void zrAircraftList::UpdateFromMessage(const ReceiverMessage& fields)
{
    // A record is taken when it reaches at least its vertical rate (14 fields).
    if (fields.size() <= MessageIndex(MsgField::VerticalRate) ||
        !IsTagNoCase(MessageField(fields, MsgField::MessageType), "MSG"))
        return;

    // The address reads the same in either letter case.
    const wxString& addressField = MessageField(fields, MsgField::HexIdent);
    const int32_t addressValue = zrAircraftAttribute::ParseLong(addressField, 16);
    zrAircraftAttribute key;
    key.SetLong(addressValue);
    key.SetShowHex(true);

    AircraftRecord* record = GetSingleRecordByAttribute(GetColumnPosition(colHex), key);
    const bool isNew = record == nullptr;
    if (isNew)
    {
        if (addressField.empty())
            return;
        // The address never changes: its text is made once for the sort, the grids
        // and the flight log.
        key.UpdateCachedText();
        record = AppendRecord(m_columns.m_descriptors.size(), key);
        InitialiseRecord(*record, fields, addressField.Upper());
    }
    AircraftRecord& r = *record;
    // A first value is logged by this message only for a flight whose row exists
    // already; a new aircraft's row is inserted below with what the record holds.
    auto firstValue = [&](wxChar letter, FlightLogRecorder::FirstValue column, AircraftColumnId id) {
        if (!isNew)
            LogFirstValue(r, letter, column, id);
    };

    if (zrAircraftAttribute* cell = CellOf(r, colAircraftSource))
        cell->SetInt(0);
    // Seconds since 1970 in 64 bits: a 32-bit value would end in January 2038.
    if (zrAircraftAttribute* cell = CellOf(r, colLastUpdated))
        cell->SetTime(Clock::Now());

    const wxString& generatedTime = MessageField(fields, MsgField::TimeGenerated);
    if (!generatedTime.empty())
        if (zrAircraftAttribute* cell = CellOf(r, colLastSeen))
            SetText(*cell, FieldText::Stripped(generatedTime));

    // The fields taken as they come, in this order; each one that is taken writes its
    // first value into the flight's row.
    static constexpr struct
    {
        MsgField field;
        AircraftColumnId id;
        FieldCell cell;
        AcceptRule accept;
        wxChar letter;
        FlightLogRecorder::FirstValue column;
    } kFields[] = {{MsgField::Callsign, colCallsign, FieldCell::Text, AnyValue, 'c', FirstValue::Callsign},
                   {MsgField::Altitude, colAltitude, FieldCell::Integer, KnownAltitude, 'a', FirstValue::Altitude},
                   {MsgField::GroundSpeed, colGroundSpeed, FieldCell::Text, Moving, 'g', FirstValue::GroundSpeed},
                   {MsgField::Track, colTrack, FieldCell::Text, AnyValue, 't', FirstValue::Track},
                   {MsgField::VerticalRate, colVerticalRate, FieldCell::Text, AnyValue, 'v', FirstValue::VerticalRate},
                   {MsgField::Squawk, colSquawk, FieldCell::Text, AnyValue, 's', FirstValue::Squawk}};
    const wxString& transmissionType = MessageField(fields, MsgField::TransmissionType);
    for (const auto& row : kFields)
    {
        const wxString& received = MessageField(fields, row.field);
        if (received.empty())
            continue;
        const FieldText value = FieldText::Stripped(received);
        if (!row.accept(value, transmissionType))
            continue;
        zrAircraftAttribute* cell = CellOf(r, row.id);
        if (!cell)
            continue;
        if (row.cell == FieldCell::Integer)
            cell->SetInt(value.ReadLong());
        else if (row.id == colCallsign)
        {
            // The airline follows from the callsign: looked up again only when it changes.
            const bool changed = !HoldsText(*cell, value);
            SetText(*cell, value);
            if (changed || isNew)
                NameAirline(r);
        }
        else
            SetText(*cell, value);
        firstValue(row.letter, row.column, row.id);
    }

    const wxString& latitudeText = MessageField(fields, MsgField::Latitude);
    const wxString& longitudeText = MessageField(fields, MsgField::Longitude);
    const double latitude = latitudeText.empty() ? 0.0 : ReadDouble(latitudeText);
    const double longitude = longitudeText.empty() ? 0.0 : ReadDouble(longitudeText);
    const bool accepted = ExtendTrail(r, fields, latitude, longitude);
    const bool testAddress = addressValue == kTestAddress;
    if (testAddress)
        LogMessage(wxString::Format("Test valid=%d", accepted ? 1 : 0) + latitudeText + "--" + longitudeText);

    if (!latitudeText.empty() && accepted)
    {
        if (testAddress)
            LogMessage("Latitude,");
        if (std::fabs(latitude) > 0.001)
        {
            if (testAddress)
                LogMessage("Latitude: " + zrAircraftAttribute::FormatDouble(latitude));
            if (zrAircraftAttribute* cell = CellOf(r, colLatitude))
            {
                cell->SetDouble(latitude);
                firstValue('y', FirstValue::Latitude, colLatitude);
            }
        }
    }
    if (!longitudeText.empty() && accepted)
    {
        if (longitude != 0.0)
        {
            if (zrAircraftAttribute* cell = CellOf(r, colLongitude))
            {
                cell->SetDouble(longitude);
                firstValue('x', FirstValue::Longitude, colLongitude);
            }
        }
    }

    // The extra field keeps the line end; one that holds nothing else changes nothing.
    const FieldText distance = FieldText::Stripped(MessageField(fields, MsgField::Extra));
    if (!distance.IsEmpty())
        if (zrAircraftAttribute* cell = CellOf(r, colEstDistance))
            SetText(*cell, distance);

    if (isNew)
    {
        OpenFlight(r);
        if (g_globalConfig)
            g_globalConfig->m_refreshAircraftGrid = true;
    }

    if (zrAircraftAttribute* status = CellOf(r, colStatusText))
    {
        if (IsTag(MessageField(fields, MsgField::IsOnGround), "1"))
            status->SetInt(ActiveGround);
        else
        {
            const zrAircraftAttribute* rate = CellOf(r, colVerticalRate);
            const int32_t v = rate ? rate->GetAsLong() : 0;
            status->SetInt(v == 0 ? ActiveLevel : (v > 0 ? ActiveUp : ActiveDown));
        }
    }
}

void zrAircraftList::InitialiseRecord(AircraftRecord& record, const ReceiverMessage& fields, const wxString& address)
{
    if (zrAircraftAttribute* cell = CellOf(record, colSQLFlightInitilised))
        cell->SetString(kAllFirstValues);
    const wxString& generatedTime = MessageField(fields, MsgField::TimeGenerated);
    if (!generatedTime.empty())
        if (zrAircraftAttribute* cell = CellOf(record, colFirstSeen))
            SetText(*cell, FieldText::Stripped(generatedTime));
    zrAircraftAttribute* country = CellOf(record, colCountry);
    if (const CountryRange* range = m_hexInfo.GetCountry(CellText(record, colHex)))
        if (country)
            country->SetString(range->m_country);
    if (zrAircraftAttribute* trail = CellOf(record, colTrail))
        trail->SetTrail(new Trail());

    if (AircraftInfo* info = m_hexInfo.GetAircraftInfo(address))
    {
        if (info->m_found)
        {
            CopyStoredAircraftTexts(*info, [&](AircraftColumnId id) { return CellOf(record, id); });
            if (country && !info->m_country.empty())
                country->SetString(info->m_country);
            if (info->m_typeImage)
            {
                zrAircraftAttribute* image = CellOf(record, colTypeImage);
                if (image)
                    image->SetObject(PictureObject(info->m_typeImage));
                else
                    DeletePicture(info->m_typeImage);
            }
        }
        else if (info->m_typeImage)
            DeletePicture(info->m_typeImage);
        delete info;
    }

    m_alerts.TriggerAlert(GetColumnPosition(colHex), address, "Found Hex Code:",
                          CellText(record, colRegistration) + " " + MessageField(fields, MsgField::Callsign));
}

void zrAircraftList::NameAirline(AircraftRecord& record)
{
    const zrAircraftAttribute* callsign = CellOf(record, colCallsign);
    if (zrAircraftAttribute* airline = CellOf(record, colOperatorName))
        airline->SetString(m_airlinerInfo.GetAirliner(callsign ? callsign->GetAsString() : wxString()).m_name);
}

void zrAircraftList::LogFirstValue(AircraftRecord& record, wxChar letter, FlightLogRecorder::FirstValue column,
                                   AircraftColumnId id)
{
    zrAircraftAttribute* lettersCell = CellOf(record, colSQLFlightInitilised);
    if (!lettersCell)
        return;
    // A flight whose row is still to be written keeps its letters: its first values
    // are written as they come once the row is there.
    auto rowToCome = [&] {
        if (m_unloggedFlights.empty())
            return false;
        const auto found = m_unloggedFlights.find(&record);
        return found != m_unloggedFlights.end() && found->second.m_state == UnloggedFlight::State::Waiting;
    };
    if (lettersCell->GetType() == tAcString && !lettersCell->GetShowHex())
    {
        // The letters are the cell's own text: looked at and shortened where they are.
        const size_t index = lettersCell->m_string.find(letter);
        if (index == wxString::npos || rowToCome())
            return;
        lettersCell->m_string.erase(index, 1);
        lettersCell->m_cacheValid = false;
    }
    else
    {
        wxString letters = lettersCell->GetAsString();
        const int index = letters.Find(letter);
        if (letters.empty() || index == wxNOT_FOUND || rowToCome())
            return;
        letters.erase(static_cast<size_t>(index), 1);
        lettersCell->SetString(letters);
    }
    std::optional<FlightLogRecorder> log = FlightLog();
    if (!log)
        return;
    const zrAircraftAttribute* flight = CellOf(record, colFlightID);
    log->WriteFirstValue(flight ? flight->GetAsLong() : -1, column, CellText(record, id));
}

bool zrAircraftList::ExtendTrail(AircraftRecord& record, const ReceiverMessage& fields, double latitude,
                                 double longitude)
{
    if (MessageField(fields, MsgField::Altitude).empty() || MessageField(fields, MsgField::Latitude).empty() ||
        MessageField(fields, MsgField::Longitude).empty())
        return true;

    TrailPoint point;
    const zrAircraftAttribute* updated = CellOf(record, colLastUpdated);
    point.m_timeSeconds = updated ? updated->GetAsLongLong() : 0;
    const zrAircraftAttribute* rate = CellOf(record, colVerticalRate);
    const int32_t v = rate ? rate->GetAsLong() : 0;
    point.m_vertical = v > 0 ? 0 : (v == 0 ? 1 : 2);
    const zrAircraftAttribute* altitude = CellOf(record, colAltitude);
    point.m_altitudeFeet = altitude ? altitude->GetAsLong() : 0;
    point.m_lat = latitude;
    point.m_lon = longitude;

    // Without a known altitude only a surface report (type 2) makes a point.
    if (point.m_altitudeFeet == 0 && !IsTag(MessageField(fields, MsgField::TransmissionType), "2"))
        return false;

    const zrAircraftAttribute* trailCell = CellOf(record, colTrail);
    Trail* trail = trailCell ? trailCell->GetTrail() : nullptr;
    if (!trail)
        return true;
    if (!trail->m_points.empty())
    {
        const TrailPoint& last = trail->m_points.back();
        // A last point at exactly 0,0 is no position to measure from.
        const bool lastIsOrigin = last.m_lat == 0.0 && last.m_lon == 0.0;
        if (!lastIsOrigin && TrailStepSpeed(last, point) > kMaxPlausibleSpeed)
            return false;
    }
    trail->Append(point);
    return true;
}

void zrAircraftList::DoMaintainance()
{
    const int64_t now = Clock::Now();
    const int32_t hideTimeout = HideTimeout();
    const int32_t removalTimeout = RemovalTimeout();
    const int32_t trailTimeout = TrailTimeout();
    const int updatedPosition = GetColumnPosition(colLastUpdated);
    const int statusPosition = GetColumnPosition(colStatusText);
    const int trailPosition = GetColumnPosition(colTrail);
    // The flights of the aircraft removed in this run end in one commit.
    std::optional<FlightLogTransaction> closing;

    // At thousands of aircraft this walk runs every fast cycle, and on a loaded
    // machine each cell read is a wait for memory: a record's status and trail are
    // read only when they may change.
    RemoveWhere([&](AircraftRecord& record) {
        const zrAircraftAttribute* updated = record.Cell(updatedPosition);
        const int64_t age = now - (updated ? updated->GetAsLongLong() : 0);

        if (age > hideTimeout)
        {
            zrAircraftAttribute* status = record.Cell(statusPosition);
            if (status && status->GetType() == tAcInt)
            {
                const int32_t code = status->GetAsLong();
                if (code >= ActiveLevel && code <= ActiveGround)
                    status->SetInt(code + (InactiveLevel - ActiveLevel));
            }
        }

        const zrAircraftAttribute* trailCell = trailTimeout != 0 ? record.Cell(trailPosition) : nullptr;
        Trail* trail = trailCell ? trailCell->GetTrail() : nullptr;
        if (trail)
        {
            auto& points = trail->m_points;
            for (size_t p = points.size(); p-- > 0;)
            {
                if (now - points[p].m_timeSeconds > trailTimeout)
                {
                    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(p) + 1);
                    break;
                }
            }
        }

        if (age <= removalTimeout)
            return false;
        if (!closing)
            closing.emplace(g_database);
        LogLateFlightOf(record);
        CloseFlight(record);
        FreeOwnedObjects(record);
        return true;
    });

    if (g_globalConfig && g_globalConfig->m_sortColumn != -1)
        Sort(CompareAircraftRecords);
}

wxString zrAircraftList::BuildUploadLine(const AircraftRecord& record) const
{
    const zrAircraftAttribute* updated = record.Cell(GetColumnPosition(colLastUpdated));
    const int64_t lastUpdated = updated ? updated->GetAsLongLong() : 0;
    wxString line;
    line.reserve(96);
    line << CellText(record, colHex) << ',' << FormatUtc(lastUpdated, "%Y-%m-%d") << ','
         << FormatUtc(lastUpdated, "%H:%M:%S") << ',' << CellText(record, colCallsign) << ','
         << CellText(record, colAltitude) << ',' << CellText(record, colGroundSpeed) << ','
         << CellText(record, colLatitude) << ',' << CellText(record, colLongitude) << ','
         << CellText(record, colVerticalRate) << ',' << CellText(record, colSquawk) << ",0,"
         << CellText(record, colTrack);
    return line;
}

wxString zrAircraftList::BuildUploadText() const
{
    wxString text;
    const int64_t now = Clock::Now();
    const int updatedPosition = GetColumnPosition(colLastUpdated);
    for (const AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* updated = record->Cell(updatedPosition);
        // A time in the future counts as recent.
        if (now - (updated ? updated->GetAsLongLong() : 0) <= kUploadAgeSeconds)
            text << BuildUploadLine(*record) << "\r\n";
    }
    return text;
}
