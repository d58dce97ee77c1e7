// TrailStrip: the line strip of an aircraft's trail: which points it draws, where and in which colours, ending at the aircraft.
#include "globe/TrailStrip.h"

#include <algorithm>
#include <cmath>

#include "globe/AircraftPlan.h"
#include "globe/SphereGeometry.h"
#include "model/Trail.h"

namespace
{

// Along a meridian, on the Earth's sphere.
constexpr double kKilometresPerDegree = 6371.0 * M_PI / 180.0;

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

// Whether the run from (x0, y0) would still hold its left-out points, its last
// kept point and the new point (x, y) within the tolerance of one line, each met in
// order along it.
bool RunStaysStraight(const TrailStripState& state, double x, double y)
{
    const double dx = x - state.runX;
    const double dy = y - state.runY;
    const double squared = dx * dx + dy * dy;
    const double tolerance = kStraightRunTolerance * kStraightRunTolerance * squared;
    double passed = 0;
    auto holds = [&](double px, double py) {
        const double along = (px - state.runX) * dx + (py - state.runY) * dy;
        const double across = (px - state.runX) * dy - (py - state.runY) * dx;
        if (along < passed || along > squared || across * across > tolerance)
            return false;
        passed = along;
        return true;
    };
    for (size_t i = 0; i < state.runLeftOut; ++i)
        if (!holds(state.leftOutX[i], state.leftOutY[i]))
            return false;
    return holds(state.keptX, state.keptY);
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

void AddStripPoint(const TrailPoint& p, size_t index, bool newest, const TrailStripStyle& style,
                   TrailStripState& state, TrailDrawing& out)
{
    if (p.m_lat == 0.0 && p.m_lon == 0.0)
        return;
    const double step = style.minimumStep;
    const bool heightLine = index % 10 == 0 && style.heightLines;
    const double altitude = style.trails3d ? p.m_altitudeFeet / kFeetPerKilometre : 0.0;
    // Near the last point kept by far less than a pixel: merged without working out
    // where it lies on the screen.
    if (state.kept && !heightLine && !newest && style.screen && style.pixelsPerKilometre > 0)
    {
        const double north = (p.m_lat - state.keptLatitude) * kKilometresPerDegree;
        const double east =
            std::remainder(p.m_lon - state.keptLongitude, 360.0) * kKilometresPerDegree * state.keptCosine;
        const double apart = std::sqrt(north * north + east * east) + std::fabs(altitude - state.keptAltitude);
        if (2 * apart * style.pixelsPerKilometre < step)
            return;
    }
    const double r = style.trails3d ? style.radius + altitude : style.floatRadius;
    const GlobePoint at = TrailPointAt(r, p.m_lat, p.m_lon);
    const ConfigColour& colour = style.colours->ForVerticalState(p.m_vertical);
    if (heightLine)
    {
        // Down towards the centre; what lies under the surface the globe hides, so
        // the line need not go further than just under it.
        const GlobePoint foot = at * ((style.radius - style.underGround) / at.Length());
        out.heightLines.push_back(ColouredVertex(colour, kHeightLineAlpha, at));
        out.heightLines.push_back(ColouredVertex(colour, kHeightLineAlpha, foot));
    }
    double x = 0;
    double y = 0;
    if (style.screen && style.screen->Project(at, x, y))
    {
        const double dx = x - state.keptX;
        const double dy = y - state.keptY;
        if (state.kept && !newest && dx * dx + dy * dy < step * step)
            return;
        const bool sameColour = state.lastSet && state.last == colour;
        if (style.straightRuns && state.inRun && sameColour && state.runLeftOut < kStraightRunMost &&
            !out.strip.empty() && RunStaysStraight(state, x, y))
        {
            // The strip's last vertex moves on to this point; the one it held is
            // left out.
            state.leftOutX[state.runLeftOut] = state.keptX;
            state.leftOutY[state.runLeftOut] = state.keptY;
            ++state.runLeftOut;
            out.strip.back() = ColouredVertex(colour, 1.0f, at);
        }
        else
        {
            // A new run, from the last vertex when it is on the screen and of this
            // colour.
            state.inRun = state.lastOnScreen && sameColour;
            state.runX = state.keptX;
            state.runY = state.keptY;
            state.runLeftOut = 0;
            out.strip.push_back(ColouredVertex(colour, 1.0f, at));
        }
        state.kept = true;
        state.lastOnScreen = true;
        state.keptX = x;
        state.keptY = y;
        state.keptLatitude = p.m_lat;
        state.keptLongitude = p.m_lon;
        state.keptAltitude = altitude;
        state.keptCosine = std::fabs(std::cos(p.m_lat * M_PI / 180.0));
        state.last = colour;
        state.lastSet = true;
        return;
    }
    // Not on the screen (no screen given, or behind the eye): kept as it is, and no
    // run goes through it.
    state.inRun = false;
    state.lastOnScreen = false;
    state.last = colour;
    state.lastSet = true;
    out.strip.push_back(ColouredVertex(colour, 1.0f, at));
}

void EndTrailStrip(const TrailStripStyle& style, const TrailStripState& state, const GlobePoint& aircraft,
                   TrailDrawing& out)
{
    out.strip.push_back(ColouredVertex(state.lastSet ? state.last : style.aircraftColour, 1.0f, aircraft));
}

void BuildTrailStrip(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft, TrailDrawing& out)
{
    const TrailRange range = TrailDrawRange(trail.m_points.size(), trail.m_limit);
    TrailStripState state;
    for (size_t i = range.first; i < range.end; ++i)
        AddStripPoint(trail.m_points[i], i, i + 1 == range.end, style, state, out);
    EndTrailStrip(style, state, aircraft, out);
}
