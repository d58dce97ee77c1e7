// MarkerGeometry: the shapes of the globe's markers (arrows, stick aircraft, point, cube), turned to a track in the plane tangent to the globe.
#include "globe/MarkerGeometry.h"

#include <cmath>

#include "globe/SphereGeometry.h"

namespace
{

// The segments of the line drawings: pairs of (angle in degrees, length factor);
// a length of 0 is the marker's position.
struct Stroke
{
    double fromAngle;
    double fromLength;
    double toAngle;
    double toLength;
};

constexpr Stroke kArrow[] = {
    {0, 0, 56.25, 1},
    {0, 0, 123.75, 1},
    {56.25, 1, 90, 0.5},
    {123.75, 1, 90, 0.5},
};
constexpr Stroke kSimpleArrow[] = {{0, 0, 45, 1}, {0, 0, 135, 1}};
constexpr Stroke kStickAircraft[] = {
    {0, 0, 45, 1.1},      {0, 0, 135, 1.1},      // wings
    {0, 0, 270, 0.5},                            // nose
    {0, 0, 90, 1.2},                             // body
    {90, 1.2, 76.5, 1.6}, {90, 1.2, 103.5, 1.6}, // tail
};
constexpr Stroke kColouredArrow[] = {{0, 0, 45, 1}, {0, 0, 135, 1}};

} // namespace

GlobePoint MarkerReferenceDirection(const GlobePoint& up)
{
    // Local east is (0, 0, -1) x up, the direction in which the longitude grows.
    const double across = std::hypot(up.x, up.y);
    if (!(across > 1e-12))
        return GlobePoint{-1, 0, 0};
    return GlobePoint{-up.y / across, up.x / across, 0};
}

MarkerShape BuildMarkerShape(int32_t type, const MarkerPose& pose)
{
    MarkerShape shape;
    switch (type)
    {
    case kMarkerPoint: shape.kind = MarkerKind::Point; return shape;
    case kMarkerCube: shape.kind = MarkerKind::Cube; return shape;
    case kMarkerArrow:
    case kMarkerColouredArrow:
    case kMarkerSimpleArrow:
    case kMarkerStickAircraft: break;
    default: return shape;
    }

    const double length = pose.radialReference.Length();
    const GlobePoint up = pose.radialReference / length;
    if (!(length > 0) || !up.IsFinite())
        return shape;
    const GlobePoint west = MarkerReferenceDirection(up);
    const double scale = (pose.position - pose.eye).Length() / 90.0;
    auto at = [&](double angle, double factor) {
        if (factor == 0)
            return GlobePoint{};
        return RotateAboutAxis(west, up, (angle - pose.track) * M_PI / 180.0) * (factor * scale);
    };
    auto add = [&](const Stroke* strokes, size_t count) {
        for (size_t i = 0; i < count; ++i)
        {
            const Stroke& s = strokes[i];
            MarkerSegment segment;
            segment.from = at(s.fromAngle, s.fromLength);
            segment.to = at(s.toAngle, s.toLength);
            shape.segments.push_back(segment);
        }
    };
    shape.kind = MarkerKind::Lines;
    switch (type)
    {
    case kMarkerArrow: add(kArrow, std::size(kArrow)); break;
    case kMarkerSimpleArrow: add(kSimpleArrow, std::size(kSimpleArrow)); break;
    case kMarkerStickAircraft: add(kStickAircraft, std::size(kStickAircraft)); break;
    case kMarkerColouredArrow:
        add(kColouredArrow, std::size(kColouredArrow));
        // Red on the left wing, green on the right; the marker's colour is not used.
        shape.segments[0].ownColour = true;
        shape.segments[0].red = 1;
        shape.segments[1].ownColour = true;
        shape.segments[1].green = 1;
        break;
    default: break;
    }
    return shape;
}
