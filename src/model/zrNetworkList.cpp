// The network list: aircraft shared by other stations that the receiver does not hear itself.
#include "model/zrNetworkList.h"

#include <algorithm>
#include <cmath>

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "model/AircraftInfo.h"
#include "model/AircraftStatus.h"
#include "model/Clock.h"
#include "model/PictureLoader.h"
#include "model/SharedRecordCell.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"

namespace
{
constexpr int32_t kNetworkTrailDrawLimit = 50;

// Gives the address of the configuration's own text, not a copy: the column manager writes the
// order back through it on destruction, so the configuration must outlive the list.
wxString* ColumnOrderText()
{
    return g_globalConfig ? &g_globalConfig->m_networkColumnOrder : nullptr;
}

// The sort is stable, so points of the same second keep their order of arrival and the one
// appended last stays last. UpdateTrails relies on this when it takes the back of the trail as the
// newest point.
void SortByTime(Trail& trail)
{
    std::stable_sort(trail.m_points.begin(), trail.m_points.end(),
                     [](const TrailPoint& a, const TrailPoint& b) { return a.m_timeSeconds < b.m_timeSeconds; });
}

} // namespace

zrNetworkList::zrNetworkList(wxWindow* parent, zrAircraftList* liveList)
    : zrAircraftRecordList(parent, ColumnOrderText()), m_liveList(liveList)
{}

zrNetworkList::~zrNetworkList()
{
    LogMessage("~zrNetworkList()");
    // The rows must go here, because the base destructor frees no trail or picture. The column
    // manager, which CellOf needs to find those cells, is a base member and still alive at this
    // point.
    RemoveAllRows();
}

void zrNetworkList::RemoveAllRows()
{
    for (AircraftRecord* record : m_records)
    {
        // The owned objects are reachable only through the cells, so they are deleted before the
        // cells are emptied.
        FreeOwnedObjects(*record);
        record->DoEmpty();
    }
    DoEmpty();
}

// Each pointer is cleared after its delete, so a second call on the same record finds nothing left
// to free.
void zrNetworkList::FreeOwnedObjects(AircraftRecord& record)
{
    if (zrAircraftAttribute* trail = CellOf(record, colTrail))
    {
        delete trail->GetTrail();
        trail->SetTrail(nullptr);
    }
    if (zrAircraftAttribute* picture = CellOf(record, colTypeImage))
    {
        if (wxObject* object = picture->GetObject())
        {
            delete object;
            picture->SetObject(nullptr);
        }
    }
}

