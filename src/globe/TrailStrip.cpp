// TrailStrip: the line strip of an aircraft's trail: which points it draws, where and in which colours, ending at the aircraft.
#include "globe/TrailStrip.h"

#include <algorithm>

#include "globe/AircraftPlan.h"
#include "globe/SphereGeometry.h"
#include "model/Trail.h"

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

void BuildTrailStrip(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft,
                     std::vector<StripVertex>& out)
{
    const TrailRange range = TrailDrawRange(trail.m_points.size(), trail.m_limit);
    const ConfigColour* last = &style.aircraftColour;
    for (size_t i = range.first; i < range.end; ++i) {
        const TrailPoint& p = *trail.m_points[i];
        if (p.m_lat == 0.0 && p.m_lon == 0.0)
            continue;
        const double r = style.trails3d ? style.radius + p.m_altitudeFeet / kFeetPerKilometre : style.floatRadius;
        const GlobePoint at = GetSpherePoint(r, p.m_lat, p.m_lon);
        last = &style.colours->ForVerticalState(p.m_vertical);
        out.push_back(ColouredVertex(*last, 1.0f, at));
        if (i % 10 == 0 && style.heightLines) {
            out.push_back(ColouredVertex(*last, 0.2f, at));
            out.push_back(ColouredVertex(*last, 0.2f, GlobePoint{}));
            out.push_back(ColouredVertex(*last, 0.2f, at));
            out.push_back(ColouredVertex(*last, 1.0f, at));
        }
    }
    out.push_back(ColouredVertex(*last, 1.0f, aircraft));
}
