// The aircraft layer's rules without a display: marker shapes and their direction, each aircraft's colours, heights and parts, and the trail strip.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/MarkerGeometry.h"
#include "globe/ScreenTransform.h"
#include "globe/SphereGeometry.h"
#include "globe/TrailStrip.h"
#include "globe/TrailStripCache.h"
#include "support/TestAircraft.h"

namespace
{

constexpr double kRadius = 6371.0;
constexpr int64_t kNow = 1700000000;

// Local east and north at a position, straight from the position's angles.
GlobePoint EastAt(double longitude)
{
    const double l = longitude * M_PI / 180.0;
    return GlobePoint{std::cos(l), -std::sin(l), 0};
}
GlobePoint NorthAt(double latitude, double longitude)
{
    const double phi = latitude * M_PI / 180.0;
    const double l = longitude * M_PI / 180.0;
    return GlobePoint{-std::sin(phi) * std::sin(l), -std::sin(phi) * std::cos(l), -std::cos(phi)};
}

MarkerPose PoseAt(double latitude, double longitude, double track, double eyeDistance = 15000)
{
    MarkerPose pose;
    pose.position = GetSpherePoint(kRadius + 10, latitude, longitude);
    pose.radialReference = pose.position * 100.0;
    pose.track = track;
    pose.eye = GetSpherePoint(eyeDistance, 40, 20);
    return pose;
}

// The compass bearing (degrees, 0 north, 90 east) of a direction in the tangent plane.
double BearingOf(const GlobePoint& d, double latitude, double longitude)
{
    const double bearing = std::atan2(d.Dot(EastAt(longitude)), d.Dot(NorthAt(latitude, longitude))) * 180.0 / M_PI;
    return bearing < 0 ? bearing + 360 : bearing;
}

double AngleDifference(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

} // namespace

TEST(MarkerGeometryTest, DirectionalMarkersPointAlongTheTrackAtEveryPosition)
{
    // The reference direction must not turn with the longitude nor vanish at 0/0 and
    // 0/180: a northbound aircraft points north everywhere, 90 east included.
    const double positions[][2] = {
        {0, 0},         {0, 180},   {0, -180},     {0, 90},       {0, -90},   {51.5, -0.1},
        {-33.9, 151.2}, {89.9, 30}, {-89.9, -150}, {45, 179.999}, {-10, -45},
    };
    for (const auto& at : positions)
    {
        for (double track : {0.0, 45.0, 90.0, 180.0, 271.5})
        {
            SCOPED_TRACE(testing::Message() << at[0] << "/" << at[1] << " track " << track);
            const MarkerPose pose = PoseAt(at[0], at[1], track);
            const double scale = (pose.position - pose.eye).Length() / 90.0;
            const GlobePoint up = pose.position / pose.position.Length();

            // The stick aircraft's nose, its third stroke.
            const MarkerShape stick = BuildMarkerShape(kMarkerStickAircraft, pose);
            ASSERT_EQ(stick.kind, MarkerKind::Lines);
            ASSERT_EQ(stick.segments.size(), 6u);
            const GlobePoint nose = stick.segments[2].to;
            EXPECT_NEAR(nose.Length(), 0.5 * scale, 1e-3 * scale);
            EXPECT_NEAR(nose.Dot(up), 0.0, 1e-3 * scale); // in the tangent plane
            EXPECT_LT(AngleDifference(BearingOf(nose, at[0], at[1]), track), 0.01);

            // The arrows' barbs trail behind their tip at the position.
            for (int32_t type : {kMarkerArrow, kMarkerSimpleArrow, kMarkerColouredArrow})
            {
                const MarkerShape arrow = BuildMarkerShape(type, pose);
                ASSERT_GE(arrow.segments.size(), 2u);
                const GlobePoint back = arrow.segments[0].to + arrow.segments[1].to;
                EXPECT_LT(AngleDifference(BearingOf(back, at[0], at[1]), track + 180), 0.01) << type;
                EXPECT_NEAR(arrow.segments[0].to.Length(), scale, 1e-3 * scale) << type;
            }
        }
    }
}

TEST(MarkerGeometryTest, ShapesOfEachTypeAndTheirScale)
{
    const MarkerPose pose = PoseAt(20, 30, 0);
    const double scale = (pose.position - pose.eye).Length() / 90.0;

    const MarkerShape arrow = BuildMarkerShape(kMarkerArrow, pose);
    ASSERT_EQ(arrow.segments.size(), 4u);
    // A notched head: the barbs' ends join at half the length on the tail's line.
    EXPECT_NEAR((arrow.segments[2].from - arrow.segments[0].to).Length(), 0, 1e-6);
    EXPECT_NEAR((arrow.segments[2].to - arrow.segments[3].to).Length(), 0, 1e-6);
    EXPECT_NEAR(arrow.segments[2].to.Length(), 0.5 * scale, 1e-3 * scale);

    const MarkerShape coloured = BuildMarkerShape(kMarkerColouredArrow, pose);
    ASSERT_EQ(coloured.segments.size(), 2u);
    EXPECT_TRUE(coloured.segments[0].ownColour && coloured.segments[1].ownColour);
    EXPECT_EQ(coloured.segments[0].red, 1.0f);
    EXPECT_EQ(coloured.segments[0].green, 0.0f);
    EXPECT_EQ(coloured.segments[1].green, 1.0f);
    EXPECT_EQ(coloured.segments[1].red, 0.0f);
    // Red on the left: looking along the track (north), the red wing lies to the west.
    EXPECT_LT(coloured.segments[0].to.Dot(EastAt(30)), 0);
    EXPECT_GT(coloured.segments[1].to.Dot(EastAt(30)), 0);

    const MarkerShape stick = BuildMarkerShape(kMarkerStickAircraft, pose);
    EXPECT_NEAR(stick.segments[3].to.Length(), 1.2 * scale, 1e-3 * scale);          // body
    EXPECT_NEAR((stick.segments[4].from - stick.segments[3].to).Length(), 0, 1e-6); // tail on the body
    for (const MarkerSegment& s : stick.segments)
        EXPECT_FALSE(s.ownColour);

    // A camera twice as far makes the drawing about twice as big.
    const MarkerShape far = BuildMarkerShape(kMarkerSimpleArrow, PoseAt(20, 30, 0, 29000));
    EXPECT_GT(far.segments[0].to.Length(), 1.5 * BuildMarkerShape(kMarkerSimpleArrow, pose).segments[0].to.Length());

    EXPECT_EQ(BuildMarkerShape(kMarkerPoint, pose).kind, MarkerKind::Point);
    EXPECT_EQ(BuildMarkerShape(kMarkerCube, pose).kind, MarkerKind::Cube);
    for (int32_t type : {5, 7, -1, 1000})
        EXPECT_EQ(BuildMarkerShape(type, pose).kind, MarkerKind::Nothing) << type;
    MarkerPose centre = pose;
    centre.radialReference = GlobePoint{};
    EXPECT_EQ(BuildMarkerShape(kMarkerArrow, centre).kind, MarkerKind::Nothing);
    EXPECT_EQ(BuildMarkerShape(kMarkerPoint, centre).kind, MarkerKind::Point);
}

namespace
{

GlobeAircraftSettings DrawSettings()
{
    GlobeAircraftSettings s;
    s.adsbColours = {ConfigColour(0, 255, 0), ConfigColour(0, 0, 255), ConfigColour(255, 0, 0)};
    s.oldColours = {ConfigColour(10, 10, 10), ConfigColour(20, 20, 20), ConfigColour(30, 30, 30)};
    s.selectedColours = {ConfigColour(250, 250, 250), ConfigColour(240, 240, 240), ConfigColour(230, 230, 230)};
    s.hideTimeout = 60;
    s.markerType = kMarkerArrow;
    s.trails3d = true;
    return s;
}

struct DrawnAircraft
{
    DrawnAircraft() : columns(nullptr), aircraft(record, columns)
    {
        aircraft.Hex(0x4CA3F1).Position(52, 1).Int(colAltitude, 32808).Double(colTrack, 90).Time(colLastUpdated, kNow);
    }
    std::optional<AircraftPlan> Plan(const GlobeAircraftSettings& s, bool trails = false, double height = 13629) const
    {
        return PlanAircraft(ReadAircraftValues(record, columns), s, trails, kRadius, height, kNow);
    }