// Finds or creates the row for the address, then merges field by field. A false return comes
// before any change to the list.
bool zrNetworkList::AddOrUpdateRecord(AircraftRecord downloaded)
{
    const zrAircraftAttribute* address = downloaded.Cell(srAddress);
    if (!address)
        return false;
    // Without a live list this test is skipped. A network row that already exists when the
    // receiver starts to hear the aircraft is not deleted here; it is merely no longer refreshed,
    // and DoMaintainance removes it once it is too old.
    if (m_liveList && m_liveList->GetSingleRecordByAttribute(m_liveList->GetColumnPosition(colHex), *address))
        return false;

    const int hexPosition = GetColumnPosition(colHex);
    AircraftRecord* row = GetSingleRecordByAttribute(hexPosition, *address);
    if (!row)
    {
        // The address is stored as a number, so later searches compare it numerically. The cached
        // text is updated after the hex flag is set, since FillFromHexDatabase uses this cell's
        // text as its lookup key.
        zrAircraftAttribute hex;
        hex.SetLong(address->GetAsLong());
        hex.SetShowHex(true);
        hex.UpdateCachedText();
        row = AppendRecord(m_columns.m_descriptors.size(), hex);
        if (zrAircraftAttribute* trail = CellOf(*row, colTrail))
            trail->SetTrail(new Trail());
    }

    // The cells below are indexed directly, so the record must be complete. A shorter one still
    // creates or refreshes the row through the null-checked reads further down, but adds no trail
    // point.
    if (downloaded.GetCount() >= srCellCount)
    {
        const double altitude = downloaded[srAltitude].GetAsDouble();
        const double latitude = downloaded[srLatitude].GetAsDouble();
        const double longitude = downloaded[srLongitude].GetAsDouble();
        // A non-finite coordinate is no position: it would poison the row's place.
        const bool finite = std::isfinite(altitude) && std::isfinite(latitude) && std::isfinite(longitude);
        const zrAircraftAttribute* trailCell = CellOf(*row, colTrail);
        Trail* trail = trailCell ? trailCell->GetTrail() : nullptr;
        // Zero counts as a missing value in all three fields: a record with altitude 0 adds no
        // point, though its other fields still reach the row.
        if (finite && altitude != 0.0 && latitude != 0.0 && longitude != 0.0 && trail)
        {
            TrailPoint point;
            const int32_t rate = downloaded[srVerticalRate].GetAsLong();
            // Codes the direction as 0 for climbing, 1 for level and 2 for descending, so a rate
            // of -640 gives 2.
            point.m_vertical = rate > 0 ? 0 : (rate == 0 ? 1 : 2);
            point.m_lat = latitude;
            point.m_lon = longitude;
            point.m_altitudeFeet = downloaded[srAltitude].GetAsLong();
            point.m_timeSeconds = downloaded[srTime].GetAsLongLong();
            // Shared trails can be long; the globe draws only their first points.
            trail->m_limit = kNetworkTrailDrawLimit;
            trail->Append(point);
            SortByTime(*trail);
        }
    }

    if (const zrAircraftAttribute* callsign = downloaded.Cell(srCallsign))
    {
        // An empty callsign leaves the earlier one in place. The time text, squawk and track below
        // are guarded in the same way, while ground speed and vertical rate are overwritten
        // whenever their cell is present.
        const wxString text = callsign->GetAsString();
        if (!text.empty())
            if (zrAircraftAttribute* cell = CellOf(*row, colCallsign))
                cell->SetString(text);
    }
    if (const zrAircraftAttribute* speed = downloaded.Cell(srGroundSpeed))
        if (zrAircraftAttribute* cell = CellOf(*row, colGroundSpeed))
            cell->SetString(speed->GetAsString());
    if (const zrAircraftAttribute* timeText = downloaded.Cell(srTimeText))
    {
        const wxString text = timeText->GetAsString();
        if (!text.empty())
            if (zrAircraftAttribute* cell = CellOf(*row, colLastSeen))
                cell->SetString(text);
    }
    if (const zrAircraftAttribute* rate = downloaded.Cell(srVerticalRate))
        if (zrAircraftAttribute* cell = CellOf(*row, colVerticalRate))
            cell->SetInt(rate->GetAsLong());
    if (const zrAircraftAttribute* squawk = downloaded.Cell(srSquawk))
    {
        const int32_t value = squawk->GetAsLong();
        if (value != 0)
            if (zrAircraftAttribute* cell = CellOf(*row, colSquawk))
                cell->SetInt(value);
    }
    if (const zrAircraftAttribute* track = downloaded.Cell(srTrack))
    {
        const double value = track->GetAsDouble();
        // A track within 0.001 of zero is treated as not reported, and the row keeps its last one.
        if (std::isfinite(value) && std::fabs(value) > 0.001)
            if (zrAircraftAttribute* cell = CellOf(*row, colTrack))
                cell->SetDouble(value);
    }
    // Uses the local clock rather than the record's own time, so the removal delay counts from the
    // merge, however old the shared report is.
    if (zrAircraftAttribute* cell = CellOf(*row, colLastUpdated))
        cell->SetTime(Clock::Now());
    if (zrAircraftAttribute* cell = CellOf(*row, colAircraftSource))
        cell->SetInt(1);
    return true;
}

