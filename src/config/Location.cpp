// A saved place: name, comment, visibility, position and its range rings.
#include "config/Location.h"

// Holds one place and its range rings, kept in three parallel vectors where the same index means
// the same ring. Adding and removing change all three together, so their lengths stay equal. A new
// place has no rings until AddRing or AddDefaultRings is called.
Location::Location(const wxString& name, double latitude, double longitude, double altitude, const wxString& comment,
                   bool visible)
    : m_name(name),
      m_comment(comment),
      m_visible(visible),
      m_latitude(latitude),
      m_longitude(longitude),
      m_altitude(altitude)
{}

int Location::AddRing(float range, float minimumZoom, float maximumZoom)
{
    m_ranges.push_back(static_cast<double>(range));
    m_minimumZooms.push_back(static_cast<double>(minimumZoom));
    m_maximumZooms.push_back(static_cast<double>(maximumZoom));
    return static_cast<int>(m_ranges.size()) - 1;
}

namespace
{
float RingValue(const std::vector<double>& values, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= values.size())
        return -1;
    return static_cast<float>(values[static_cast<size_t>(index)]);
}
} // namespace

float Location::GetRange(int index) const
{
    return RingValue(m_ranges, index);
}
float Location::GetMinimumZoom(int index) const
{
    return RingValue(m_minimumZooms, index);
}
float Location::GetMaximumZoom(int index) const
{
    return RingValue(m_maximumZooms, index);
}

// An index without a ring gives -1 in all three fields, not an error.
Ring Location::GetRing(int index) const
{
    return Ring{GetRange(index), GetMinimumZoom(index), GetMaximumZoom(index)};
}

// Later rings move down by one: after removing index 0 from 50, 100 and 200, index 0 is the 100
// ring.
void Location::RemoveRing(int index)
{
    auto erase = [index](std::vector<double>& values) {
        if (index >= 0 && static_cast<size_t>(index) < values.size())
            values.erase(values.begin() + index);
    };
    erase(m_ranges);
    erase(m_minimumZooms);
    erase(m_maximumZooms);
}

void Location::AddDefaultRings()
{
    AddRing(50, 0, 1000000);
    AddRing(100, 0, 1000000);
    AddRing(200, 0, 1000000);
}