    AircraftRecord record;
    zrAircraftListIDManager columns;
    TestAircraft aircraft;
};

} // namespace

TEST(AircraftPlanTest, ColoursByVerticalRateAndState)
{
    DrawnAircraft a;
    GlobeAircraftSettings s = DrawSettings();
    struct Case
    {
        int32_t rate;
        int64_t lastUpdated;
        int32_t source;
        const char* selected;
        ConfigColour colour;
    };
    const Case cases[] = {
        {0, kNow, 0, "", s.adsbColours.level},
        {500, kNow, 0, "", s.adsbColours.ascending},
        {-64, kNow, 0, "", s.adsbColours.descending},
        {0, kNow - 60, 0, "", s.adsbColours.level}, // exactly the time-out back: not old yet
        {0, kNow - 61, 0, "", s.oldColours.level},
        {-1, kNow - 600, 0, "", s.oldColours.descending},
        {0, kNow - 600, 1, "", s.adsbColours.level}, // shared aircraft never turn old
        {1, kNow - 600, 0, "4CA3F1", s.selectedColours.ascending},
        {0, kNow, 0, "4ca3f1", s.adsbColours.level}, // the text must match exactly
    };
    for (const Case& c : cases)
    {
        a.aircraft.Int(colVerticalRate, c.rate).Time(colLastUpdated, c.lastUpdated).Int(colAircraftSource, c.source);
        s.selectedHex = c.selected;
        const auto plan = a.Plan(s);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->colour, c.colour) << c.rate << " " << c.lastUpdated << " " << c.selected;
    }
}

