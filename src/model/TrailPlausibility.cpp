// The distance and speed test that keeps impossible jumps out of an aircraft's trail.
#include "model/TrailPlausibility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusKm = 6371.0;
} // namespace

float HaversineKilometres(double fromLat, double fromLon, double toLat, double toLon)
{
    const float dLat = static_cast<float>((fromLat - toLat) / 180.0 * kPi);
    const float dLon = static_cast<float>((fromLon - toLon) / 180.0 * kPi);
    const double sinLat = std::sin(dLat * 0.5);
    const double sinLon = std::sin(dLon * 0.5);
    float a = static_cast<float>(sinLat * sinLat +
                                 std::cos(toLat / 180.0 * kPi) * std::cos(fromLat / 180.0 * kPi) * sinLon * sinLon);
    // Latitudes beyond +-90 make the cosine product negative and rounding can pass 1,
    // either of which would take a square root of a negative number. A term that is
    // no number at all (an infinite coordinate) counts as the farthest distance.
    if (std::isnan(a))
        a = 1.0f;
    a = std::clamp(a, 0.0f, 1.0f);
    const float rootA = std::sqrt(a);
    const float rootRest = std::sqrt(1.0f - a);
    const float d = static_cast<float>(2.0 * std::atan2(rootA, rootRest) * kEarthRadiusKm);
    return d;
}

double TrailStepSpeed(const TrailPoint& last, const TrailPoint& next)
{
    const float d = HaversineKilometres(last.m_lat, last.m_lon, next.m_lat, next.m_lon);
    const int64_t elapsed =
        std::max<int64_t>(1, static_cast<int64_t>(next.m_timeSeconds) - static_cast<int64_t>(last.m_timeSeconds));
    // Kilometres per second in single precision, as the distance itself is held.
    const float perSecond = d / static_cast<float>(elapsed);
    return perSecond * 1000.0;
}
