// The camera: zoom and pan steps with their limits, the look-at every frame gives, and pan drags.
#include <gtest/gtest.h>

#include <cmath>

#include "globe/CameraLookAt.h"
#include "globe/GlobeCamera.h"
#include "globe/PanDrag.h"
#include "globe/SphereArcs.h"
#include "globe/SphereGeometry.h"

namespace
{

GlobeCamera DefaultCamera()
{
    return GlobeCamera(0, 0, 20000, 6371, 30000);
}

// Degrees between the view direction and a direction.
double DegreesBetween(const GlobePoint& a, const GlobePoint& b)
{
    return AngleBetweenPoints(a, b) * 180 / M_PI;
}

GlobePoint ViewDirection(const CameraLookAt& view)
{
    return view.target - view.eye;
}

} // namespace

TEST(GlobeCameraTest, PageKeysZoomByATenthOfTheHeightWithinTheLimits)
{
    GlobeCamera camera = DefaultCamera();
    camera.ZoomCamera(-100); // Page Up down
    EXPECT_NEAR(camera.m_distance, 18637.1, 0.01);
    camera.ZoomCamera(-100); // and up again
    EXPECT_NEAR(camera.m_distance, 17410.49, 0.01);

    camera.m_distance = 6372;
    camera.ZoomCamera(-100);
    EXPECT_DOUBLE_EQ(camera.m_distance, 6372.5);
    camera.m_distance = 29999;
    camera.ZoomCamera(100);
    EXPECT_DOUBLE_EQ(camera.m_distance, 30000);
}

TEST(GlobeCameraTest, WheelOf120TakesTwelvePercentOffTheHeight)
{
    GlobeCamera camera = DefaultCamera();
    const double before = camera.Height();
    camera.ZoomCamera(-120);
    EXPECT_NEAR(camera.Height(), before * 0.88, 0.01);
}

TEST(GlobeCameraTest, ArrowKeysPanAndStopAtThePoles)
{
    GlobeCamera camera = DefaultCamera();
    const double step = camera.Height() / 800;
    camera.PanCamera(50, 0); // left arrow
    EXPECT_NEAR(camera.m_longitude, -step, 1e-9);
    camera.PanCamera(-50, 0); // right arrow
    camera.PanCamera(0, 50);  // up arrow
    EXPECT_NEAR(camera.m_longitude, 0, 1e-9);
    EXPECT_NEAR(camera.m_latitude, step, 1e-9);

    camera.m_latitude = 89.99;
    camera.PanCamera(0, 50);
    EXPECT_EQ(camera.m_latitude, 90);
    camera.m_latitude = -89.99;
    camera.PanCamera(0, -50);
    EXPECT_EQ(camera.m_latitude, -89.9);
}

TEST(GlobeCameraTest, PitchIsKeptShortOfVertical)
{
    EXPECT_EQ(ClampPitch(90), 89.999f);
    EXPECT_EQ(ClampPitch(95), 89.999f);
    EXPECT_EQ(ClampPitch(-100), -89.999f);
    EXPECT_EQ(ClampPitch(30), 30.0f);
}

TEST(GlobeCameraTest, LookingDownShowsTheCameraPositionWithNorthUp)
{
    for (const LatLon& p : {LatLon{51.5, -0.1, 0}, LatLon{-33.9, 151.2, 0}, LatLon{0, 0, 0}})
    {
        GlobeCamera camera = DefaultCamera();
        camera.m_latitude = p.latitude;
        camera.m_longitude = p.longitude;
        const CameraLookAt view = MakeCameraLookAt(camera, ClampPitch(90), 0, 6371);
        EXPECT_NEAR(view.eye.Length(), 20000, 1e-6);
        // Straight down at the position under the camera.
        EXPECT_LT(DegreesBetween(ViewDirection(view), view.eye * -1.0), 0.01);
        // The up vector is the local vertical; the screen's up then leans north.
        EXPECT_LT(DegreesBetween(view.up, view.eye), 0.01);
        const GlobePoint north =
            GetSpherePoint(6371, p.latitude + 1, p.longitude) - GetSpherePoint(6371, p.latitude, p.longitude);
        const GlobePoint lean = ViewDirection(view) / ViewDirection(view).Length() + view.eye / view.eye.Length();
        EXPECT_LT(DegreesBetween(lean, north), 1.0);
    }
}

TEST(GlobeCameraTest, HeadingAndPitchTurnTheView)
{
    GlobeCamera camera = DefaultCamera(); // over latitude 0, longitude 0
    // Pitch 0 looks at the horizon: heading 0 north (-z), heading 90 east (+x).
    EXPECT_LT(DegreesBetween(ViewDirection(MakeCameraLookAt(camera, 0, 0, 6371)), GlobePoint{0, 0, -1}), 0.01);
    EXPECT_LT(DegreesBetween(ViewDirection(MakeCameraLookAt(camera, 0, 90, 6371)), GlobePoint{1, 0, 0}), 0.01);
}

TEST(GlobeCameraTest, NoNumberThatIsNotOneAtThePolesOrTheCentre)
{
    for (double latitude : {90.0, -90.0})
    {
        GlobeCamera camera = DefaultCamera();
        camera.m_latitude = latitude;
        camera.m_longitude = 30;
        const CameraLookAt view = MakeCameraLookAt(camera, ClampPitch(90), 0, 6371);
        EXPECT_TRUE(view.eye.IsFinite() && view.target.IsFinite() && view.up.IsFinite()) << latitude;
        // Over the pole it looks as it does just short of it.
        camera.m_latitude = latitude > 0 ? 89.9999 : -89.9999;
        const CameraLookAt near = MakeCameraLookAt(camera, ClampPitch(90), 0, 6371);
        EXPECT_LT(DegreesBetween(ViewDirection(view), ViewDirection(near)), 0.01);
        EXPECT_LT(DegreesBetween(view.up, near.up), 0.01);
    }
    GlobeCamera atCentre(10, 20, 0, 6371, 30000); // a stored distance of 0
    const CameraLookAt view = MakeCameraLookAt(atCentre, 45, 0, 6371);
    EXPECT_TRUE(view.eye.IsFinite() && view.target.IsFinite() && view.up.IsFinite());

    GlobeCamera camera = DefaultCamera();
    camera.PanCamera(std::nanf(""), 0);
    EXPECT_EQ(camera.m_longitude, 0);
    camera.ZoomCamera(std::nanf(""));
    EXPECT_EQ(camera.m_distance, 20000);
}

TEST(GlobeCameraTest, PanDragMovesByTheDifferenceAndStopsOffTheGlobe)
{
    const auto moved = PanDragTarget(50, 10, LatLon{52, 12, 0}, LatLon{51, 14, 0});
    ASSERT_TRUE(moved);
    EXPECT_DOUBLE_EQ(moved->latitude, 51);
    EXPECT_DOUBLE_EQ(moved->longitude, 8);

    EXPECT_FALSE(PanDragTarget(84, 0, LatLon{2, 0, 0}, LatLon{1, 0, 0}));           // would pass 85
    EXPECT_FALSE(PanDragTarget(-84, 0, LatLon{0, 0, 0}, LatLon{1, 0, 0}));          // would pass -85
    EXPECT_FALSE(PanDragTarget(0, 0, LatLon{std::nan(""), 0, 0}, LatLon{1, 0, 0})); // over the sky
    // The mouse on the pole: a latitude, but no longitude.
    EXPECT_FALSE(PanDragTarget(0, 0, LatLon{1, std::nan(""), 0}, LatLon{1, 0, 0}));
}
