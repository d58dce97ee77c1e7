// Sphere points, positions back from points, turning about an axis, and the great-circle arcs, circles and angles.
#include <gtest/gtest.h>

#include <cmath>

#include "globe/SphereArcs.h"
#include "globe/SphereGeometry.h"
#include "support/TestLog.h"

namespace
{

void ExpectNear(const GlobePoint& p, double x, double y, double z, double tolerance = 1e-6)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

bool AllFinite(const std::vector<GlobePoint>& points)
{
    for (const GlobePoint& p : points)
        if (!p.IsFinite())
            return false;
    return true;
}

} // namespace

TEST(SphereGeometryTest, AxesAndPoles)
{
    ExpectNear(GetSpherePoint(6371, 0, 0), 0, 6371, 0);
    ExpectNear(GetSpherePoint(6371, 0, 90), 6371, 0, 0);
    ExpectNear(GetSpherePoint(6371, 90, 0), 0, 0, -6371); // north pole on -z
    ExpectNear(GetSpherePoint(6371, -90, 0), 0, 0, 6371); // south pole on +z
}

TEST(SphereGeometryTest, PositionsComeBackFromTheirPoints)
{
    struct Case
    {
        double latitude, longitude;
    };
    for (const Case c : {Case{51.5, -0.1}, Case{-33.9, 151.2}, Case{10, -120}, Case{-60, -170}, Case{0, 179.5}})
    {
        const LatLon back = GetSphereLatLon(6371, GetSpherePoint(6371, c.latitude, c.longitude));
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9) << c.latitude << "," << c.longitude;
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9) << c.latitude << "," << c.longitude;
    }
    // y < 0 and x < 0: a longitude of the south-west quarter.
    const double west = GetSphereLatLon(6371, GlobePoint{-100, -100, 0}).longitude;
    EXPECT_GT(west, -180);
    EXPECT_LT(west, -90);
}

TEST(SphereGeometryTest, PointsOffTheGlobeAndBadPositionsAreTold)
{
    // A point of the star box, beyond the globe's z range, has no latitude.
    EXPECT_TRUE(std::isnan(GetSphereLatLon(6371, GlobePoint{0, 0, 900000}).latitude));

    LogCapture log;
    ExpectNear(GetSpherePoint(6371, std::nan(""), 0), 0, 0, 0);
    EXPECT_TRUE(log.Contains("GetSpherePoint Error"));
}

TEST(SphereGeometryTest, RotateAboutAxisIsRightHanded)
{
    ExpectNear(RotateAboutAxis(GlobePoint{1, 0, 0}, GlobePoint{0, 0, 1}, M_PI / 2), 0, 1, 0);
    ExpectNear(RotateAboutAxis(GlobePoint{0, 1, 0}, GlobePoint{1, 0, 0}, M_PI / 2), 0, 0, 1);
}

TEST(SphereArcsTest, AngleBetweenPositions)
{
    EXPECT_NEAR(AngleBetween(LatLon{51, 0, 0}, LatLon{52, 0, 0}), 0.017453, 1e-6);
    // Identical positions: the cosine's rounding must not give a number that is not one.
    for (const LatLon& p : {LatLon{51.5, -0.1, 0}, LatLon{37.77, -122.42, 0}, LatLon{-12.3, 45.6, 0}})
    {
        EXPECT_NEAR(AngleBetween(p, p), 0.0f, 1e-6);
        EXPECT_FALSE(std::isnan(AngleBetweenPoints(GetSpherePoint(6371, p.latitude, p.longitude),
                                                   GetSpherePoint(6371.0000001, p.latitude, p.longitude))));
    }
}

