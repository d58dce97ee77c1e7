// A saved place: name, comment, visibility, position and its range rings.
#pragma once
#include <wx/string.h>
#include <vector>
#include "config/Ring.h"

class Location
{
public:
    Location(const wxString& name, double latitude, double longitude, double altitude, const wxString& comment,
             bool visible);
    ~Location() = default;

    wxString GetName() const { return m_name; }
    wxString GetComment() const { return m_comment; }

    // Appends one ring (each value passes through single precision) and returns its index.
    int AddRing(float range, float minimumZoom, float maximumZoom);
    // Ring value i in single precision; -1 for an index at or past the count.
    float GetRange(int index) const;
    float GetMinimumZoom(int index) const;
    float GetMaximumZoom(int index) const;
    int GetRingCount() const { return static_cast<int>(m_ranges.size()); }
    Ring GetRing(int index) const;
    // Removes ring i from all three arrays; an index out of range does nothing.
    void RemoveRing(int index);
    // The rings every new location gets: 50, 100 and 200 NM, zooms 0 to 1000000.
    void AddDefaultRings();

    wxString m_name;
    wxString m_comment;
    bool m_visible = true;
    std::vector<double> m_ranges;       // nautical miles, one per ring
    std::vector<double> m_minimumZooms; // same length as m_ranges
    std::vector<double> m_maximumZooms; // same length as m_ranges
    double m_latitude = 0;
    double m_longitude = 0;
    double m_altitude = 0; // never stored
};
