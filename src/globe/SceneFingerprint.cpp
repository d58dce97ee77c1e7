// SceneFingerprint: a 64-bit digest of what the globe shows (the aircraft of both lists, the settings it draws with), so that a frame is drawn only when it would differ from the last.
#include "globe/SceneFingerprint.h"

#include <cstring>
#include <type_traits>
#include <variant>

#include "config/GlobalConfig.h"
#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/RowRuns.h"
#include "model/AircraftRecord.h"
#include "model/Trail.h"
#include "model/zrAircraftAttribute.h"
#include "model/zrAircraftListIDManager.h"
#include "model/zrAircraftRecordList.h"

void SceneFingerprint::Add(uint64_t value)
{
    // One round of a 64-bit mixer per value: cheap, and every input bit reaches
    // every output bit, so neighbouring values never cancel out.
    uint64_t x = m_value ^ (value + 0x9E3779B97F4A7C15ull + (m_value << 6) + (m_value >> 2));
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    m_value = x;
}

void SceneFingerprint::Add(double value)
{
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
}

void SceneFingerprint::Add(const wxString& text)
{
    // The length first, so that texts split differently never digest alike.
    Add(static_cast<uint64_t>(text.length()));
    Add(TextLane(text));
}

uint64_t SceneFingerprint::Absorb(uint64_t lane, uint64_t value)
{
    // Each step is a one-to-one map of the lane for a given value, so two runs of
    // values that differ in one place always leave different lanes. Far cheaper than
    // a full round of the mixer, which the lane then goes through once.
    lane = (lane ^ value) * 0x9E3779B97F4A7C15ull;
    return lane ^ (lane >> 32);
}

uint64_t SceneFingerprint::TextLane(const wxString& text)
{
    // Two characters (32 bits each, as wxString holds them) per step.
    const wxStringCharType* p = text.wx_str();
    const size_t n = text.length();
    uint64_t lane = 0;
    size_t i = 0;
    for (; i + 1 < n; i += 2)
        lane = Absorb(lane, static_cast<uint64_t>(static_cast<uint32_t>(p[i])) |
                                static_cast<uint64_t>(static_cast<uint32_t>(p[i + 1])) << 32);
    if (i < n)
        lane = Absorb(lane, static_cast<uint64_t>(static_cast<uint32_t>(p[i])));
    return lane;
}

uint64_t SceneFingerprint::CellLane(uint64_t lane, const zrAircraftAttribute& cell)
{
    lane = Absorb(lane, static_cast<uint64_t>(static_cast<uint32_t>(cell.GetType())) << 1 | (cell.GetShowHex() ? 1 : 0));
    switch (cell.GetType())
    {
    case tAcInt: return Absorb(lane, static_cast<uint32_t>(cell.m_int));
    case tAcLong: return Absorb(lane, static_cast<uint32_t>(cell.m_long));
    case tAcTime: return Absorb(lane, static_cast<uint64_t>(cell.m_time));
    case tAcDouble:
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &cell.m_double, sizeof bits);
        return Absorb(lane, bits);
    }
    case tAcString:
        lane = Absorb(lane, static_cast<uint64_t>(cell.m_string.length()));
        return Absorb(lane, TextLane(cell.m_string));
    case tAcTrack:
        if (const Trail* trail = cell.GetTrail())
        {
            // Points are appended at the end and trimmed from the front; a point
            // once made never changes.
            lane = Absorb(lane, static_cast<uint64_t>(trail->m_points.size()));
            lane = Absorb(lane, static_cast<uint64_t>(static_cast<uint32_t>(trail->m_limit)));
            for (const TrailPoint* point : {trail->m_points.empty() ? nullptr : &trail->m_points.front(),
                                            trail->m_points.empty() ? nullptr : &trail->m_points.back()})
            {
                if (!point)
                    continue;
                uint64_t bits[2] = {};
                std::memcpy(&bits[0], &point->m_lat, sizeof bits[0]);
                std::memcpy(&bits[1], &point->m_lon, sizeof bits[1]);
                lane = Absorb(lane, static_cast<uint64_t>(point->m_timeSeconds));
                lane = Absorb(lane, bits[0]);
                lane = Absorb(lane, bits[1]);
                lane = Absorb(lane, static_cast<uint64_t>(point->m_altitudeFeet));
                lane = Absorb(lane, static_cast<uint64_t>(point->m_vertical));
            }
            return lane;
        }
        return Absorb(lane, 0);
    case tAcObject: return Absorb(lane, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(cell.GetObject())));
    }
    return lane;
}

