// TrailStrip: the line strip of an aircraft's trail: which points it draws, where and in which colours, ending at the aircraft.
#include "globe/TrailStrip.h"

#include <algorithm>
#include <cmath>

#include "globe/AircraftPlan.h"
#include "globe/SphereGeometry.h"
#include "model/Trail.h"

namespace {

// GetSpherePoint for the many points of the trails: the same point, without its
// check of the result, which only a position that is not a number can fail (and
// which then still goes through it, to be logged).
GlobePoint TrailPointAt(double radius, double latitude, double longitude)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(radius))
        return GetSpherePoint(radius, latitude, longitude);
    const double theta = (latitude + 90.0) * M_PI / 180.0;
    const double lambda = longitude * M_PI / 180.0;
    const double across = radius * std::sin(theta);
    return GlobePoint{across * std::sin(lambda), across * std::cos(lambda), radius * std::cos(theta)};
}

} // namespace

TrailRange TrailDrawRange(size_t count, int32_t limit)
{
    const int64_t effective = limit == -1 ? 65535 : limit;
    if (effective <= 1 || count <= 1)
        return TrailRange{count, count};
    const size_t shown = static_cast<size_t>(effective - 1);
    return TrailRange{count - 1 > shown ? count - shown : 1, count};
}

StripVertex ColouredVertex(const ConfigColour& colour, float alpha, const GlobePoint& point)
{
    return StripVertex{static_cast<float>(colour.Red() / 255.0), static_cast<float>(colour.Green() / 255.0),
                       static_cast<float>(colour.Blue() / 255.0), alpha, point};
}

void BuildTrailStrip(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft, TrailDrawing& out)
{
    const TrailRange range = TrailDrawRange(trail.m_points.size(), trail.m_limit);
    const ConfigColour* last = &style.aircraftColour;
    bool kept = false; // a point has been kept, at (keptX, keptY) on the screen
    double keptX = 0;
    double keptY = 0;
    for (size_t i = range.first; i < range.end; ++i) {
        const TrailPoint& p = *trail.m_points[i];
        if (p.m_lat == 0.0 && p.m_lon == 0.0)
            continue;
        const double r = style.trails3d ? style.radius + p.m_altitudeFeet / kFeetPerKilometre : style.floatRadius;
        const GlobePoint at = TrailPointAt(r, p.m_lat, p.m_lon);
        const ConfigColour& colour = style.colours->ForVerticalState(p.m_vertical);
        if (i % 10 == 0 && style.heightLines) {
            // Down towards the centre; what lies under the surface the globe hides, so
            // the line need not go further than just under it.
            const GlobePoint foot = at * ((style.radius - kUnderGround) / at.Length());
            out.heightLines.push_back(ColouredVertex(colour, kHeightLineAlpha, at));
            out.heightLines.push_back(ColouredVertex(colour, kHeightLineAlpha, foot));
        }
        double x = 0;
        double y = 0;
        if (style.screen && style.screen->Project(at, x, y)) {
            const bool newest = i + 1 == range.end;
            const double dx = x - keptX;
            const double dy = y - keptY;
            if (kept && !newest && dx * dx + dy * dy < style.minimumStep * style.minimumStep)
                continue;
            kept = true;
            keptX = x;
            keptY = y;
        }
        last = &colour;
        out.strip.push_back(ColouredVertex(colour, 1.0f, at));
    }
    out.strip.push_back(ColouredVertex(*last, 1.0f, aircraft));
}