// Seconds past 32 bits (after January 2038): an aircraft heard just now is not old.
TEST(AircraftPlanTest, AgeIsCountedIn64BitSeconds)
{
    DrawnAircraft a;
    for (const int64_t now : {int64_t{2147483647} - 30, int64_t{2147483648} + 60, int64_t{4102444800}})
    {
        a.aircraft.Time(colLastUpdated, now - 60);
        EXPECT_FALSE(IsAircraftOld(ReadAircraftValues(a.record, a.columns), now, 60)) << now;
        a.aircraft.Time(colLastUpdated, now - 61);
        EXPECT_TRUE(IsAircraftOld(ReadAircraftValues(a.record, a.columns), now, 60)) << now;
    }
}

TEST(AircraftPlanTest, HeightsLeaderAndMarker)
{
    DrawnAircraft a;
    GlobeAircraftSettings s = DrawSettings();
    const double altitudeKm = 32808 / 3280.8399; // 10 km

    auto plan = a.Plan(s);
    ASSERT_TRUE(plan);
    EXPECT_NEAR(plan->point.Length(), kRadius + altitudeKm, 1e-3);
    EXPECT_NEAR(plan->foot.Length(), kRadius - 100, 1e-6); // under the surface
    EXPECT_NEAR(plan->lift, 136.29, 1e-9);
    EXPECT_EQ(plan->markerType, kMarkerArrow);
    EXPECT_EQ(plan->track, 90);
    EXPECT_FALSE(plan->leaderLine);
    s.trailsHeight = true;
    EXPECT_TRUE(a.Plan(s)->leaderLine);

    // On the ground: a leader of no length.
    for (int32_t status : {4, 8, 12})
    {
        a.aircraft.Int(colStatusText, status);
        EXPECT_NEAR((a.Plan(s)->foot - a.Plan(s)->point).Length(), 0, 1e-9) << status;
    }
    // Without altitudes every aircraft floats at height / 1000, and no leader.
    s.trails3d = false;
    plan = a.Plan(s);
    EXPECT_NEAR(plan->point.Length(), kRadius + 13.629, 1e-6);
    EXPECT_FALSE(plan->leaderLine);
    // High above a low camera: no lift.
    EXPECT_EQ(a.Plan(s, false, 500)->lift, 0);

    // No track text: a point, whatever the settings say; a text that is no number: track 0.
    a.aircraft.Text(colTrack, "");
    EXPECT_EQ(a.Plan(s)->markerType, kMarkerPoint);
    a.aircraft.Text(colTrack, "n/a");
    EXPECT_EQ(a.Plan(s)->markerType, kMarkerArrow);
    EXPECT_EQ(a.Plan(s)->track, 0);

    // Only both coordinates at 0 hide the aircraft.
    a.aircraft.Position(0, 0);
    EXPECT_FALSE(a.Plan(s));
    a.aircraft.Position(0, 5);
    EXPECT_TRUE(a.Plan(s));
}

TEST(AircraftValuesTest, DisplayTextIsSeenWithoutMakingIt)
{
    std::vector<zrAircraftAttribute> cells(12);
    cells[0].SetInt(0);
    cells[1].SetLong(-5);
    cells[2].SetTime(1700000000);
    cells[3].SetDouble(93.5);
    cells[4].SetString("");
    cells[5].SetString("n/a");
    cells[6] = zrAircraftAttribute("", true);
    cells[7] = zrAircraftAttribute("4ca3f1", true);
    cells[8].SetLong(0x4CA3F1);
    cells[8].SetShowHex(true);
    cells[8].UpdateCachedText();
    cells[9].SetTrail(nullptr);
    cells[10].SetObject(nullptr);
    cells[11].SetDouble(0);
    cells[11].SetShowHex(true);
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(HasDisplayText(cells[i]), !cells[i].GetAsString().empty()) << i;
}

