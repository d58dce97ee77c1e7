// Test support: an aircraft record laid out by a list's column manager and filled by column id, as the lists fill theirs.
#pragma once
#include <wx/string.h>

#include <cstdint>

#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/Trail.h"
#include "model/zrAircraftListIDManager.h"

class TestAircraft
{
public:
    // Gives an empty record one cell per column of the manager.
    TestAircraft(AircraftRecord& record, const zrAircraftListIDManager& columns) : m_record(record), m_columns(columns)
    {
        if (m_record.IsEmpty())
            m_record.Add(zrAircraftAttribute(), columns.m_descriptors.size());
    }

    zrAircraftAttribute& Cell(AircraftColumnId id) { return m_record[m_columns.GetColumnPosition(id)]; }

    // The address as the live list keeps it: a number shown as hex.
    TestAircraft& Hex(int32_t address)
    {
        zrAircraftAttribute& c = Cell(colHex);
        c.SetLong(address);
        c.SetShowHex(true);
        c.UpdateCachedText();
        return *this;
    }
    TestAircraft& Position(double latitude, double longitude)
    {
        Cell(colLatitude).SetDouble(latitude);
        Cell(colLongitude).SetDouble(longitude);
        return *this;
    }
    TestAircraft& Int(AircraftColumnId id, int32_t value)
    {
        Cell(id).SetInt(value);
        return *this;
    }
    TestAircraft& Double(AircraftColumnId id, double value)
    {
        Cell(id).SetDouble(value);
        return *this;
    }
    TestAircraft& Text(AircraftColumnId id, const wxString& value)
    {
        Cell(id).SetString(value);
        return *this;
    }
    TestAircraft& Time(AircraftColumnId id, int64_t seconds)
    {
        Cell(id).SetTime(seconds);
        return *this;
    }
    // The trail stays the caller's (or the list's, which frees its records' trails).
    TestAircraft& WithTrail(Trail* trail)
    {
        Cell(colTrail).SetTrail(trail);
        return *this;
    }

private:
    AircraftRecord& m_record;
    const zrAircraftListIDManager& m_columns;
};

// Appends a trail point.
inline void AddTrailPoint(Trail& trail, double latitude, double longitude, int32_t altitudeFeet = 0,
                          int32_t vertical = 1, int32_t time = 0)
{
    TrailPoint point;
    point.m_lat = latitude;
    point.m_lon = longitude;
    point.m_altitudeFeet = altitudeFeet;
    point.m_vertical = vertical;
    point.m_timeSeconds = time;
    trail.m_points.push_back(point);
}

// A new row of the list with every cell, the address shown as hex text and the position.
template <class List>
AircraftRecord& AddPositionedAircraft(List& list, int32_t address, double latitude, double longitude)
{
    AircraftRecord* r = list.NewRecord();
    TestAircraft(*r, list.GetColumns()).Hex(address).Position(latitude, longitude);
    return *r;
}
