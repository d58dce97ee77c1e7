// SphereGeometry: points of the sphere from latitude and longitude and back, and turning a point about an axis.
#pragma once
#include "globe/GlobePoint.h"

// A position in degrees; the third coordinate is carried along and never used.
struct LatLon
{
    double latitude = 0;
    double longitude = 0;
    double third = 0;
};

// The model point at the radius over the position. A result whose length misses the
// radius by more than 10 (a latitude or longitude that is not a number) logs
// "GetSpherePoint Error" and is the origin.
GlobePoint GetSpherePoint(double radius, double latitude, double longitude);

// The position of a model point, measured against the given radius (not the point's
// own length): a point whose z lies outside -radius .. radius has a latitude that is
// not a number, which is how callers tell a point off the globe.
LatLon GetSphereLatLon(double radius, const GlobePoint& point);

// The point turned by the angle (radians, right-handed) about a unit axis; point and
// axis are first rounded to single precision.
GlobePoint RotateAboutAxis(const GlobePoint& point, const GlobePoint& axis, double angle);
