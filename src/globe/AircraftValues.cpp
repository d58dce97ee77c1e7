// AircraftValues: what the globe reads of one aircraft record, through the column manager of the record's list.
#include "globe/AircraftValues.h"

#include "model/AircraftRecord.h"
#include "model/zrAircraftAttribute.h"
#include "model/zrAircraftListIDManager.h"

// Flattens one record into an AircraftValues. ReadAircraftValues finds each cell through the
// list's column manager; NumberByKind converts position, altitude and track by the cell's stored
// kind, while the other fields come from the cell's own getters. A null cell leaves its field at
// the default, so a list without coordinate columns yields 0/0, which HasPosition reports as no
// position.
double NumberByKind(const zrAircraftAttribute& cell)
{
    switch (cell.GetType())
    {
    case tAcInt: return cell.m_int;
    case tAcLong: return cell.m_long;
    case tAcTime: return static_cast<double>(cell.m_time);
    case tAcDouble: return cell.m_double;
    case tAcString: return zrAircraftAttribute::ParseDouble(cell.m_string);
    default: return 0.0;
    }
}

bool HasDisplayText(const zrAircraftAttribute& cell)
{
    switch (cell.GetType())
    {
    case tAcInt:
    case tAcLong:
    case tAcTime:
    case tAcDouble:
        // "%d", "%3f" or six hex digits; a hex text made before is what it holds.
        return !(cell.GetShowHex() && cell.m_cacheValid && cell.m_cachedText.empty());
    // With hex display on, the shown text can differ from m_string, so it has to be asked for;
    // otherwise the stored string answers without making a text.
    case tAcString: return cell.GetShowHex() ? !cell.GetAsString().empty() : !cell.m_string.empty();
    default: return !cell.GetAsString().empty();
    }
}

AircraftValues ReadAircraftValues(const AircraftRecord& record, const zrAircraftListIDManager& columns)
{
    auto cell = [&](AircraftColumnId id) { return record.Cell(columns.GetColumnPosition(id)); };
    AircraftValues values;
    if (const zrAircraftAttribute* c = cell(colLatitude))
        values.latitude = static_cast<float>(NumberByKind(*c));
    if (const zrAircraftAttribute* c = cell(colLongitude))
        values.longitude = static_cast<float>(NumberByKind(*c));
    if (const zrAircraftAttribute* c = cell(colAltitude))
    {
        values.altitude = static_cast<float>(NumberByKind(*c));
        values.altitudeFeet = c->GetAsLong();
    }
    if (const zrAircraftAttribute* c = cell(colTrack))
    {
        // A track of 0 is also a real heading, so the missing text is recorded separately:
        // PlanAircraft then falls back to marker type 2.
        values.track = NumberByKind(*c);
        values.hasTrackText = HasDisplayText(*c);
    }
    if (const zrAircraftAttribute* c = cell(colHex))
        values.hexText = c->GetAsString();
    if (const zrAircraftAttribute* c = cell(colVerticalRate))
        values.verticalRate = c->GetAsLong();
    if (const zrAircraftAttribute* c = cell(colLastUpdated))
        values.lastUpdated = c->GetAsLongLong();
    if (const zrAircraftAttribute* c = cell(colAircraftSource))
        values.source = c->GetAsLong();
    if (const zrAircraftAttribute* c = cell(colStatusText))
        values.status = c->GetAsLong();
    // Only the pointer is kept, and nothing here frees the trail.
    if (const zrAircraftAttribute* c = cell(colTrail))
        values.trail = c->GetTrail();
    return values;
}