TEST(AircraftPlanTest, TrailAndDistanceLine)
{
    DrawnAircraft a;
    GlobeAircraftSettings s = DrawSettings();
    EXPECT_FALSE(a.Plan(s, true)->trail); // no trail to draw
    Trail trail;
    a.aircraft.WithTrail(&trail);
    EXPECT_TRUE(a.Plan(s, true)->trail);
    EXPECT_FALSE(a.Plan(s, false)->trail);
    s.selectedLocation = LatLon{51, 0, 0};
    EXPECT_FALSE(a.Plan(s, false)->distanceFrom); // not selected
    s.selectedHex = "4CA3F1";
    EXPECT_TRUE(a.Plan(s, false)->trail); // the selected aircraft shows its trail anyway
    ASSERT_TRUE(a.Plan(s, false)->distanceFrom);
    EXPECT_EQ(a.Plan(s, false)->distanceFrom->latitude, 51);
    s.selectedLocation.reset();
    EXPECT_FALSE(a.Plan(s, false)->distanceFrom);
    a.aircraft.WithTrail(nullptr);
}

TEST(TrailStripTest, DrawnRangeEndsWithTheNewestPoints)
{
    struct Case
    {
        size_t count;
        int32_t limit;
        size_t first;
        size_t end;
    };
    const Case cases[] =
        {
            {0, -1, 0, 0},
            {1, -1, 1, 1},
            {2, -1, 1, 2},
            {11, -1, 1, 11},
            {5, 5, 1, 5},
            {3, 5, 1, 3},
            {6, 5, 2, 6},
            {11, 5, 7, 11},
            {60, 50, 11, 60}, // a shared trail of 60 points draws its newest 49
            {1000, 50, 951, 1000},
            {11, 1, 11, 11},
            {11, 0, 11, 11},
            {11, -7, 11, 11},
            {70000, -1, 70000 - 65534, 70000},
        };
    for (const Case& c : cases)
    {
        const TrailRange range = TrailDrawRange(c.count, c.limit);
        EXPECT_EQ(range.first, c.first) << c.count << " / " << c.limit;
        EXPECT_EQ(range.end, c.end) << c.count << " / " << c.limit;
    }
}

namespace
{

TrailStripStyle StripStyle(const AircraftColourSet& colours)
{
    TrailStripStyle style;
    style.colours = &colours;
    style.aircraftColour = ConfigColour(1, 2, 3);
    style.trails3d = true;
    style.radius = kRadius;
    style.floatRadius = kRadius + 13.629;
    return style;
}

void ExpectColour(const StripVertex& v, const ConfigColour& c, float alpha = 1.0f)
{
    EXPECT_FLOAT_EQ(v.red, c.Red() / 255.0f);
    EXPECT_FLOAT_EQ(v.green, c.Green() / 255.0f);
    EXPECT_FLOAT_EQ(v.blue, c.Blue() / 255.0f);
    EXPECT_FLOAT_EQ(v.alpha, alpha);
}

} // namespace