TEST(SphereArcsTest, GreatCircleVertices)
{
    const SegmentPair every100km{6371, 100};
    // Short arc: one straight segment.
    const auto straight = GreatCircleVertices(6371, LatLon{51, 0, 0}, LatLon{51.5, 0, 0}, every100km);
    ASSERT_EQ(straight.size(), 2u);
    ExpectNear(straight[1], GetSpherePoint(6371, 51.5, 0).x, GetSpherePoint(6371, 51.5, 0).y,
               GetSpherePoint(6371, 51.5, 0).z);

    // Ten degrees along the equator, 1111.95 km: vertices at 0 .. 11 steps, the slerped end and the end.
    const auto arc = GreatCircleVertices(6371, LatLon{0, 0, 0}, LatLon{0, 10, 0}, every100km);
    ASSERT_EQ(arc.size(), 14u);
    for (const GlobePoint& p : arc)
        EXPECT_NEAR(p.Length(), 6371, 1e-6);
    EXPECT_NEAR(GetSphereLatLon(6371, arc[5]).longitude, 5 * 10 / (1111.949 / 100), 1e-3);
    // The outlines' pair scales the subdivided vertices from the radius to the outline radius.
    const auto lifted = GreatCircleVertices(6372, LatLon{0, 0, 0}, LatLon{0, 10, 0}, SegmentPair{6372, 100});
    EXPECT_NEAR(lifted[3].Length(), 6372, 1e-6);

    // Identical points and degenerate segment lengths draw a finite segment.
    const LatLon p{48.1, 11.6, 0};
    EXPECT_EQ(GreatCircleVertices(6371, p, p, every100km).size(), 2u);
    EXPECT_TRUE(AllFinite(GreatCircleVertices(6371, p, p, SegmentPair{6371, 0})));
    const auto zeroSegment = GreatCircleVertices(6371, LatLon{0, 0, 0}, LatLon{0, 1, 0}, SegmentPair{6371, 0});
    EXPECT_TRUE(AllFinite(zeroSegment));
    EXPECT_LE(zeroSegment.size(), 100002u);
}

TEST(SphereArcsTest, CirclesOnTheSphere)
{
    // A range ring: 50 nm is 92.6 km, and its pair (R, range / 10) gives 186 vertices.
    const double km = 50 / 0.539956803;
    const auto ring = CircleOnSphereVertices(km, 0, LatLon{51.5, -0.1, 0}, SegmentPair{6371, 5});
    ASSERT_EQ(ring.size(), 186u);
    for (const GlobePoint& p : ring)
        EXPECT_NEAR(AngleBetweenPoints(p, GetSpherePoint(6371, 51.5, -0.1)) * 6371, 92.6, 0.01);
    // The first vertex lies due north of the centre.
    EXPECT_NEAR(GetSphereLatLon(6371, ring[0]).longitude, -0.1, 1e-9);
    EXPECT_GT(GetSphereLatLon(6371, ring[0]).latitude, 51.5);

    // A lift scales the points outwards.
    const auto lifted = CircleOnSphereVertices(km, 10, LatLon{0, 0, 0}, SegmentPair{6371, 5});
    EXPECT_NEAR(lifted[0].Length(), 6381, 1e-6);

    // Distance 0: only the first vertex, at the centre; a negative distance: nothing.
    const auto dot = CircleOnSphereVertices(0, 0, LatLon{10, 20, 0}, SegmentPair{6371, 5});
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_TRUE(dot[0].IsFinite());
    EXPECT_NEAR(dot[0].x, GetSpherePoint(6371, 10, 20).x, 1e-6);
    EXPECT_TRUE(CircleOnSphereVertices(-5, 0, LatLon{10, 20, 0}, SegmentPair{6371, 5}).empty());
}

TEST(SphereArcsTest, DestinationPointsAndSlerp)
{
    // One degree north.
    const LatLon north = DestinationPoint(111.19492664, 0, 6371, 51, 0);
    EXPECT_NEAR(north.latitude, 52, 1e-6);
    EXPECT_NEAR(north.longitude, 0, 1e-9);
    // East of longitude 179.9 the longitude is not wrapped.
    const LatLon east = DestinationPoint(100, M_PI / 2, 6371, 0, 179.9);
    EXPECT_GT(east.longitude, 180);
    EXPECT_NEAR(GetSphereLatLon(6371, GetSpherePoint(6371, east.latitude, east.longitude)).longitude,
                east.longitude - 360, 1e-6);

    const GlobePoint a = GetSpherePoint(6371, 0, 0);
    const GlobePoint b = GetSpherePoint(6371, 0, 90);
    ExpectNear(SlerpPoint(M_PI / 2, M_PI / 4, a, b), 6371 * std::sqrt(0.5), 6371 * std::sqrt(0.5), 0, 1e-6);
    // Equal points have no great circle: A stays A.
    ExpectNear(SlerpPoint(0, 0, a, a), a.x, a.y, a.z);
}
