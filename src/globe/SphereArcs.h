// SphereArcs: great-circle geometry shared by the globe's layers: destination points, circles, arcs, slerp and central angles.
#pragma once
#include <vector>

#include "globe/GlobePoint.h"
#include "globe/SphereGeometry.h"

// Scaling and subdivision of a circle or arc: the reference radius and the segment
// length, both in kilometres.
struct SegmentPair
{
    double radius = 0;
    double length = 0;
};

// The great-circle destination from a start (degrees) after the distance along the
// bearing (radians, 0 north, clockwise), on a sphere of the radius. The longitude is
// not wrapped into -180 .. 180.
LatLon DestinationPoint(double distance, double bearing, double sphereRadius, double latitude, double longitude);

// A turned towards B by theta, on the great circle through them; omega is the angle
// between A and B. Equal or opposite points (no great circle) give A.
GlobePoint SlerpPoint(double omega, double theta, const GlobePoint& a, const GlobePoint& b);

// The angle in radians between two directions from the centre; the cosine is held
// within -1 .. 1, so equal points give 0, never a number that is not one.
double AngleBetweenPoints(const GlobePoint& a, const GlobePoint& b);

// The central angle between two positions, in radians, single precision.
float AngleBetween(const LatLon& first, const LatLon& second);

// The line strip of a circle of the distance around the centre, lifted by the lift
// (km); 10 x distance / segment length steps. A distance of 0 gives the first vertex
// only; a count that is negative or not a number gives none.
std::vector<GlobePoint> CircleOnSphereVertices(double distance, double lift, const LatLon& centre,
                                               const SegmentPair& pair);

// The line strip of the great-circle arc from the first to the second position at the
// radius: the two end points when the segment length covers the arc, else a vertex
// every segment length (scaled by radius / reference radius), the end point by slerp
// and the end point itself.
std::vector<GlobePoint> GreatCircleVertices(double radius, const LatLon& first, const LatLon& second,
                                            const SegmentPair& pair);