TEST(TrailStripTest, PointsColoursHeightLinesAndTheEndAtTheAircraft)
{
    const AircraftColourSet colours = DrawSettings().adsbColours;
    TrailStripStyle style = StripStyle(colours);
    style.heightLines = true;
    const GlobePoint aircraft = GetSpherePoint(kRadius + 11, 50.21, 2);
    Trail trail;
    for (int i = 0; i < 21; ++i)
        AddTrailPoint(trail, 50 + i / 100.0, 2, 3281 * i, i % 3, 1000 + i);
    TrailDrawing drawn;
    BuildTrailStrip(trail, style, aircraft, drawn);
    // Points 1 to 20, then the aircraft.
    const std::vector<StripVertex>& strip = drawn.strip;
    ASSERT_EQ(strip.size(), 20u + 1u);
    EXPECT_NEAR(strip[0].point.Length(), kRadius + 3281 / 3280.8399, 1e-6);
    ExpectColour(strip[0], colours.level);      // state 1
    ExpectColour(strip[1], colours.descending); // state 2
    ExpectColour(strip[2], colours.ascending);  // state 0
    EXPECT_NEAR((strip[20].point - aircraft).Length(), 0, 1e-12);
    ExpectColour(strip[20], colours.descending); // the last point's colour (20 % 3)

    // Height lines at points 10 and 20: down to just under the surface, where the
    // globe hides the rest of the way to the centre; as faint as one drawn down and
    // back at alpha 0.2.
    const std::vector<StripVertex>& lines = drawn.heightLines;
    ASSERT_EQ(lines.size(), 2u * 2u);
    const GlobePoint tenth = GetSpherePoint(kRadius + 32810 / 3280.8399, 50.10, 2);
    EXPECT_NEAR((lines[0].point - tenth).Length(), 0, 1e-9);
    EXPECT_NEAR(lines[1].point.Length(), kRadius - 100, 1e-9);
    EXPECT_NEAR((lines[1].point / lines[1].point.Length() - tenth / tenth.Length()).Length(), 0, 1e-12);
    ExpectColour(lines[0], colours.level, 0.36f); // point 10: state 1
    ExpectColour(lines[1], colours.level, 0.36f);
    ExpectColour(lines[2], colours.descending, 0.36f); // point 20: state 2
    EXPECT_FLOAT_EQ(1 - (1 - 0.2f) * (1 - 0.2f), kHeightLineAlpha);

    // No height lines when asked for none; points at 0, 0 are left out; without
    // altitudes every point floats at the markers' height.
    style.heightLines = false;
    style.trails3d = false;
    trail.m_points[4].m_lat = 0;
    trail.m_points[4].m_lon = 0;
    drawn.Clear();
    BuildTrailStrip(trail, style, aircraft, drawn);
    ASSERT_EQ(drawn.strip.size(), 19u + 1u);
    EXPECT_TRUE(drawn.heightLines.empty());
    for (size_t i = 0; i + 1 < drawn.strip.size(); ++i)
        EXPECT_NEAR(drawn.strip[i].point.Length(), style.floatRadius, 1e-6);

    // A trail of one point: only the aircraft, in the aircraft's colour.
    Trail single;
    AddTrailPoint(single, 50, 2);
    drawn.Clear();
    BuildTrailStrip(single, style, aircraft, drawn);
    ASSERT_EQ(drawn.strip.size(), 1u);
    ExpectColour(drawn.strip[0], style.aircraftColour);
}

TEST(TrailStripTest, ALongSharedTrailLeadsUpToTheAircraft)
{
    // A shared trail keeps up to 1000 points and draws 50: the strip must run along
    // the newest, which end next to the aircraft, not jump there from the oldest.
    const AircraftColourSet colours = DrawSettings().adsbColours;
    const TrailStripStyle style = StripStyle(colours);
    Trail trail;
    trail.m_limit = 50;
    for (int i = 0; i < 300; ++i)
        AddTrailPoint(trail, 40 + i * 0.01, -3, 30000, 1, 1000 + i);
    const GlobePoint aircraft = GetSpherePoint(kRadius + 30000 / 3280.8399, 40 + 300 * 0.01, -3);
    TrailDrawing drawn;
    BuildTrailStrip(trail, style, aircraft, drawn);
    const std::vector<StripVertex>& strip = drawn.strip;
    ASSERT_EQ(strip.size(), 49u + 1u);
    const GlobePoint newest = GetSpherePoint(kRadius + 30000 / 3280.8399, 40 + 299 * 0.01, -3);
    EXPECT_NEAR((strip[48].point - newest).Length(), 0, 1e-9);
    double longestStep = 0;
    for (size_t i = 1; i < strip.size(); ++i)
        longestStep = std::max(longestStep, (strip[i].point - strip[i - 1].point).Length());
    EXPECT_LT(longestStep, 1.2); // about 1.1 km between points; no chord
}

namespace
{

// A camera 20000 km from the centre over 0 N 0 E, looking at the centre, 800 x 600.
ScreenTransform StraightDownScreen()
{
    const double d = 20000;
    const double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
    const double aspect = 800.0 / 600.0;
    const double nearPlane = 0.6;
    const double farPlane = 4000000.0;
    // Eye on +y looking at the origin, north (-z) up: the view's x is east (+x), y is -z.
    const double modelview[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, -d, 1};
    const double projection[16] = {f / aspect,
                                   0,
                                   0,
                                   0,
                                   0,
                                   f,
                                   0,
                                   0,
                                   0,
                                   0,
                                   (farPlane + nearPlane) / (nearPlane - farPlane),
                                   -1,
                                   0,
                                   0,
                                   2 * farPlane * nearPlane / (nearPlane - farPlane),
                                   0};
    const int viewport[4] = {0, 0, 800, 600};
    return ScreenTransform::FromMatrices(modelview, projection, viewport);
}

} // namespace

