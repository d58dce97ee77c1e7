// Tests of the outlines' vertex array and its pieces, and of the view culling that leaves out the pieces that cannot show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "globe/CameraLookAt.h"
#include "globe/GlobeCamera.h"
#include "globe/OutlineGeometry.h"
#include "globe/ScreenTransform.h"
#include "globe/SphereGeometry.h"
#include "globe/ViewCulling.h"

namespace
{

constexpr double kRadius = 6371.0;

// The matrices a frame of the view loads: the perspective of an 800 x 600 view and
// the camera's look-at, column by column.
struct ViewMatrices
{
    double modelview[16];
    double projection[16];
    int viewport[4] = {0, 0, 800, 600};
    GlobePoint eye;
};

ViewMatrices MatricesFor(double latitude, double longitude, double distance, float pitch = 90.0f)
{
    ViewMatrices m{};
    const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const double aspect = 800.0 / 600.0;
    const double n = 0.6;
    const double fa = 4000000.0;
    const double projection[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (n - fa), -1,
                                   0,          0, 2 * fa * n / (n - fa), 0};
    std::copy(projection, projection + 16, m.projection);

    GlobeCamera camera(latitude, longitude, distance, kRadius, 30000);
    const CameraLookAt look = MakeCameraLookAt(camera, ClampPitch(pitch), 0.0f, kRadius);
    m.eye = look.eye;
    // As gluLookAt builds it.
    GlobePoint forward = look.target - look.eye;
    forward = forward / forward.Length();
    GlobePoint side = forward.Cross(look.up);
    side = side / side.Length();
    const GlobePoint up = side.Cross(forward);
    const double rotation[16] = {side.x, up.x, -forward.x, 0, side.y, up.y, -forward.y, 0,
                                 side.z, up.z, -forward.z, 0, 0,      0,    0,          1};
    std::copy(rotation, rotation + 16, m.modelview);
    m.modelview[12] = -(side.Dot(look.eye));
    m.modelview[13] = -(up.Dot(look.eye));
    m.modelview[14] = forward.Dot(look.eye);
    return m;
}

// Whether a point can be seen at all: in front of the eye, inside the viewport and
// not behind the true sphere.
bool TrulyVisible(const ViewMatrices& m, const GlobePoint& p)
{
    const ScreenTransform screen = ScreenTransform::FromMatrices(m.modelview, m.projection, m.viewport);
    double x = 0;
    double y = 0;
    if (!screen.Project(p, x, y) || x < 0 || x > 800 || y < 0 || y > 600)
        return false;
    const GlobePoint& eye = m.eye;
    // The sight line from the eye to the point misses the sphere before the point.
    const GlobePoint d = p - eye;
    const double t = std::clamp(-eye.Dot(d) / d.Dot(d), 0.0, 1.0);
    return (eye + d * t).Length() >= kRadius - 1e-6 || t >= 1.0;
}

GeometryBounds PointBounds(const GlobePoint& p)
{
    return BoundsOfPoints(&p, 1);
}

} // namespace

TEST(OutlineGeometryTest, PiecesShareTheirEndsAndNeighboursThatShowDrawAsOneRun)
{
    std::vector<OutlineStrip> strips(3);
    strips[0].outline = 0;
    for (int i = 0; i < 150; ++i)
        strips[0].vertices.push_back(GetSpherePoint(kRadius + 1, 0, i * 0.05));
    strips[1].outline = 0;
    strips[1].vertices = {GetSpherePoint(kRadius + 1, 1, 0), GetSpherePoint(kRadius + 1, 1, 1)};
    strips[2].outline = 1;
    strips[2].vertices = {GetSpherePoint(kRadius + 1, 2, 0), GetSpherePoint(kRadius + 1, 2, 1),
                          GetSpherePoint(kRadius + 1, 2, 2)};
    const OutlineGeometry geometry = BuildOutlineGeometry(strips, 64);

    ASSERT_EQ(geometry.vertices.size(), (150u + 2 + 3) * 3);
    EXPECT_FLOAT_EQ(geometry.vertices[3 * 151 + 2], static_cast<float>(strips[1].vertices[1].z));
    struct Expected
    {
        size_t outline;
        uint32_t first;
        uint32_t count;
    };
    const Expected expected[] = {{0, 0, 64}, {0, 63, 64}, {0, 126, 24}, {0, 150, 2}, {1, 152, 3}};
    ASSERT_EQ(geometry.pieces.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(geometry.pieces[i].outline, expected[i].outline) << i;
        EXPECT_EQ(geometry.pieces[i].first, expected[i].first) << i;
        EXPECT_EQ(geometry.pieces[i].count, expected[i].count) << i;
    }

    // All in view: the long strip is one run again; the other strips keep theirs.
    const ViewMatrices wide = MatricesFor(0, 3, 20000);
    std::vector<OutlineRun> runs;
    VisibleOutlineRuns(geometry, ViewCulling(wide.modelview, wide.projection, kRadius, true), runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[0].count, 150);
    EXPECT_EQ(runs[1].first, 150);
    EXPECT_EQ(runs[1].count, 2);
    EXPECT_EQ(runs[2].outline, 1u);
    EXPECT_EQ(runs[2].count, 3);

    // Close over the strip's east end: its western pieces lie outside the view, and
    // what is left starts at a piece's first vertex.
    const ViewMatrices close = MatricesFor(0, 7.4, kRadius + 300);
    VisibleOutlineRuns(geometry, ViewCulling(close.modelview, close.projection, kRadius, true), runs);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].first, 63);
    EXPECT_EQ(runs[0].count, 87);
}