void zrNetworkList::UpdateTrails()
{
    for (AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* trailCell = CellOf(*record, colTrail);
        Trail* trail = trailCell ? trailCell->GetTrail() : nullptr;
        if (!trail)
            continue;
        // Sorting comes before trimming, because the trim cuts from the front and must hit the
        // oldest points: of 1200 points, the first 200 go.
        SortByTime(*trail);
        auto& points = trail->m_points;
        if (points.size() > kMaxTrailPoints)
            points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(points.size() - kMaxTrailPoints));
        // A row with an empty trail keeps the position cells it has.
        if (points.empty())
            continue;
        const TrailPoint& newest = points.back();
        if (zrAircraftAttribute* cell = CellOf(*record, colLatitude))
            cell->SetDouble(newest.m_lat);
        if (zrAircraftAttribute* cell = CellOf(*record, colLongitude))
            cell->SetDouble(newest.m_lon);
        if (zrAircraftAttribute* cell = CellOf(*record, colAltitude))
            cell->SetInt(newest.m_altitudeFeet);
    }
}

void zrNetworkList::DoMaintainance()
{
    const int64_t now = Clock::Now();
    // The predicate does more than choose: it frees what a row owns just before giving it up, and
    // sets the status of the rows that stay.
    RemoveWhere([&](AircraftRecord& record) {
        const zrAircraftAttribute* updated = CellOf(record, colLastUpdated);
        const int64_t last = updated ? updated->GetAsLongLong() : 0;
        // The comparison is strict, so a row 300 seconds old stays and one of 301 goes. A row
        // without the time cell counts as last updated at 0.
        if (now - last > kRemovalSeconds)
        {
            FreeOwnedObjects(record);
            return true;
        }
        if (zrAircraftAttribute* status = CellOf(record, colStatusText))
        {
            const zrAircraftAttribute* rate = CellOf(record, colVerticalRate);
            const int32_t v = rate ? rate->GetAsLong() : 0;
            // A missing vertical rate was read as 0 above and therefore shows as level.
            status->SetInt(v == 0 ? NetworkLevel : (v > 0 ? NetworkUp : NetworkDown));
        }
        return false;
    });
}

void zrNetworkList::FillFromHexDatabase()
{
    // Bounded by lookups made, not rows visited: rows already looked up cost nothing,
    // and a burst of new rows is spread over several calls.
    int lookupsLeft = kLookupsPerFill;
    for (AircraftRecord* record : m_records)
    {
        // Stopping here leaves the remaining rows unmarked for the next call: 25 new rows take
        // three calls, with 10, 10 and 5 lookups.
        if (lookupsLeft <= 0)
            return;
        zrAircraftAttribute* marker = CellOf(*record, colSQLFlightInitilised);
        if (!marker || marker->GetAsLong() != 0)
            continue;
        --lookupsLeft;
        const zrAircraftAttribute* hex = CellOf(*record, colHex);
        // The returned object belongs to this loop, which deletes it below once its texts and
        // picture have been dealt with.
        if (AircraftInfo* info = m_hexInfo.GetAircraftInfo(hex ? hex->GetAsString() : wxString()))
        {
            if (info->m_found)
            {
                CopyStoredAircraftTexts(*info, [&](AircraftColumnId id) { return CellOf(*record, id); });
            }
            if (info->m_typeImage)
            {
                zrAircraftAttribute* image = CellOf(*record, colTypeImage);
                // The picture either passes to the row, which then owns it, or is deleted at once.
                // An image already in the cell is kept, since replacing it would lose the only
                // pointer to it.
                if (info->m_found && image && !image->GetObject())
                    image->SetObject(PictureObject(info->m_typeImage));
                else
                    DeletePicture(info->m_typeImage);
            }
            delete info;
        }
        // Set even when nothing was found, so an unknown address costs one lookup for the life of
        // its row. A row removed and later created anew starts with default cells.
        marker->SetInt(1);
    }
}
