// SphereGeometry: points of the sphere from latitude and longitude and back, and turning a point about an axis.
#include "globe/SphereGeometry.h"

#include <cmath>

#include "log/ProgramLog.h"

// Converts between degrees and model points whose z axis runs through the poles, and turns points
// about an axis. Latitude -90 lies at +z and 90 at -z, while longitude 0 points along +y and 90
// along +x. GetSphereLatLon undoes this same layout, so the two must change together.
GlobePoint GetSpherePoint(double radius, double latitude, double longitude)
{
    const double theta = (latitude + 90.0) * M_PI / 180.0;
    const double lambda = longitude * M_PI / 180.0;
    const GlobePoint point{radius * std::sin(theta) * std::sin(lambda), radius * std::sin(theta) * std::cos(lambda),
                           radius * std::cos(theta)};
    // Written so that a length that is not a number fails the test too.
    if (!(std::fabs(point.Length() - radius) <= 10.0))
    {
        LogMessage("GetSpherePoint Error");
        return GlobePoint{};
    }
    return point;
}

LatLon GetSphereLatLon(double radius, const GlobePoint& point)
{
    // atan only covers -90 .. 90 degrees, so points with negative y need half a turn added. For x
    // = y = -1 it gives 45, then 225, and the full turn taken off leaves -135.
    double longitude = std::atan(point.x / point.y);
    if (point.y < 0)
    {
        longitude += M_PI;
        if (point.x < 0)
            longitude -= 2 * M_PI;
    }
    LatLon result;
    result.latitude = std::acos(point.z / radius) * 180.0 / M_PI - 90.0;
    result.longitude = longitude * 180.0 / M_PI;
    return result;
}

GlobePoint RotateAboutAxis(const GlobePoint& point, const GlobePoint& axis, double angle)
{
    const double px = static_cast<float>(point.x);
    const double py = static_cast<float>(point.y);
    const double pz = static_cast<float>(point.z);
    const double ax = static_cast<float>(axis.x);
    const double ay = static_cast<float>(axis.y);
    const double az = static_cast<float>(axis.z);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dot = ax * px + ay * py + az * pz;
    // The part of the point across the axis is scaled by the cosine, the part along it is kept,
    // and the cross product of axis and point is scaled by the sine. With the axis along +z, a
    // quarter turn takes (1, 0, 0) to (0, 1, 0).
    return GlobePoint{((ay * ay + az * az) * px - ax * (ay * py + az * pz)) * c + ax * dot + (ay * pz - az * py) * s,
                      ((ax * ax + az * az) * py - ay * (ax * px + az * pz)) * c + ay * dot + (az * px - ax * pz) * s,
                      ((ax * ax + ay * ay) * pz - az * (ax * px + ay * py)) * c + az * dot + (ax * py - ay * px) * s};
}