TEST(ScreenTransformTest, ProjectsLikeOpenGL)
{
    const ScreenTransform screen = StraightDownScreen();
    double x = 0;
    double y = 0;
    ASSERT_TRUE(screen.Project(GetSpherePoint(kRadius, 0, 0), x, y));
    EXPECT_NEAR(x, 400, 1e-9);
    EXPECT_NEAR(y, 300, 1e-9);
    // East is right, north is up: 1000 km off the view's axis, 20000 - 6371 km away.
    ASSERT_TRUE(screen.Project(GlobePoint{1000, kRadius, 0}, x, y));
    EXPECT_NEAR(x, 400 + 300 * (1000 / (20000 - kRadius)) / std::tan(22.5 * M_PI / 180.0), 1e-6);
    ASSERT_TRUE(screen.Project(GlobePoint{0, kRadius, -1000}, x, y));
    EXPECT_GT(y, 300);
    // Behind the eye: no position.
    EXPECT_FALSE(screen.Project(GlobePoint{0, 30000, 0}, x, y));
}

TEST(TrailStripTest, PointsOnOnePixelMergeButTheNewestAndTheHeightLinesStay)
{
    const AircraftColourSet colours = DrawSettings().adsbColours;
    const ScreenTransform screen = StraightDownScreen();
    TrailStripStyle style = StripStyle(colours);
    style.heightLines = true;
    style.screen = &screen;
    style.minimumStep = 1.0;
    // 101 points 0.01 degree apart (1.1 km, about 0.06 pixel seen from 13600 km):
    // the whole trail is some 6 pixels long.
    Trail trail;
    for (int i = 0; i <= 100; ++i)
        AddTrailPoint(trail, i * 0.01, 10, 0, i < 50 ? 0 : 2, 1000 + i);
    const GlobePoint aircraft = GetSpherePoint(kRadius, 1.01, 10);
    TrailDrawing drawn;
    BuildTrailStrip(trail, style, aircraft, drawn);
    // About one kept point a pixel.
    EXPECT_GE(drawn.strip.size(), 6u);
    EXPECT_LE(drawn.strip.size(), 10u);
    // Neighbours on the screen at least a pixel apart, but for the last two.
    double previousX = -1, previousY = -1;
    for (size_t i = 0; i + 2 < drawn.strip.size(); ++i)
    {
        double x = 0, y = 0;
        ASSERT_TRUE(screen.Project(drawn.strip[i].point, x, y));
        if (i > 0)
        {
            EXPECT_GE(std::hypot(x - previousX, y - previousY), 1.0);
        }
        previousX = x;
        previousY = y;
    }
    // The newest point, in its own colour, then the aircraft.
    const size_t n = drawn.strip.size();
    EXPECT_NEAR((drawn.strip[n - 2].point - GetSpherePoint(kRadius, 1.0, 10)).Length(), 0, 1e-9);
    ExpectColour(drawn.strip[n - 2], colours.descending);
    ExpectColour(drawn.strip[n - 1], colours.descending);
    // Every height line is kept.
    EXPECT_EQ(drawn.heightLines.size(), 10u * 2u);

    // Points merged before they are placed on the screen, by a bound of the pixels a
    // kilometre can take, leave the same strip.
    style.pixelsPerKilometre = 2 * 300 / std::tan(22.5 * M_PI / 180.0) / (20000 - kRadius - 30);
    TrailDrawing quick;
    BuildTrailStrip(trail, style, aircraft, quick);
    ASSERT_EQ(quick.strip.size(), drawn.strip.size());
    for (size_t i = 0; i < quick.strip.size(); ++i)
        EXPECT_NEAR((quick.strip[i].point - drawn.strip[i].point).Length(), 0, 1e-9) << i;
    EXPECT_EQ(quick.heightLines.size(), drawn.heightLines.size());
}

