// The past positions of one aircraft: a trail of points, oldest first.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// The trail owns its points; the list that holds the aircraft owns the trail. The
// points lie side by side in one block: an hour of trails of a busy sky is hundreds of
// thousands of them, and a separate allocation for each would cost half as much again.
struct Trail
{
    std::vector<TrailPoint> m_points;
    // The globe draws points up to, not including, this index; -1 draws them all.
    int32_t m_limit = -1;

    Trail() = default;
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    // Adds the newest point. A trail trimmed by age keeps about the same length, so
    // its block grows by an eighth when full, not by doubling: a doubled block would
    // stay up to half empty for as long as the aircraft is seen.
    void Append(const TrailPoint& point)
    {
        if (m_points.size() == m_points.capacity())
            m_points.reserve(m_points.size() + std::max<size_t>(m_points.size() / 8, kFirstBlockPoints));
        m_points.push_back(point);
    }

    // Points of the first block, and the least a full block grows by.
    static constexpr size_t kFirstBlockPoints = 16;
};
