// The past positions of one aircraft: a trail of points, oldest first.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// One past position of an aircraft.
struct TrailPoint
{
    int32_t m_vertical = 1;     // 0 climbing, 1 level, 2 descending
    double m_lat = 0.0;         // degrees
    double m_lon = 0.0;         // degrees
    int32_t m_altitudeFeet = 0; // feet
    int64_t m_timeSeconds = 0;  // seconds since 1970 when the point was made
};

// The trail owns its points; the list that holds the aircraft owns the trail.
struct Trail
{
    std::vector<std::unique_ptr<TrailPoint>> m_points;
    // The globe draws points up to, not including, this index; -1 draws them all.
    int32_t m_limit = -1;

    Trail() = default;
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;
};