// A run of points of one colour along one line on the screen is drawn as that line;
// a bend, a change of colour, a point off the line by more than the tolerance, a
// point going back along it or a run grown to its most begins a new line.
TEST(TrailStripTest, AStraightRunOfOneColourIsDrawnAsOneLine)
{
    const AircraftColourSet colours = DrawSettings().adsbColours;
    const ScreenTransform screen = StraightDownScreen();
    TrailStripStyle style = StripStyle(colours);
    style.trails3d = false;
    style.screen = &screen;
    style.minimumStep = 2.0;
    style.straightRuns = true;
    // Degrees of latitude to a pixel, near the view's middle.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(screen.Project(GetSpherePoint(style.floatRadius, 0, 0), x0, y0));
    ASSERT_TRUE(screen.Project(GetSpherePoint(style.floatRadius, 1, 0), x1, y1));
    const double degreesPerPixel = 1 / std::hypot(x1 - x0, y1 - y0);
    struct Point
    {
        double north; // pixels
        double east;
        int vertical;
    };
    struct Case
    {
        const char* what;
        std::vector<Point> points;
        std::vector<size_t> kept; // the points the strip keeps, before the aircraft
    };
    std::vector<Point> straight;
    for (int i = 0; i < 10; ++i)
        straight.push_back({3.0 * i, 0, 1});
    std::vector<Point> bent = straight;
    for (int i = 5; i < 10; ++i)
        bent[i] = {12.0, 3.0 * (i - 4), 1};
    std::vector<Point> recoloured = straight;
    for (int i = 6; i < 10; ++i)
        recoloured[i].vertical = 2;
    std::vector<Point> offLine = straight;
    offLine[4].east = 0.4;
    std::vector<Point> withinLine = straight;
    withinLine[4].east = 0.2;
    std::vector<Point> longRun;
    for (size_t i = 0; i < kStraightRunMost + 6; ++i)
        longRun.push_back({3.0 * static_cast<double>(i), 0, 1});
    std::vector<Point> backAgain = {{0, 0, 1}, {6, 0, 1}, {3, 0, 1}, {9, 0, 1}};
    const std::vector<Case> cases = {
        {"straight", straight, {0, 9}},
        {"bent at the fifth point", bent, {0, 4, 9}},
        {"a new colour from the seventh", recoloured, {0, 5, 6, 9}},
        // The lines go round it, each holding its points within the tolerance.
        {"a point 0.4 pixel off the line", offLine, {0, 3, 4, 6, 9}},
        {"a point 0.2 pixel off the line", withinLine, {0, 9}},
        {"longer than a run's most", longRun, {0, kStraightRunMost + 1, kStraightRunMost + 5}},
        {"going back along the line", backAgain, {0, 1, 2, 3}},
    };
    const GlobePoint aircraft = GetSpherePoint(style.floatRadius, 1, 1);
    // Off 0 N 0 E, which stands for no position.
    const double base = 0.2;
    auto drawStrip = [&](const std::vector<Point>& points) {
        Trail trail;
        for (size_t i = 0; i < points.size(); ++i)
            AddTrailPoint(trail, base + points[i].north * degreesPerPixel, base + points[i].east * degreesPerPixel, 0,
                          points[i].vertical, static_cast<int32_t>(1000 + i));
        // The first point of a trail is never drawn: one before them all.
        trail.m_points.insert(trail.m_points.begin(), trail.m_points.front());
        TrailDrawing drawn;
        BuildTrailStrip(trail, style, aircraft, drawn);
        return drawn;
    };
    for (const Case& c : cases)
    {
        const TrailDrawing drawn = drawStrip(c.points);
        ASSERT_EQ(drawn.strip.size(), c.kept.size() + 1) << c.what;
        for (size_t k = 0; k < c.kept.size(); ++k)
        {
            const Point& p = c.points[c.kept[k]];
            const GlobePoint at =
                GetSpherePoint(style.floatRadius, base + p.north * degreesPerPixel, base + p.east * degreesPerPixel);
            EXPECT_NEAR((drawn.strip[k].point - at).Length(), 0, 1e-6) << c.what << ", vertex " << k;
            ExpectColour(drawn.strip[k], colours.ForVerticalState(p.vertical));
        }
    }

    // Without a screen, or for lines a depth test hides, every point is kept.
    style.straightRuns = false;
    for (const Case& c : cases)
        EXPECT_EQ(drawStrip(c.points).strip.size(), c.points.size() + 1) << c.what;
    style.straightRuns = true;
    style.screen = nullptr;
    EXPECT_EQ(drawStrip(straight).strip.size(), straight.size() + 1);
}

