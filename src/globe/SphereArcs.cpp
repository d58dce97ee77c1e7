// SphereArcs: great-circle geometry shared by the globe's layers: destination points, circles, arcs, slerp and central angles.
#include "globe/SphereArcs.h"

#include <algorithm>
#include <cmath>

namespace
{
// No strip has more steps than this, whatever segment length a caller passes.
constexpr double kMaxSteps = 100000.0;
} // namespace

LatLon DestinationPoint(double distance, double bearing, double sphereRadius, double latitude, double longitude)
{
    const double phi1 = latitude * M_PI / 180.0;
    const double lambda1 = longitude * M_PI / 180.0;
    const double delta = distance / sphereRadius;
    // Angles from here on are in radians, with delta the angle travelled as seen from the centre:
    // a quarter of the circumference due north from latitude 0 makes delta pi/2 and phi2 90
    // degrees.
    const double phi2 =
        std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(bearing));
    const double lambda2 = lambda1 + std::atan2(std::sin(bearing) * std::sin(delta) * std::cos(phi1),
                                                std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    LatLon result;
    result.latitude = phi2 * 180.0 / M_PI;
    result.longitude = lambda2 * 180.0 / M_PI;
    return result;
}

GlobePoint SlerpPoint(double omega, double theta, const GlobePoint& a, const GlobePoint& b)
{
    const double sinOmega = std::sin(omega);
    // An omega of 0 would divide by zero below, and an omega that is not a number would spread
    // into the vertex.
    if (sinOmega == 0.0 || !std::isfinite(sinOmega))
        return a;
    // b less its share along a is perpendicular to a and sin(omega) times as long as the radius,
    // so the division restores full length. The result stays on the sphere only if a and b are
    // equally long.
    return a * std::cos(theta) + (b - a * std::cos(omega)) / sinOmega * std::sin(theta);
}

double AngleBetweenPoints(const GlobePoint& a, const GlobePoint& b)
{
    const double cosine = a.Dot(b) / (a.Length() * b.Length());
    // Tested before the clamp, which would let a value that is not a number through to acos.
    if (std::isnan(cosine))
        return 0.0; // a point at the centre has no direction
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

float AngleBetween(const LatLon& first, const LatLon& second)
{
    // The radius of 100 cancels out in the cosine, so it has no bearing on the angle.
    return static_cast<float>(AngleBetweenPoints(GetSpherePoint(100, first.latitude, first.longitude),
                                                 GetSpherePoint(100, second.latitude, second.longitude)));
}

std::vector<GlobePoint> CircleOnSphereVertices(double distance, double lift, const LatLon& centre,
                                               const SegmentPair& pair)
{
    std::vector<GlobePoint> vertices;
    // Vertices are found on the reference sphere and then pushed straight outwards, so the lift
    // does not change the angle the circle covers.
    const double scale = (pair.radius + lift) / pair.radius;
    const double steps = 10.0 * distance / pair.length;
    // A segment length of 0 gives an infinite count or one that is not a number, and both fail
    // here. Too large a count yields no circle at all, whereas GreatCircleVertices caps its count.
    if (!(steps >= 0.0 && steps <= kMaxSteps))
        return vertices;
    // The bound is inclusive so that a whole count closes the strip: distance 50 with length 100
    // makes 5 steps and 6 vertices, the last at bearing 2 pi, back on the first.
    for (int i = 0; i <= steps; ++i)
    {
        // A count of 0 still gives the first vertex: the bearing is then 0.
        const double bearing = steps > 0.0 ? 2.0 * M_PI * i / steps : 0.0;
        const LatLon point = DestinationPoint(distance, bearing, pair.radius, centre.latitude, centre.longitude);
        vertices.push_back(GetSpherePoint(pair.radius, point.latitude, point.longitude) * scale);
    }
    return vertices;
}

std::vector<GlobePoint> GreatCircleVertices(double radius, const LatLon& first, const LatLon& second,
                                            const SegmentPair& pair)
{
    const GlobePoint a = GetSpherePoint(radius, first.latitude, first.longitude);
    const GlobePoint b = GetSpherePoint(radius, second.latitude, second.longitude);
    const double omega = AngleBetweenPoints(a, b);
    const double arcLength = omega * radius;
    if (!(pair.length < arcLength))
        return {a, b};
    // A negative length is raised to 0; dividing a positive arc by 0 gives infinity, which the cap
    // turns into kMaxSteps.
    const double steps = std::min(arcLength / std::max(pair.length, 0.0), kMaxSteps);
    std::vector<GlobePoint> vertices;
    // Room for the loop's rounded-up count and the two end vertices: 2.5 steps give 3 + 2 = 5.
    vertices.reserve(static_cast<size_t>(steps) + 3);
    for (int t = 0; t < steps; ++t)
        vertices.push_back(SlerpPoint(omega, t * omega / steps, a, b) * (radius / pair.radius));
    vertices.push_back(SlerpPoint(omega, omega, a, b));
    vertices.push_back(b);
    return vertices;
}