// Whatever can be seen is never left out, at any height and pitch; much of what
// cannot be seen is.
TEST(ViewCullingTest, NothingVisibleIsLeftOutAndMuchThatIsHiddenIs)
{
    struct Case
    {
        double latitude, longitude, distance;
        float pitch;
        bool globeHides;
        double leftOutAtLeast; // share of the sampled points
    };
    const Case cases[] = {
        {0, 0, 20000, 90, true, 0.6},        // the whole disc in view: the far side goes
        {51.5, -0.5, 6971, 90, true, 0.95},  // 600 km up: a small patch shows
        {51.5, -0.5, 6471, 30, true, 0.9},   // low, looking at the horizon
        {-60, 170, 30000, 90, true, 0.45},   // from the farthest
        {0, 0, 20000, 90, false, 0.0},       // no closed globe: the far side may show
    };
    for (const Case& c : cases)
    {
        const ViewMatrices m = MatricesFor(c.latitude, c.longitude, c.distance, c.pitch);
        const ViewCulling culling(m.modelview, m.projection, kRadius, c.globeHides);
        EXPECT_LT((culling.Eye() - m.eye).Length(), 1e-6);
        int sampled = 0;
        int leftOut = 0;
        for (double lat = -89; lat <= 89; lat += 2)
            for (double lon = -179; lon <= 179; lon += 2)
                for (double lift : {0.0, 1.0, 12.0})
                {
                    const GlobePoint p = GetSpherePoint(kRadius + lift, lat, lon);
                    const bool mayShow = culling.MayShow(PointBounds(p));
                    ++sampled;
                    leftOut += !mayShow;
                    if (c.globeHides)
                        EXPECT_TRUE(mayShow || !TrulyVisible(m, p))
                            << "camera " << c.latitude << ", " << c.longitude << " at " << c.distance << ": point "
                            << lat << ", " << lon << " + " << lift;
                    else if (!mayShow)
                    {
                        // Without a globe only the view's edges count.
                        const ScreenTransform screen =
                            ScreenTransform::FromMatrices(m.modelview, m.projection, m.viewport);
                        double x = 0;
                        double y = 0;
                        EXPECT_FALSE(screen.Project(p, x, y) && x >= 0 && x <= 800 && y >= 0 && y <= 600);
                    }
                }
        EXPECT_GE(leftOut, c.leftOutAtLeast * sampled)
            << "camera " << c.latitude << ", " << c.longitude << " at " << c.distance;
    }
}

TEST(ViewCullingTest, APieceShowsWhenAnyOfItsPointsCould)
{
    // A piece reaching from the far side round to a point in view is kept; the same
    // piece without that point is not.
    const ViewMatrices m = MatricesFor(0, 0, 20000);
    const ViewCulling culling(m.modelview, m.projection, kRadius, true);
    std::vector<GlobePoint> piece;
    for (double lon = 170; lon >= 60; lon -= 10)
        piece.push_back(GetSpherePoint(kRadius + 1, 0, lon));
    EXPECT_TRUE(culling.MayShow(BoundsOfPoints(piece.data(), piece.size())));
    piece.pop_back(); // 60 E was the one in sight
    piece.pop_back(); // 70 E lies just past the horizon, within the margin
    piece.pop_back(); // 80 E as well
    EXPECT_FALSE(culling.MayShow(BoundsOfPoints(piece.data(), piece.size())));
    // No points: nothing to go by, shown.
    EXPECT_TRUE(culling.MayShow(BoundsOfPoints(nullptr, 0)));
}

// The star box may be left out only where the globe covers every pixel of the view.
TEST(ViewCullingTest, TheGlobeFillsTheViewOnlyWhenEverySightLineMeetsIt)
{
    struct Case
    {
        const char* what;
        double distance;
        float pitch;
        bool closed;
        bool fills;
    };
    const Case cases[] = {
        {"600 km up, looking down", kRadius + 600, 90, true, true},
        {"6000 km up: the disc's edge shows", kRadius + 6000, 90, true, false},
        {"20000 km from the centre", 20000, 90, true, false},
        {"low, looking along the ground at the horizon", kRadius + 10, 0, true, false},
        {"a globe with holes", kRadius + 600, 90, false, false},
    };
    for (const Case& c : cases)
    {
        const ViewMatrices m = MatricesFor(51.5, -0.5, c.distance, c.pitch);
        EXPECT_EQ(ViewCulling(m.modelview, m.projection, kRadius, c.closed).GlobeFillsView(), c.fills) << c.what;
        if (!c.fills || !c.closed)
            continue;
        // The globe's rim (its horizon seen from the eye) lies outside the view all round.
        const ScreenTransform screen = ScreenTransform::FromMatrices(m.modelview, m.projection, m.viewport);
        const GlobePoint up = m.eye / m.eye.Length();
        GlobePoint a = up.Cross(GlobePoint{0, 0, 1});
        a = a / a.Length();
        const GlobePoint b = up.Cross(a);
        const double rim = std::acos(kRadius / m.eye.Length());
        for (int k = 0; k < 360; ++k)
        {
            const double t = k * M_PI / 180.0;
            const GlobePoint p =
                (up * std::cos(rim) + (a * std::cos(t) + b * std::sin(t)) * std::sin(rim)) * kRadius;
            double x = 0;
            double y = 0;
            if (screen.Project(p, x, y))
            {
                EXPECT_FALSE(x >= 0 && x <= 800 && y >= 0 && y <= 600) << c.what << " rim point " << k;
            }
        }
    }
}