// The strips a cache hands out, frame after frame, are those built afresh, while a
// trail that only grew costs its new points: built alone, or alongside other builds
// (as on a frame's several threads), the trails new to the cache then taken in.
TEST(TrailStripTest, KeptStripsMatchFreshOnesAndAGrownTrailCostsItsNewPoints)
{
    for (const bool alongside : {false, true})
    {
        SCOPED_TRACE(alongside ? "alongside" : "alone");
        const AircraftColourSet colours = DrawSettings().adsbColours;
        const AircraftColourSet selected = DrawSettings().selectedColours;
        const ScreenTransform screen = StraightDownScreen();
        TrailStripStyle style = StripStyle(colours);
        style.heightLines = true;
        style.screen = &screen;
        style.minimumStep = 2.0;
        style.pixelsPerKilometre = 2 * 300 / std::tan(22.5 * M_PI / 180.0) / (20000 - kRadius - 30);
        style.straightRuns = true;
        Trail trail;
        auto grow = [&trail](int count) {
            for (int k = 0; k < count; ++k)
            {
                const int i = static_cast<int>(trail.m_points.size());
                // Straight runs of six points, colours in runs of nine.
                AddTrailPoint(trail, i * 0.2, 10 + 0.1 * ((i / 6) % 4), 30000, (i / 9) % 3, 1000 + i);
            }
        };
        TrailStripCache cache;
        auto build = [&cache, alongside](const Trail& t, const TrailStripStyle& st, const GlobePoint& at,
                                         TrailDrawing& out) {
            if (!alongside)
            {
                cache.Build(t, st, at, out);
                return;
            }
            TrailStripCache::Pending pending;
            cache.BuildAlongside(t, st, at, out, pending);
            cache.Keep(pending);
            EXPECT_TRUE(pending.IsEmpty());
        };
        // Each step changes the trail or the style, then a frame is drawn.
        struct Step
        {
            const char* what;
            std::function<void()> change;
            size_t newPointsAtMost; // points worked out in that frame; 0: any number
        };
        const std::vector<Step> steps = {
            {"first frame", [&] { grow(40); }, 0},
            {"same again", [] {}, 1},
            {"grown by three", [&] { grow(3); }, 4},
            {"grown by a tenth point", [&] { grow(7); }, 8},
            {"selected colours", [&] { style.colours = &selected; }, 0},
            {"straight runs not joined", [&] { style.straightRuns = false; }, 0},
            {"straight runs joined again", [&] { style.straightRuns = true; }, 0},
            {"camera moved", [&] { style.floatRadius += 1; }, 0},
            {"trimmed at its start",
             [&] { trail.m_points.erase(trail.m_points.begin() + 1, trail.m_points.begin() + 4); }, 0},
            {"point sorted in", [&] { trail.m_points.insert(trail.m_points.end() - 5, trail.m_points[2]); }, 0},
            {"limited", [&] { trail.m_limit = 20; }, 0},
            {"one point left", [&] { trail.m_points.resize(1); }, 0},
        };
        for (const Step& step : steps)
        {
            step.change();
            const size_t before = cache.PointsWorkedOut();
            const GlobePoint aircraft = GetSpherePoint(kRadius + 9, 12, 10);
            TrailDrawing fresh;
            BuildTrailStrip(trail, style, aircraft, fresh);
            TrailDrawing kept;
            build(trail, style, aircraft, kept);
            cache.EndFrame();
            ASSERT_EQ(kept.strip.size(), fresh.strip.size()) << step.what;
            for (size_t i = 0; i < fresh.strip.size(); ++i)
            {
                EXPECT_EQ((kept.strip[i].point - fresh.strip[i].point).Length(), 0.0) << step.what << " vertex " << i;
                EXPECT_EQ(kept.strip[i].red, fresh.strip[i].red) << step.what << " vertex " << i;
                EXPECT_EQ(kept.strip[i].blue, fresh.strip[i].blue) << step.what << " vertex " << i;
            }
            ASSERT_EQ(kept.heightLines.size(), fresh.heightLines.size()) << step.what;
            for (size_t i = 0; i < fresh.heightLines.size(); ++i)
                EXPECT_EQ((kept.heightLines[i].point - fresh.heightLines[i].point).Length(), 0.0) << step.what;
            if (step.newPointsAtMost > 0)
            {
                EXPECT_LE(cache.PointsWorkedOut() - before, step.newPointsAtMost) << step.what;
            }
        }

        // A trail no longer drawn is forgotten: drawn again, it is worked out whole.
        cache.EndFrame();
        trail.m_limit = -1;
        grow(30);
        const size_t before = cache.PointsWorkedOut();
        TrailDrawing kept;
        build(trail, style, GetSpherePoint(kRadius, 12, 10), kept);
        EXPECT_EQ(cache.PointsWorkedOut() - before, trail.m_points.size() - 1);
        // Its straight runs were joined: fewer vertices than points drawn.
        style.straightRuns = false;
        TrailDrawing unjoined;
        BuildTrailStrip(trail, style, GetSpherePoint(kRadius, 12, 10), unjoined);
        EXPECT_LT(kept.strip.size(), unjoined.strip.size());
    }
}