void SceneFingerprint::AddTraffic(const zrAircraftRecordList& list, int64_t now, int32_t hideTimeout)
{
    Add(static_cast<uint64_t>(list.GetCount()));
    const zrAircraftListIDManager& columns = list.GetColumns();
    const int lastUpdated = columns.GetColumnPosition(colLastUpdated);
    const int source = columns.GetColumnPosition(colAircraftSource);
    // Each record's lane is read on its own (at thousands of aircraft, in runs on
    // several threads); the lanes are then mixed in, in the list's order.
    m_records.resize(list.GetCount());
    RowRuns::ForEach(list.GetCount(), [&](size_t first, size_t end) {
        for (size_t row = first; row < end; ++row)
        {
            const AircraftRecord& record = list.Item(row);
            // The record's cells go through the cheap lane, which a full round then mixes in.
            uint64_t lane = static_cast<uint64_t>(record.GetCount());
            for (size_t i = 0; i < record.GetCount(); ++i)
                lane = CellLane(lane, record[i]);
            // Only what being old is decided by: no display texts made.
            AircraftValues values;
            if (const zrAircraftAttribute* c = record.Cell(lastUpdated))
                values.lastUpdated = c->GetAsLongLong();
            if (const zrAircraftAttribute* c = record.Cell(source))
                values.source = c->GetAsLong();
            m_records[row] = RecordLane{lane, IsAircraftOld(values, now, hideTimeout)};
        }
    });
    for (const RecordLane& record : m_records)
    {
        Add(record.cells);
        Add(record.old);
    }
}

void SceneFingerprint::AddSettings(GlobalConfig& config)
{
    for (const ConfigRow& row : config.Rows())
    {
        std::visit(
            [this](auto* member) {
                using Member = std::remove_pointer_t<decltype(member)>;
                if constexpr (std::is_same_v<Member, ConfigColour>)
                {
                    Add(member->IsOk());
                    Add(static_cast<uint64_t>(member->Red() << 16 | member->Green() << 8 | member->Blue()));
                }
                else
                {
                    Add(*member);
                }
            },
            row.Field());
    }
    Add(config.m_selectedHex);
    Add(config.m_selectedLocation);
    Add(config.m_networkTrails);
    Add(config.m_networkLabels);
    Add(config.m_lowSpec);
    Add(config.m_reloadOutlines);
    Add(static_cast<uint64_t>(config.m_locations.size()));
    for (const Location* location : config.m_locations)
    {
        if (!location)
            continue;
        Add(location->m_name);
        Add(location->m_visible);
        Add(location->m_latitude);
        Add(location->m_longitude);
        Add(static_cast<uint64_t>(location->m_ranges.size()));
        for (size_t i = 0; i < location->m_ranges.size(); ++i)
        {
            Add(location->m_ranges[i]);
            Add(i < location->m_minimumZooms.size() ? location->m_minimumZooms[i] : 0.0);
            Add(i < location->m_maximumZooms.size() ? location->m_maximumZooms[i] : 0.0);
        }
    }
    Add(static_cast<uint64_t>(config.m_outlines.size()));
    for (size_t i = 0; i < config.m_outlines.size(); ++i)
    {
        const OutlineEntry& entry = config.m_outlines[i];
        Add(entry.m_filename);
        Add(entry.m_colour.IsOk());
        Add(static_cast<uint64_t>(entry.m_colour.Red() << 16 | entry.m_colour.Green() << 8 | entry.m_colour.Blue()));
        Add(entry.m_thickness);
    }
    // A new airport list is a new set of records; the names are drawn as they were read.
    Add(static_cast<uint64_t>(config.m_airports.size()));
    for (const AirportRecord* airport : config.m_airports)
        Add(static_cast<const void*>(airport));
}
